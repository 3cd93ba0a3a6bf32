#include "CSettingsPageDlg.h"

#include "CurrentInitialFile.h"
#include "ISettingsPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CSettingsPageDlg::CSettingsPageDlg(const QString& caption, ISettingsPage& page, IEnvHost& app,
                                   CEnvData& settings, QWidget* parent)
    : CActDialog(kTemplateId, parent), m_page(page), m_app(app), m_settings(settings)
{
    setWindowTitle(caption);
    auto* recall = new QPushButton(QStringLiteral("初期値呼出(&G)"), this);
    SetControlId(recall, kRecallButtonId);
    auto* registerButton = new QPushButton(QStringLiteral("初期値登録(&S)"), this);
    SetControlId(registerButton, kRegisterButtonId);
    // Neither may answer Enter: that is OK's.
    recall->setAutoDefault(false);
    registerButton->setAutoDefault(false);
    connect(recall, &QPushButton::clicked, this, [this] { m_page.RecallDefaults(m_app, m_settings); });
    connect(registerButton, &QPushButton::clicked, this,
            [this] { m_page.RegisterDefaults(m_app, m_settings); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(recall);
    buttons->addWidget(registerButton);
    buttons->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&m_page.EmbedIn(this), 1);
    layout->addLayout(buttons);
}

void CSettingsPageDlg::OnInitDialog()
{
    m_page.LoadPage(m_settings);
}

void CSettingsPageDlg::accept()
{
    if (!m_page.CheckPage())
        return;
    m_page.StorePage(m_settings);
    WriteCurrentInitialFile(m_settings);
    CActDialog::accept();
}
