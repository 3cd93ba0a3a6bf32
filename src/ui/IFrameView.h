#pragma once

#include "StoryDisplayRecord.h"

class IPaletteView;
class IToolCommandUi;

// What the main frame needs of a drawing view shown in a child frame. The
// drawing view implements it; tests install a fake.
class IFrameView {
public:
    virtual ~IFrameView() = default;

    // The same view as the parts palette sees it.
    virtual IPaletteView* GetPaletteView() = 0;
    // Carries out a menu or tool-bar command through the view, its document and
    // its tool manager; false when none of them handles it.
    virtual bool OnFrameCommand(int commandId) = 0;
    // Sets the enable and check state of a command; false when nothing decides it.
    virtual bool OnUpdateFrameCommand(IToolCommandUi& command) = 0;

    virtual StoryDisplayRecord GetStoryRecord() const = 0;
    // Takes the whole record; the view changes its story when the name differs,
    // and repaints.
    virtual void SetStoryRecord(const StoryDisplayRecord& record) = 0;
    virtual void FocusView() = 0;
    // Whether the view's plan shows the assist lines of kind 0 on every story.
    virtual bool AreAssistLinesShown() = 0;
};
