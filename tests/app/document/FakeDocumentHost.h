/*
 * Stands in for the frame and application so that a document can run without windows. Questions
 * are answered from public fields that a test sets beforehand, and requests are appended to lists
 * or counted for the test to read afterwards. Nothing is carried out: a posted command or a window
 * to close is merely noted.
 */
#pragma once

#include "CPlotDoc.h"
#include "IDocumentHost.h"

#include <string>
#include <utility>
#include <vector>

// The frame and application around a document, recording what the document
// asks of them.
class FakeDocumentHost : public IDocumentHost {
public:
    void SetToolPanes(const CStatusPaneList*) override {}
    void SetPaneText(int, const std::string&) override {}
    void ResetPalette() override {}
    void ClearPaletteSelection() override {}
    bool AreAssistLinesShown() override { return false; }
    void BroadcastRefresh(CPlotDoc&) override { ++refreshes; }
    bool AskSavePath(const SaveAsRequest& request, std::string& chosenPath) override
    {
        // The request is recorded before the answer is considered, so a cancelled dialog leaves
        // its trace too.
        requests.push_back(request);
        chosenPath = dialogAnswer;
        return !dialogAnswer.empty();
    }
    void SetWaitCursor(bool on) override { waitCursor = on; }
    void AddToRecentFiles(const std::string& path) override { recentFiles.push_back(path); }
    std::vector<CPlotDoc*> GetOpenDocuments() override { return documents; }
    // Keeps the address alone; the document is neither closed nor owned.
    void CloseDocumentWindow(CPlotDoc& document) override { closedWindows.push_back(&document); }
    void PostFrameCommand(int commandId) override { frameCommands.push_back(commandId); }
    void PostCloseMainFrame() override { ++mainFrameCloses; }
    bool IsBatchConversion() override { return batch; }
    bool IsRestrictedMode() override { return restricted; }
    bool IsFirstOpen() override { return firstOpen; }
    void ClearFirstOpen() override { firstOpen = false; }
    // Hands the name out once and leaves an empty one, so a second call gets nothing.
    std::string TakePendingNewName() override { return std::exchange(pendingNewName, {}); }
    bool RunsForEntry() override { return forEntry; }
    int ShowEntryConfirmation() override
    {
        ++entryConfirmations;
        return entryAnswer;
    }

    // Empty: the Save As dialog is cancelled.
    std::string dialogAnswer;
    std::vector<SaveAsRequest> requests;
    std::vector<std::string> recentFiles;
    // Filled by the test; opening a document does not add it here.
    std::vector<CPlotDoc*> documents;
    std::vector<CPlotDoc*> closedWindows;
    std::vector<int> frameCommands;
    std::string pendingNewName;
    bool waitCursor = false;
    bool batch = false;
    bool restricted = false;
    bool firstOpen = true;
    bool forEntry = false;
    int entryAnswer = 2;
    int refreshes = 0;
    int mainFrameCloses = 0;
    int entryConfirmations = 0;
};
