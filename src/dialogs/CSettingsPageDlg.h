#pragma once

#include "CActDialog.h"

class CEnvData;
class IEnvHost;
class ISettingsPage;

// One page of "作図設定" shown alone under the caption of its command, with
// "初期値呼出(&G)", "初期値登録(&S)", OK and Cancel. OK stores the page into
// the settings and writes them into their current initial-settings file, as
// the sheet does; Cancel leaves the settings as they were.
class CSettingsPageDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 0;
    static constexpr int kRecallButtonId = 1653;
    static constexpr int kRegisterButtonId = 1856;

    // The page becomes a child of the dialog; the application and the
    // settings are borrowed.
    CSettingsPageDlg(const QString& caption, ISettingsPage& page, IEnvHost& app, CEnvData& settings,
                     QWidget* parent = nullptr);

    ISettingsPage& Page() const { return m_page; }
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    ISettingsPage& m_page;
    IEnvHost& m_app;
    CEnvData& m_settings;
};
