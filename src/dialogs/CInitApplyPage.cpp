/*
 * Shows a row of integer flags as check boxes in titled groups and copies them between the
 * settings holder, the Flags array and the boxes. One index ties together a flag, its box in
 * m_checks and its control id. The constructor makes the boxes, and both loading and storing rely
 * on every slot being filled.
 */
#include "CInitApplyPage.h"

#include "CEnvData.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

// Ordered by flag, not by number: 1968 stands at index 10 because it closes the first group of
// eleven.
const std::array<int, 23> CInitApplyPage::kCheckIds{1945, 1946, 1947, 1948, 1949, 1950, 1951, 1952,
                                                    1953, 1954, 1968, 1955, 1956, 1969, 1957, 1958,
                                                    1959, 1960, 1961, 1962, 1963, 1964, 1970};

namespace {

struct Group {
    const char* title;
    size_t first; // the first flag of the group
    std::vector<const char*> labels;
};

// The groups must cover 0 to 22 without a gap or overlap (11 + 3 + 4 + 5 labels). An index left
// out would leave a null box that the loops below dereference.
const Group kGroups[] = {
    {"部屋設定", 0,
     {"部屋色", "部屋名文字フォント", "部屋名文字色", "部屋名文字サイズ", "キャンパス色箱枠", "フローリング間隔",
      "フローリング線種", "フローリング太さ", "フローリング種類", "フローリング線色", "白抜き文字"}},
    {"壁", 11, {"壁色", "壁厚", "白黒表示色"}},
    {"住宅設備設定", 14, {"建具描画色", "建具描画方法", "備品描画色", "備品描画方法"}},
    {"一般文字（文字作図で作成した物）", 18,
     {"文字フォント", "文字フォント色", "文字フォントサイズ", "キャンパス色箱枠", "白抜き文字"}},
};

} // namespace

CInitApplyPage::CInitApplyPage(QWidget* parent) : CSheetPage(kTemplateId, parent)
{
    auto* layout = new QVBoxLayout(this);
    for (const Group& group : kGroups) {
        auto* box = new QGroupBox(QString::fromUtf8(group.title), this);
        auto* grid = new QGridLayout(box);
        for (size_t i = 0; i < group.labels.size(); ++i) {
            const size_t flag = group.first + i;
            m_checks[flag] = new QCheckBox(QString::fromUtf8(group.labels[i]), box);
            SetControlId(m_checks[flag], kCheckIds[flag]);
            grid->addWidget(m_checks[flag], static_cast<int>(i / 3), static_cast<int>(i % 3));
        }
        layout->addWidget(box);
    }
}

void CInitApplyPage::LoadFlags(const CEnvData& settings)
{
    Flags = settings.InitialApplyFlags;
    OnInitDialog();
}

void CInitApplyPage::StoreFlags(CEnvData& settings)
{
    // Any nonzero flag ticks its box on loading, but comes back as 1.
    for (size_t flag = 0; flag < m_checks.size(); ++flag)
        Flags[flag] = m_checks[flag]->isChecked() ? 1 : 0;
    settings.InitialApplyFlags = Flags;
}

void CInitApplyPage::OnInitDialog()
{
    for (size_t flag = 0; flag < m_checks.size(); ++flag)
        m_checks[flag]->setChecked(Flags[flag] != 0);
}
