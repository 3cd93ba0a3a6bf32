#pragma once

#include "ToolPopupMenu.h"

#include <vector>

class CActProc;
class CArchiBase;
class CArchiSet;
class CHouse;
class CHouseEditor;
class CPlan;
class CStoryData;
class CVector2F;
class IToolView;

// What the editing tools share: the plan, story and history a view works on,
// and the "表示" sub-menu every popup menu carries.
namespace EditTools {

// The story the view shows, as the house's own record; null without one.
CStoryData* ShownStory(IToolView* view);
// The undo history a tool records into: its manager's, else the view's plan's.
CHouseEditor* History(const CActProc& tool, IToolView* view);
// The tool manager's selection; null without a manager.
CArchiSet* Selection(const CActProc& tool);
// The elements of the set's entries, in order; none without a set.
std::vector<CArchiBase*> SelectedElements(CArchiSet* selection);
// The plan's grid pitch (910 × 910 in a new drawing).
CVector2F GridPitch(CPlan& plan);
// The popup menu of the move tools: step back and the "表示" sub-menu.
ToolMenu MoveToolMenu();
// Shows the menu at the client point through the view.
void TrackMenu(IToolView* view, const ToolMenu& menu, const CVector2F& clientPoint);

} // namespace EditTools
