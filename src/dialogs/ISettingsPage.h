#pragma once

class CEnvData;
class IEnvHost;
class QWidget;

// A page of "作図設定" as the hosts see it: the sheet shows it among the
// others, and each settings command shows it alone in a dialog of its own,
// with the buttons that recall and register its defaults in the registry.
class ISettingsPage {
public:
    virtual ~ISettingsPage() = default;

    // The page's widget, made a child of the host.
    virtual QWidget& EmbedIn(QWidget* host) = 0;
    // Takes the holder's values and shows them.
    virtual void LoadPage(const CEnvData& settings) = 0;
    // Whether the page holds values that may be stored; a refused value is
    // told in a message.
    virtual bool CheckPage() { return true; }
    // Puts the page's values into the holder.
    virtual void StorePage(CEnvData& settings) = 0;
    // "初期値呼出(&G)" and "初期値登録(&S)": the registered defaults into the
    // page, the page's values into the registry. The holder keeps its values.
    virtual void RecallDefaults(IEnvHost& app, CEnvData& settings) = 0;
    virtual void RegisterDefaults(IEnvHost& app, CEnvData& settings) = 0;
};
