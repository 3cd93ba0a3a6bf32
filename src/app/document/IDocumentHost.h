#pragma once

#include <string>
#include <vector>

class CPlotDoc;
class CStatusPaneList;

// What a drawing document needs of the main frame, the palette bar, the open
// documents and the file dialogs. The frame implements it; tests install a fake.
class IDocumentHost {
public:
    // The Save As dialog: the starting name, its caption, filter and default extension.
    struct SaveAsRequest {
        std::string initialName;
        std::string title;
        std::string filter;
        std::string defaultExtension;
        int filterIndex = 1;
    };

    virtual ~IDocumentHost() = default;

    // Status bar of the main frame.
    virtual void SetToolPanes(const CStatusPaneList* panes) = 0;
    virtual void SetPaneText(int pane, const std::string& text) = 0;
    // Clears the pressed part of the palette bar (a new mode tool started).
    virtual void ResetPalette() = 0;
    // The palette bar forgets its selection.
    virtual void ClearPaletteSelection() = 0;
    // The palette bar's room buttons show the room input style (0 rectangle, 1 polygon).
    virtual void ShowRoomInputStyle(int /*style*/) {}
    // Whether the active view's plan shows assist lines of kind 0 on every story.
    virtual bool AreAssistLinesShown() = 0;

    // Sends the document-changed message synchronously to every view of the document.
    virtual void BroadcastRefresh(CPlotDoc& document) = 0;
    // Runs the Save As dialog; false when cancelled, else the chosen full path.
    virtual bool AskSavePath(const SaveAsRequest& request, std::string& chosenPath) = 0;
    // Shows or ends the wait cursor.
    virtual void SetWaitCursor(bool on) = 0;
    virtual void AddToRecentFiles(const std::string& path) = 0;
    // The document's title changed (a save under a new name): its windows show it.
    virtual void OnDocumentTitleChanged(CPlotDoc& /*document*/) {}

    // The open documents of the application, this one included.
    virtual std::vector<CPlotDoc*> GetOpenDocuments() = 0;
    // Closes the only window of a document (the frame of its single view).
    virtual void CloseDocumentWindow(CPlotDoc& document) = 0;
    // Posts a command to the main frame (window arrangement and fit commands).
    virtual void PostFrameCommand(int commandId) = 0;
    // Posts the close of the main frame, which ends the program.
    virtual void PostCloseMainFrame() = 0;

    // Application state the document reads.
    virtual bool IsBatchConversion() = 0;
    // Embedded or restricted start: the windows are not tiled.
    virtual bool IsRestrictedMode() = 0;
    // The first open that is not the only document since start-up (flag cleared by the document).
    virtual bool IsFirstOpen() = 0;
    virtual void ClearFirstOpen() = 0;
    // The name given by "NEW=" for a drawing that did not yet exist; the pending flag is cleared.
    virtual std::string TakePendingNewName() = 0;
    // Running embedded, for automation or with "NEW=": a save asks whether to return.
    virtual bool RunsForEntry() = 0;
    // The entry confirmation dialog; IDOK to return to the managing program.
    virtual int ShowEntryConfirmation() = 0;
};
