#pragma once

#include <functional>
#include <string>

class CBASEFileDialog;
class CPlotApp;
class CPlotDoc;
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

    // The drawing of the active window (null for none), and the close of its window.
    using ActiveDocument = std::function<CPlotDoc*()>;
    using CloseDocument = std::function<void(CPlotDoc&)>;

    static constexpr const char* kDiscardForNewQuestion =
        "現在開いている図面が、編集されています。　　\n編集を破棄して、新しく図面を開きますか？　　\n\n"
        "　　はい　：　破棄して新規作成。\n　　いいえ：　現在の図面を継続します。\n";
    static constexpr const char* kDiscardForOpenQuestion =
        "現在開いている図面が、編集されています。　　\n編集を破棄して、新しく図面を開きますか？　　\n\n"
        "　　はい　：　破棄して開きます。\n　　いいえ：　現在の図面を継続します。\n";

    CAppFileCommands(CPlotApp& app, NewDocument newDocument, OpenDocument openDocument);
    virtual ~CAppFileCommands() = default;

    // In linked mode one property is drawn at a time: File New and File Open
    // give up the active drawing first, asking before its changes are lost.
    void SetLinkedDocumentAccess(ActiveDocument active, CloseDocument close)
    {
        m_activeDocument = std::move(active);
        m_closeDocument = std::move(close);
    }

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
    // Linked mode: the active drawing that File New or Open gives up; null
    // when there is none or not in linked mode. declined: the user keeps it.
    CPlotDoc* linkedDrawingToGiveUp(const char* question, bool& declined) const;
    void giveUp(CPlotDoc* document) const;

    CPlotApp& m_app;
    NewDocument m_newDocument;
    OpenDocument m_openDocument;
    ActiveDocument m_activeDocument;
    CloseDocument m_closeDocument;
};
