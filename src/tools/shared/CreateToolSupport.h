#pragma once

#include "CArchiBase.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CActProc;
class CArchiSet;
class CHouse;
class CHouseEditor;
class CPlan;
class CRoomFinish;
class CStoryData;
class CWallEx;
class IToolView;

// Virtual keys the creation tools react to.
namespace ToolKey {
constexpr unsigned Backspace = 8;
constexpr unsigned Enter = 13;
constexpr unsigned Escape = 27;
constexpr unsigned Space = 32;
} // namespace ToolKey

// Commands the creation tools send to their view.
namespace ToolCommand {
constexpr int StepBack = 32811;
constexpr int PolygonRoomStyle = 32865;
} // namespace ToolCommand

// Backspace steps back, Escape starts the tool afresh; other keys do nothing.
void SendStepKeyCommand(const CActProc& tool, IToolView* view, unsigned key);
// The menu of most creation tools: step back, select and the view commands.
bool ShowStepBackSelectMenu(IToolView* view, const CVector2F& clientPoint);
// Adds the element to the house on the view's story as one undo step with
// the caption and repaints; the element placed, null when nothing could be.
CArchiBase* AddAsOneStep(const CActProc& tool, IToolView* view, std::unique_ptr<CArchiBase> element,
                         const char* caption);

// The plan the view shows; null without one.
CPlan* ToolPlan(IToolView* view);
// The edit history the tool records into: its manager's, else the plan's.
CHouseEditor* ToolHistory(const CActProc& tool, IToolView* view);
// The story of the house that the view shows (looked up by number: the
// transform keeps a read-only pointer, and edits need the house's own
// record); null when the house has none.
CStoryData* ToolStory(IToolView* view);

// The exterior side of a wall: the story's two wall-surface codes and the exterior mark.
void MakeExteriorSide(CRoomFinish& side, const CStoryData& story);
// The name of the room type of a room; empty for anything that is no room.
std::string RoomTypeNameOf(CArchiBase* element);
bool IsRoomNamedAnyOf(CArchiBase* element, std::initializer_list<const char*> names);
// Porches, verandas and balconies: the rooms whose walls face the outside.
bool IsOpenAirRoom(CArchiBase* element);

// The elements of the set's entries, in order.
std::vector<CArchiBase*> ElementsOf(CArchiSet& set);
// Those of them of the class.
template <class Element> std::vector<Element*> ElementsOfClass(CArchiSet& set)
{
    std::vector<Element*> found;
    for (CArchiBase* element : ElementsOf(set))
        if (auto* typed = dynamic_cast<Element*>(element))
            found.push_back(typed);
    return found;
}

// A copy of the wall running from `start` to `end`, in no house yet; an end
// cut out of the wall (not kept) reaches no further than that point.
std::unique_ptr<CWallEx> WallPieceOf(CWallEx& wall, const CVector2F& start, const CVector2F& end,
                                     bool keepsStart, bool keepsEnd);

// A clone of the element with its own type; null when the clone is of another class.
template <class Element> std::unique_ptr<Element> CloneAs(Element& element)
{
    std::unique_ptr<CArchiBase> copy = element.Clone();
    auto* typed = dynamic_cast<Element*>(copy.get());
    if (!typed)
        return nullptr;
    copy.release();
    return std::unique_ptr<Element>(typed);
}
