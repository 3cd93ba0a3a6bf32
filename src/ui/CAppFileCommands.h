#pragma once

#include <functional>
#include <string>

class CBASEFileDialog;
class CPlotApp;
class IToolCommandUi;
class QWidget;

// The application's File New, File Open and printer setup. New and Open are
// offered only while the program does not run for another program; File Open
// asks for a drawing in the folder it was last opened from, and remembers the
// folder of the one chosen. Printer setup stores the printer, also when cancelled.
class CAppFileCommands {
public:
    // Start a new drawing, open a drawing file; false when that failed.
    using NewDocument = std::function<bool()>;
    using OpenDocument = std::function<bool(const std::string& path)>;

    static constexpr const char* kOpenFilter =
        "Kalvento3（圧縮形式）(*.ZCH)|*.ZCH|非圧縮形式 (*.ZCG)|*.ZCG|すべてのﾌｧｲﾙ (*.*)|*.*||";

    CAppFileCommands(CPlotApp& app, NewDocument newDocument, OpenDocument openDocument);
    virtual ~CAppFileCommands() = default;

    // False for a command these do not serve.
    bool OnCommand(int commandId, QWidget* parent = nullptr);
    bool OnUpdateCommand(IToolCommandUi& command) const;

    bool OnFileNew();
    // True when a drawing was opened.
    bool OnFileOpen(QWidget* parent = nullptr);
    void OnFilePrintSetup();

protected:
    // Shows the dialog; QDialog::Accepted or QDialog::Rejected.
    virtual int runDialog(CBASEFileDialog& dialog);

private:
    CPlotApp& m_app;
    NewDocument m_newDocument;
    OpenDocument m_openDocument;
};
