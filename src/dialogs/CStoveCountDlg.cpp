/*
 * Asks for a burner count with four radio buttons and keeps the clicked index, 0 to 3, until
 * RunCountDialog hands it over on OK.
 */
#include "CStoveCountDlg.h"

#include "CRadioGroupBox.h"
#include "MessageBox.h"

#include <QVBoxLayout>

CStoveCountDlg::CStoveCountDlg(QWidget* parent)
    : CActDialog(kTemplateId, parent),
      m_pCounts(new CRadioGroupBox(QString(),
                                   {QStringLiteral("１口コンロ"), QStringLiteral("２口コンロ"),
                                    QStringLiteral("３口コンロ"), QStringLiteral("４口コンロ")},
                                   kFirstCountId, this))
{
    setWindowTitle(QStringLiteral("コンロ数の設定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pCounts);
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")));
    // The choice counts as soon as it is clicked.
    connect(m_pCounts, &CRadioGroupBox::choiceClicked, this, [this](int index) { m_nBurnerIndex = index; });
}

void CStoveCountDlg::OnInitDialog()
{
    m_pCounts->SetIndex(m_nBurnerIndex);
}

// The value passed in is not shown: each new dialog starts from index 0, one burner. burnerIndex
// is written only on OK, so a cancel leaves the caller's value.
bool CStoveCountDlg::RunCountDialog(int& burnerIndex)
{
    CStoveCountDlg dialog;
    if (dialog.DoModal() != IDOK)
        return false;
    burnerIndex = dialog.GetBurnerIndex();
    return true;
}
