/*
 * Hosts one page in a tab and moves its values between the page, a plan and the settings.
 * OnInitDialog fills the page from the plan, the two extra buttons exchange it with the settings,
 * and accept writes it back to the plan. Recalled values therefore reach the plan only through OK.
 */
#include "CGridSettingDlg.h"

#include "CGridPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CGridSettingDlg::CGridSettingDlg(QWidget* parent)
    : CActDialog(kTemplateId, parent), m_pTabs(new QTabWidget(this)), m_pPage(new CGridPage)
{
    setWindowTitle(QStringLiteral("グリッド設定"));
    SetControlId(m_pTabs, kTabId);
    m_pTabs->addTab(m_pPage, QStringLiteral("グリッド設定"));
    auto* recall = new QPushButton(QStringLiteral("初期値呼出(&G)"));
    SetControlId(recall, kRecallId);
    auto* registerButton = new QPushButton(QStringLiteral("初期値登録(&S)"));
    SetControlId(registerButton, kRegisterId);
    connect(recall, &QPushButton::clicked, this, &CGridSettingDlg::recallDefaults);
    connect(registerButton, &QPushButton::clicked, this, &CGridSettingDlg::registerDefaults);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(recall);
    buttons->addWidget(registerButton);
    buttons->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addLayout(buttons);
}

void CGridSettingDlg::OnInitDialog()
{
    // Without a plan the page shows the values it already holds. Loading comes before Refresh,
    // which shows the records.
    if (m_pPlan)
        m_pPage->LoadFromPlan(*m_pPlan);
    m_pPage->Refresh();
    m_pPage->FocusModule();
}

void CGridSettingDlg::recallDefaults()
{
    if (!m_pSettings)
        return;
    m_pPage->LoadFromSettings(*m_pSettings);
    m_pPage->Refresh();
}

void CGridSettingDlg::registerDefaults()
{
    if (!m_pSettings)
        return;
    m_pPage->StoreIntoSettings(*m_pSettings);
    m_pPage->Refresh();
}

void CGridSettingDlg::accept()
{
    // The plan is written before the base class ends the dialog.
    if (m_pPlan)
        m_pPage->StoreIntoPlan(*m_pPlan);
    CActDialog::accept();
}
