/*
 * Carries a line style through a tabbed dialog: SetLineStyle and SetFlags fill m_style,
 * OnInitDialog deals its values out to the pages, accept gathers the edited ones back, and
 * GetLineStyle and GetFlags read the result. The setters touch m_style alone, so a style set after
 * OnInitDialog does not reach the pages. Without OK nothing is gathered, and the getters answer
 * from what the caller put in.
 */
#include "CDrawLineDlg.h"

#include "CLineArrowPage.h"
#include "CLineColorPage.h"
#include "CLineTypePage.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Only property mode with kind 0 or 1 names the line in a property title; every other pair gets
// the settings title.
QString captionFor(int captionMode, int lineKind)
{
    if (captionMode == ILineStyleDlg::kPropertyMode && lineKind == 0)
        return QStringLiteral("作画直線プロパティ");
    if (captionMode == ILineStyleDlg::kPropertyMode && lineKind == 1)
        return QStringLiteral("作画連続線プロパティ");
    return QStringLiteral("作画直線設定");
}

} // namespace

CDrawLineDlg::CDrawLineDlg(CActProc* proc)
    : CActDialog(IDrawLineDlg::kTemplateId), m_pTabs(new QTabWidget(this)), m_pTypePage(new CLineTypePage),
      m_pArrowPage(new CLineArrowPage), m_pColorPage(new CLineColorPage)
{
    SetOwnerProc(proc);
    SetControlId(m_pTabs, kTabId);
    // A provisional title: mode and kind are not set yet, and OnInitDialog sets the title again
    // from both.
    setWindowTitle(captionFor(0, 0));
    // The pages were made without a parent; addTab hands them to the tab widget, which then owns
    // them.
    m_pTabs->addTab(m_pTypePage, QStringLiteral("線種／線幅"));
    m_pTabs->addTab(m_pArrowPage, QStringLiteral("矢印"));
    m_pTabs->addTab(m_pColorPage, QStringLiteral("線色"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")));
}

void CDrawLineDlg::SetLineStyle(int lineType, int widthCode, int startKind, int endKind, COLORREF colour,
                                int lineKind, int wallFirst)
{
    m_style.Set(lineType, widthCode, startKind, endKind, colour, lineKind, wallFirst);
}

void CDrawLineDlg::GetLineStyle(int& lineType, int& widthCode, int& startKind, int& endKind, COLORREF& colour,
                                int& wallFirst) const
{
    m_style.Get(lineType, widthCode, startKind, endKind, colour, wallFirst);
}

void CDrawLineDlg::SetFlags(int flag1, int flag2)
{
    m_style.SetFlags(flag1, flag2);
}

void CDrawLineDlg::GetFlags(int& flag1, int& flag2) const
{
    m_style.GetFlags(flag1, flag2);
}

void CDrawLineDlg::OnInitDialog()
{
    // The line kind goes to all three pages but accept does not read it back: the pages cannot
    // change it.
    m_pTypePage->SetValues(m_style.lineType, m_style.widthCode, m_style.lineKind, m_style.wallFirst);
    m_pArrowPage->SetValues(m_style.startKind, m_style.endKind, m_style.lineKind);
    m_pColorPage->SetValues(m_style.colour, m_style.lineKind);
    m_pTabs->setCurrentIndex(0);
    setWindowTitle(captionFor(m_nCaptionMode, m_style.lineKind));
}

void CDrawLineDlg::accept()
{
    // The base accept comes last, so m_style is complete by the time the dialog closes and the
    // caller reads it.
    m_pTypePage->GetValues(m_style.lineType, m_style.widthCode, m_style.wallFirst);
    m_pArrowPage->GetValues(m_style.startKind, m_style.endKind);
    m_style.colour = m_pColorPage->GetColor();
    CActDialog::accept();
}
