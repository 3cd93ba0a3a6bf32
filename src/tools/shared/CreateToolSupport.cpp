/*
 * Leads the creation tools from a view to the model: view to plan, plan to house, and from there
 * to the edit history and the story, with null handed on when a link is missing. AddAsOneStep
 * makes these lookups before it opens an undo step, so a failed one leaves house and history
 * untouched. The other helpers answer keys and menus, tell rooms apart by the name of their type,
 * and copy walls.
 */
#include "CreateToolSupport.h"

#include "CActProc.h"
#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CRoomFinish.h"
#include "CStoryData.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "CWallEx.h"
#include "IToolView.h"
#include "ToolPopupMenu.h"

#include <algorithm>

namespace {
// The code pair of a finish that holds the wall surface.
constexpr int kWallSurfacePair = 6;
} // namespace

void SendStepKeyCommand(const CActProc& tool, IToolView* view, unsigned key)
{
    if (!view)
        return;
    if (key == ToolKey::Backspace)
        view->SendCommand(ToolCommand::StepBack);
    else if (key == ToolKey::Escape)
        view->SendCommand(tool.GetCommandId());
}

// True also without a view, when no menu was shown.
bool ShowStepBackSelectMenu(IToolView* view, const CVector2F& clientPoint)
{
    if (view)
        view->TrackPopupMenu(ToolMenuItems::StepBackSelectView(), clientPoint);
    return true;
}

CArchiBase* AddAsOneStep(const CActProc& tool, IToolView* view, std::unique_ptr<CArchiBase> element,
                         const char* caption)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(tool, view);
    CStoryData* story = ToolStory(view);
    // BeginStep stands last, so no step is opened unless plan, history and story are all there.
    // When the test fails, the element is destroyed with the parameter.
    if (!plan || !history || !story || !history->BeginStep(caption))
        return nullptr;
    CArchiBase* placed = plan->GetHouse().AddChild(std::move(element));
    placed->SetStory(story);
    history->Record(placed, CObjectEntry::kCreated);
    history->EndStep();
    view->Invalidate();
    return placed;
}

CPlan* ToolPlan(IToolView* view)
{
    return view ? view->GetPlan() : nullptr;
}

CHouseEditor* ToolHistory(const CActProc& tool, IToolView* view)
{
    if (CActProcManager* manager = tool.GetManager())
        if (CHouseEditor* editor = manager->GetHouseEditor())
            return editor;
    CPlan* plan = ToolPlan(view);
    return plan ? &plan->GetHistory() : nullptr;
}

CStoryData* ToolStory(IToolView* view)
{
    CPlan* plan = ToolPlan(view);
    if (!plan)
        return nullptr;
    // A plan was found, so the view cannot be null here.
    const CStoryData* shown = view->GetTransform().Story;
    CStoryEx* stories = plan->GetHouse().GetStoryList();
    if (!shown || !stories)
        return nullptr;
    return stories->FindByNumber(shown->m_nNumber);
}

void MakeExteriorSide(CRoomFinish& side, const CStoryData& story)
{
    side.SetCode(kWallSurfacePair, 0, story.m_nMaterialOgl);
    side.SetCode(kWallSurfacePair, 1, story.m_nMaterialRen);
    side.SetExterior(1);
}

std::string RoomTypeNameOf(CArchiBase* element)
{
    auto* room = dynamic_cast<CRoomEx*>(element);
    return room ? room->GetRoomData().Name : std::string();
}

bool IsRoomNamedAnyOf(CArchiBase* element, std::initializer_list<const char*> names)
{
    if (!element)
        return false;
    // The names are compared by their characters and must match exactly. A non-null element that
    // is no room is compared as an empty name.
    const std::string name = RoomTypeNameOf(element);
    return std::any_of(names.begin(), names.end(), [&](const char* candidate) { return name == candidate; });
}

bool IsOpenAirRoom(CArchiBase* element)
{
    return IsRoomNamedAnyOf(element, {"ポーチ", "ベランダ", "バルコニー"});
}

std::vector<CArchiBase*> ElementsOf(CArchiSet& set)
{
    std::vector<CArchiBase*> elements;
    // GetNext moves the position on before the element is tested, so an empty entry is skipped
    // without ending the walk. The pointers returned own nothing.
    for (auto position = set.GetHeadPosition(); position;)
        if (CArchiBase* element = set.GetNext(position))
            elements.push_back(element);
    return elements;
}

std::unique_ptr<CWallEx> WallPieceOf(CWallEx& wall, const CVector2F& start, const CVector2F& end,
                                     bool keepsStart, bool keepsEnd)
{
    std::unique_ptr<CWallEx> piece = CloneAs(wall);
    if (!piece)
        return nullptr;
    // The clone brings the points of the whole wall; they go first so that the piece has only its
    // two new ends.
    piece->GetOutline()->DeleteAllPoints();
    piece->AddPoint(std::make_unique<CVector2F>(start));
    piece->AddPoint(std::make_unique<CVector2F>(end));
    // A cut end loses its extension. For the first piece of a wall from 0 to 3000 cut at 1000,
    // keepsEnd is false: the end extension becomes 0 and the start keeps the cloned one.
    if (!keepsStart)
        piece->m_nStartExtension = 0;
    if (!keepsEnd)
        piece->m_nEndExtension = 0;
    return piece;
}
