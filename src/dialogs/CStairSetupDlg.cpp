/*
 * Joins the stair page and the text page into one dialog and moves values between them and its own
 * fields. showValues copies the fields into the pages, which then edit their own copies;
 * takePageValues brings these back on OK or when defaults are registered. The mode decides on
 * opening whether one stair's properties or the general settings are edited.
 */
#include "CStairSetupDlg.h"

#include "CEnvData.h"
#include "CPlotApp.h"
#include "CStairPage.h"
#include "CStairTextPage.h"
#include "MessageBox.h"
#include "StairDialogTransfer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CStairSetupDlg::CStairSetupDlg(CActProc* proc)
    : CActDialog(IStairSetupDlg::kTemplateId), m_pTabs(new QTabWidget(this)), m_pStairPage(new CStairPage),
      m_pTextPage(new CStairTextPage)
{
    SetOwnerProc(proc);
    SetControlId(m_pTabs, kTabId);
    setWindowTitle(QStringLiteral("階段設定"));
    // The pages are created without a parent; addTab puts them under the tab widget, which then
    // owns them.
    m_pTabs->addTab(m_pStairPage, QStringLiteral("一般"));
    m_pTabs->addTab(m_pTextPage, QStringLiteral("文字"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(createButtons());
}

CStairSetupDlg::~CStairSetupDlg() = default;

QWidget* CStairSetupDlg::createButtons()
{
    QWidget* row = CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ"));
    m_pRegisterButton = new QPushButton(QStringLiteral("初期値登録(&S)"), row);
    m_pLoadButton = new QPushButton(QStringLiteral("初期値呼出(&G)"), row);
    SetControlId(m_pRegisterButton, kRegisterDefaultsId);
    SetControlId(m_pLoadButton, kLoadDefaultsId);
    for (QPushButton* button : {m_pRegisterButton, m_pLoadButton}) {
        button->setAutoDefault(false);
        // Inserting at the front each time reverses the order, so the load button ends up
        // leftmost, then the register button, then the buttons CreateButtonRow made. The cast
        // needs that row to have a QHBoxLayout.
        static_cast<QHBoxLayout*>(row->layout())->insertWidget(0, button);
    }
    connect(m_pRegisterButton, &QPushButton::clicked, this, &CStairSetupDlg::RegisterDefaults);
    connect(m_pLoadButton, &QPushButton::clicked, this, &CStairSetupDlg::LoadDefaults);
    return row;
}

void CStairSetupDlg::SetViewTransform(CViewTransform* transform)
{
    m_pTextPage->SetViewTransform(transform);
}

// Reads the mode and the fields once, so SetMode and the setters must be called before the dialog
// opens.
void CStairSetupDlg::OnInitDialog()
{
    m_pStairPage->SetWidthReadOnly(m_bProperty);
    m_pRegisterButton->setVisible(!m_bProperty);
    m_pLoadButton->setVisible(!m_bProperty);
    setWindowTitle(m_bProperty ? QStringLiteral("階段プロパティ") : QStringLiteral("階段設定"));
    showValues();
    m_pTabs->setCurrentIndex(0);
}

// The setters of the pages only store, so each needs its Refresh to become visible. Edits not yet
// taken from the pages are lost here.
void CStairSetupDlg::showValues()
{
    m_pStairPage->SetValues(pageValues());
    m_pStairPage->Refresh();
    m_pTextPage->SetFont(m_font);
    m_pTextPage->Refresh();
}

// Has to name the same fields as takePageValues. The up and down texts and the fill are not edited
// on the page but must still travel through it: if fill were left out here, takePageValues would
// write the struct's 0 over the dialog's value.
StairPageValues CStairSetupDlg::pageValues() const
{
    StairPageValues values;
    values.width = m_dWidth;
    values.arrow = m_nArrowShown;
    values.startMark = m_nStartWinder;
    values.endMark = m_nEndWinder;
    values.tailText = m_nStartText;
    values.headText = m_nEndText;
    values.upText = m_strUpText;
    values.downText = m_strDownText;
    values.distance = m_dTextOffset;
    values.fill = m_nFill;
    values.fillColor = m_nFillColor;
    values.arrowPosition = m_nArrowEnd;
    return values;
}

void CStairSetupDlg::takePageValues()
{
    const StairPageValues& values = m_pStairPage->GetValues();
    m_dWidth = values.width;
    m_nArrowShown = values.arrow;
    m_nStartWinder = values.startMark;
    m_nEndWinder = values.endMark;
    m_nStartText = values.tailText;
    m_nEndText = values.headText;
    m_strUpText = values.upText;
    m_strDownText = values.downText;
    m_dTextOffset = values.distance;
    m_nFill = values.fill;
    m_nFillColor = values.fillColor;
    m_nArrowEnd = values.arrowPosition;
    m_font = m_pTextPage->GetFont();
}

// Without an application object nothing is loaded, and the pages go back to the values the dialog
// holds.
void CStairSetupDlg::LoadDefaults()
{
    if (CPlotApp* app = GetPlotApp())
        LoadStairDialog(*this, app->GetEnvData().Stair);
    showValues();
}

void CStairSetupDlg::RegisterDefaults()
{
    // The transfer works on the dialog's fields, so the pages must be read first or their latest
    // edits would be missed. The fields keep these values even if the dialog is not closed with
    // OK.
    takePageValues();
    if (CPlotApp* app = GetPlotApp())
        ReadStairDialog(*this, app->GetEnvData().Stair);
    showValues();
}

void CStairSetupDlg::accept()
{
    // Must come before the base call, so that the fields are up to date once the dialog has
    // finished and the caller reads them.
    takePageValues();
    CActDialog::accept();
}
