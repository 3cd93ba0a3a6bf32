/*
 * Erases the selection on the start message as one undo step and ends. The selection is first
 * completed from the pick area, according to how it classifies, then freed of duplicates and
 * split: its own elements are marked erased, while the boundary walls split off are replaced by
 * adjusted clones. Every change is recorded with the tool manager's history, or the plan's when
 * the manager has none. The marking and recording must stay between BeginStep and EndStep to be
 * undone together.
 */
#include "CDeleteProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CRoomFinish.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "EditToolSupport.h"
#include "IToolView.h"
#include "ToolMessages.h"

#include <vector>

KV_IMPLEMENT_DYNCREATE(CDeleteProc, CActProc)

namespace {

// Height of a wall kept beside a veranda or balcony, in the unit of the story height it replaces.
constexpr int kOpenWallHeight = 900;

// Copies the pointers out of the set, so that the loops over them do not depend on a position in
// the set while elements change.
std::vector<CArchiBase*> elementsOf(CArchiSet& set)
{
    std::vector<CArchiBase*> elements;
    for (auto position = set.GetHeadPosition(); position;)
        if (CArchiBase* element = set.GetNext(position))
            elements.push_back(element);
    return elements;
}

// What the pick area adds to the selection before it is erased; 0 nothing.
int completionMask(int code, bool multi)
{
    // The multiple-pick cases must come before the switch, which would answer otherwise:
    // kTextsAndFittings gives 0 here, but kCrosses | kContains for a single pick.
    if (multi && (code == CArchiSet::kTextsAndFittings || code == CArchiSet::kWalls))
        return 0;
    if (multi && code == CArchiSet::kRooms)
        return CArchiSet::kInside;
    switch (code) {
    case CArchiSet::kOneWall:
    case CArchiSet::kWalls:
    case CArchiSet::kRoomWithOthers:
        return CArchiSet::kInside;
    case CArchiSet::kOneRoom:
    case CArchiSet::kRooms:
    case CArchiSet::kTextsAndFittings:
        return CArchiSet::kCrosses | CArchiSet::kContains;
    default:
        return 0;
    }
}

bool isOpenRoom(CArchiBase* element)
{
    // A null element casts to null and so counts as not open; callers may pass a wall's missing
    // room.
    auto* room = dynamic_cast<CRoomEx*>(element);
    if (!room)
        return false;
    const std::string& name = room->GetRoomData().Name;
    return name == CWallEx::kVerandaRoom || name == CWallEx::kBalconyRoom;
}

// The wall a deleted room leaves behind: exterior towards the room that went.
void keepBoundaryWall(CWallEx& wall, CStoryData* story, CHouse& house, CHouseEditor& history)
{
    // Cleared before cloning, so that there is no highlight for the kept wall to take over.
    wall.SetHighlight(0);
    std::unique_ptr<CArchiBase> copy = wall.Clone();
    auto* kept = dynamic_cast<CWallEx*>(copy.get());
    if (!kept)
        return;
    kept->SetErasedRaw(false);
    int storyHeight = story ? story->m_nHeight : 0;
    // The side without a room becomes exterior and the wall takes the full story height, or 900
    // and the waist kind when the room that stays is a veranda or balcony. With rooms on both
    // sides neither branch applies and the clone keeps its finishes, height and kind.
    if (!kept->GetRoom2()) {
        kept->GetFinish2()->SetExterior(1);
        kept->SetHeight(storyHeight);
        if (isOpenRoom(kept->GetRoom1())) {
            kept->SetHeight(kOpenWallHeight);
            kept->SetWallKind(CWallEx::kWaist);
        }
    } else if (!kept->GetRoom1()) {
        kept->GetFinish1()->SetExterior(1);
        kept->SetHeight(storyHeight);
        if (isOpenRoom(kept->GetRoom2())) {
            kept->SetHeight(kOpenWallHeight);
            kept->SetWallKind(CWallEx::kWaist);
        }
    }
    // The old wall is erased and the clone recorded as created, so undoing the step brings back
    // the one and removes the other.
    wall.SetErased(true);
    history.Record(&wall, CObjectEntry::kErased);
    kept->BuildShape();
    // The house owns the clone from here on; kept stays as a plain pointer for the last update and
    // the record.
    house.AddChild(std::move(copy));
    kept->AfterUpdate();
    history.Record(kept, CObjectEntry::kCreated);
}

} // namespace

int CDeleteProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    deleteSelection(view);
    return kEnd;
}

void CDeleteProc::deleteSelection(IToolView* view)
{
    CArchiSet* selection = GetManager() ? GetManager()->GetSelection() : nullptr;
    CPlan* plan = view ? view->GetPlan() : nullptr;
    if (!selection || !plan)
        return;
    CHouseEditor* history = GetManager()->GetHouseEditor();
    if (!history)
        history = &plan->GetHistory();
    CStoryData* story = EditTools::ShownStory(view);
    // Taken before the pick area adds anything, so both the mask and the fixture rule below follow
    // what the user picked.
    int code = selection->Classify();

    if (int mask = completionMask(code, selection->GetMultiPick() != 0)) {
        selection->SetHouse(&plan->GetHouse());
        selection->CollectInPickArea(story, mask, 0);
        selection->SelectByDisplay(story, plan->GetDisplaySwitches(), 0);
    }
    // The pick area can bring in elements that were selected already; each should be erased and
    // recorded once.
    selection->RemoveDuplicates();
    CArchiSet boundaryWalls;
    selection->SplitOffBoundaryWalls(story, boundaryWalls);

    if (!selection->IsEmpty() && history->BeginStep("部材の削除")) {
        // Deleting walls alone spares the fixtures that came into the selection with them.
        bool keepFixtures = code == CArchiSet::kOneWall || code == CArchiSet::kWalls;
        for (CArchiBase* element : elementsOf(*selection)) {
            if (keepFixtures && element->GetType() == kTypeFixture)
                continue;
            element->SetHighlight(0);
            element->SetErased(true);
            history->Record(element, CObjectEntry::kErased);
        }
        for (CArchiBase* element : elementsOf(boundaryWalls))
            if (auto* wall = dynamic_cast<CWallEx*>(element))
                keepBoundaryWall(*wall, story, plan->GetHouse(), *history);
        history->EndStep();
        selection->DeselectAll();
        view->Invalidate();
    }
    boundaryWalls.DeselectAll();
}
