#pragma once

#include "CActProcManager.h"
#include "CActProcTable.h"
#include "FakePaletteOwner.h"
#include "FakeToolHost.h"
#include "IFrameView.h"
#include "IToolCommandUi.h"

#include <QWidget>

#include <vector>

// A drawing view as the main frame sees it: a plain widget over a document
// whose tool manager starts the tool of every command of the command table, as
// the real document does.
class FakeFrameView : public QWidget, public IFrameView {
public:
    FakeFrameView()
    {
        document.firstView = &toolView;
        toolView.manager = &manager;
        setMinimumSize(200, 150);
    }

    IPaletteView* GetPaletteView() override { return &paletteView; }
    bool OnFrameCommand(int commandId) override
    {
        commands.push_back(commandId);
        if (!manager.GetCommandTable()->Find(static_cast<unsigned>(commandId)))
            return false;
        manager.StartProc(&toolView, commandId);
        return true;
    }
    bool OnUpdateFrameCommand(IToolCommandUi& command) override
    {
        if (!manager.GetCommandTable()->Find(command.GetId()))
            return false;
        manager.OnUpdateCmdUI(command);
        return true;
    }
    StoryDisplayRecord GetStoryRecord() const override { return record; }
    void SetStoryRecord(const StoryDisplayRecord& taken) override
    {
        record = taken;
        ++recordsTaken;
    }
    void FocusView() override { ++focusRequests; }
    bool AreAssistLinesShown() override { return assistLinesShown; }

    FakePaletteView paletteView;
    FakeToolView toolView;
    FakeToolDocument document;
    CActProcManager manager{&document};
    std::vector<int> commands;
    StoryDisplayRecord record;
    int recordsTaken = 0;
    int focusRequests = 0;
    bool assistLinesShown = false;
};
