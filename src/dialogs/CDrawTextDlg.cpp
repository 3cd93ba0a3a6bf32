/*
 * Moves a text, its font, two flags and the stock texts between the caller and a single page. The
 * setters only store; OnInitDialog passes the stored values to the page, and accept takes them
 * back once the page has passed its check. The getters therefore show edits only after OK.
 */
#include "CDrawTextDlg.h"

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString captionFor(int captionMode)
{
    switch (captionMode) {
    case IDrawTextDlg::kInputCaption:
        return QStringLiteral("文字入力");
    case IDrawTextDlg::kPropertyCaption:
        return QStringLiteral("文字プロパティ");
    default:
        return QStringLiteral("作画文字設定");
    }
}

} // namespace

CDrawTextDlg::CDrawTextDlg(CActProc* proc)
    : CActDialog(IDrawTextDlg::kTemplateId), m_pTabs(new QTabWidget(this)), m_pPage(new CTextPropPage)
{
    SetOwnerProc(proc);
    SetControlId(m_pTabs, kTabId);
    // Provisional, as the caption mode is chosen after construction; OnInitDialog sets the final
    // title.
    setWindowTitle(captionFor(0));
    m_pPage->CreatePage(m_pTabs);
    m_pTabs->addTab(m_pPage, QStringLiteral("文字"));
    // The one page shows without a tab header.
    m_pTabs->tabBar()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")));
}

void CDrawTextDlg::SetText(const std::string& text, const CFontData& font)
{
    m_strText = text;
    m_font = font;
}

void CDrawTextDlg::GetText(std::string& text, CFontData& font) const
{
    text = m_strText;
    font = m_font;
}

// Sets the two page flags, not the title: that follows m_nCaptionMode.
void CDrawTextDlg::SetMode(int flag1, int flag2)
{
    m_nFlag1 = flag1;
    m_nFlag2 = flag2;
}

void CDrawTextDlg::GetMode(int& flag1, int& flag2) const
{
    flag1 = m_nFlag1;
    flag2 = m_nFlag2;
}

void CDrawTextDlg::OnInitDialog()
{
    m_pPage->SetVertical(m_nVertical);
    m_pPage->SetViewTransform(m_pTransform);
    m_pPage->SetText(m_strText, m_font);
    m_pPage->SetTemplates(m_stockTexts);
    m_pPage->SetFlags(m_nFlag1, m_nFlag2);
    m_pPage->SetPageMode(m_nCaptionMode);
    // Comes after all the setters, so that the page has its values when it initialises.
    m_pPage->InitDialog();
    setWindowTitle(captionFor(m_nCaptionMode));
    // The lookup may find no such combo; the focus is then left as it is.
    if (auto* combo = m_pPage->Item<QComboBox>(CTextPropPage::kTemplateComboId))
        combo->setFocus();
}

void CDrawTextDlg::accept()
{
    // A failed check returns before anything is copied: the dialog stays open and its stored
    // values are unchanged.
    if (!m_pPage->CheckPage())
        return;
    // Must run before the getters below, which read what the page has collected.
    m_pPage->Collect();
    m_nVertical = m_pPage->GetVertical();
    m_pPage->GetText(m_strText, m_font);
    m_stockTexts = m_pPage->GetTemplates();
    m_pPage->GetFlags(m_nFlag1, m_nFlag2);
    CActDialog::accept();
}
