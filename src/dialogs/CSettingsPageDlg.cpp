/*
 * Hosts a single settings page in a dialog of its own: the page is loaded from the settings when
 * the dialog opens, and on OK it is checked, stored and written out. The page, application and
 * settings are held by reference and must outlive the dialog.
 */
#include "CSettingsPageDlg.h"

#include "CurrentInitialFile.h"
#include "DefaultsButtons.h"
#include "ISettingsPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CSettingsPageDlg::CSettingsPageDlg(const QString& caption, ISettingsPage& page, IEnvHost& app,
                                   CEnvData& settings, QWidget* parent)
    : CActDialog(kTemplateId, parent), m_page(page), m_app(app), m_settings(settings)
{
    setWindowTitle(caption);
    QHBoxLayout* buttons = CreateDefaultsButtons(
        this, kRecallButtonId, kRegisterButtonId, [this] { m_page.RecallDefaults(m_app, m_settings); },
        [this] { m_page.RegisterDefaults(m_app, m_settings); });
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
    // A page that fails its check keeps the dialog open with the settings not yet stored.
    if (!m_page.CheckPage())
        return;
    m_page.StorePage(m_settings);
    // Has to follow StorePage, since the file is written from the settings.
    WriteCurrentInitialFile(m_settings);
    CActDialog::accept();
}
