#pragma once

#include "CPoint.h"

#include <string>

class CActProcManager;
class CPlan;
class CStoryData;
class IToolCommandUi;
class IToolView;

// What a drawing view needs of the document it shows. The document implements
// it; tests install a fake over a plan and a tool manager of their own.
class IViewDocument {
public:
    virtual ~IViewDocument() = default;

    virtual CPlan* GetPlan() const = 0;
    virtual CActProcManager* GetToolManager() const = 0;
    // The canvas of the plan in model millimetres (the scrolled drawing's size).
    virtual CPoint GetPlanExtent() const = 0;
    // Starts the tool of a command; the move command is mapped by the selection.
    virtual bool SelectTool(IToolView* view, int commandId) = 0;
    // Whether the selection is one wall the wall move can move.
    virtual bool CanMoveWall() const = 0;
    // Starts the room tool of the current room input style.
    virtual bool SelectRoomTool(IToolView* view, int commandId) = 0;
    virtual void SelectTatamiPreset(IToolView* view, int commandId) = 0;
    // The story of that name becomes the view's shown story; null when there is none.
    virtual CStoryData* SetCurrentStory(IToolView* view, const std::string& storyName) = 0;
    virtual void OnUpdateUndo(IToolCommandUi& command) = 0;
    virtual void OnUpdateRedo(IToolCommandUi& command) = 0;
    // Whether the link with the property system is valid.
    virtual bool IsLinkValid() const = 0;
    // The drawing's file name without folder and extension (its title while unsaved).
    virtual std::string GetFileTitle() const { return {}; }
    // The view registers itself while it exists.
    virtual void AddView(IToolView* view) = 0;
    virtual void RemoveView(IToolView* view) = 0;
};
