/*
 * Picks one element from the selection, runs its property dialog on a clone and, after OK, puts
 * the clone in the element's place. The work is done within the start event: Process finds the
 * element through FindEditedElement, editElement does the exchange, and the tool ends whether or
 * not anything changed. The original stays in the house flagged as erased, so the history can
 * refer to both it and the new element.
 */
#include "CPropertyProc.h"

#include "CActProcManager.h"
#include "CArchiBase.h"
#include "CArchiSet.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPropertyDlg.h"
#include "CRoomEx.h"
#include "CStoryData.h"
#include "EditToolSupport.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "RoomTypeChange.h"
#include "ToolMessages.h"

#include <algorithm>
#include <array>

KV_IMPLEMENT_DYNCREATE(CPropertyProc, CActProc)

namespace {

constexpr std::array kEditedTypes = {kTypeRoom, kTypeCompass,   kTypeText, kTypeLine,
                                     kTypeDimension, kTypeMark, kTypeArc,  kTypePolygonStair};

bool IsAccessory(int type)
{
    return type == kTypeFitting || type == kTypeFixture;
}

bool OnStory(CArchiBase& element, const CStoryData* story)
{
    const CStoryData* own = element.GetStory();
    return own && story && own->m_nNumber == story->m_nNumber;
}

} // namespace

bool CPropertyProc::IsEditedType(int type)
{
    return std::find(kEditedTypes.begin(), kEditedTypes.end(), type) != kEditedTypes.end();
}

CArchiBase* CPropertyProc::FindEditedElement(CArchiSet& selection, const CStoryData* shownStory)
{
    // Doors, windows and fixtures have dialogs of their own too; they are edited
    // only when nothing else is, because picking a room also picks the fittings
    // in its walls and the room is what the user meant.
    CArchiBase* accessory = nullptr;
    for (auto position = selection.GetHeadPosition(); position;) {
        CArchiBase* element = selection.GetNext(position);
        // A null, dead or other-story element ends the search with null, even if an accessory was
        // found before it. A fixture followed by a wall of another story therefore gives nothing
        // to edit, while a room standing ahead of that wall has already been returned.
        if (!element || !element->IsAlive() || !OnStory(*element, shownStory))
            return nullptr;
        const int type = element->GetType();
        if (IsEditedType(type))
            return element;
        if (!accessory && IsAccessory(type))
            accessory = element;
    }
    return accessory;
}

int CPropertyProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return GetStep();
    ResetStep();
    CActProcManager* manager = GetManager();
    CArchiSet* selection = manager ? manager->GetSelection() : nullptr;
    if (view && view->GetPlan() && selection)
        if (CArchiBase* element = FindEditedElement(*selection, EditTools::ShownStory(view)))
            editElement(view, *element);
    return kEnd;
}

// A room that changed its type gets or loses its tatami mats in the same step.
void CPropertyProc::followRoomType(IToolView* view, CHouseEditor& history, CArchiBase& before,
                                   CArchiBase& after)
{
    auto* oldRoom = dynamic_cast<CRoomEx*>(&before);
    auto* newRoom = dynamic_cast<CRoomEx*>(&after);
    CStoryData* story = EditTools::ShownStory(view);
    if (oldRoom && newRoom && story)
        RoomTypeChange::FollowTatami(*view->GetPlan(), history, *story, *oldRoom, *newRoom);
}

void CPropertyProc::editElement(IToolView* view, CArchiBase& element)
{
    CPlan& plan = *view->GetPlan();
    CHouseEditor* history = GetManager()->GetHouseEditor();
    if (!history)
        history = &plan.GetHistory();
    IToolDialogs* dialogs = GetToolDialogs();
    // The dialog is made from the clone, so Cancel leaves the plan untouched and the clone is
    // simply dropped on return.
    std::unique_ptr<CArchiBase> copy = element.Clone();
    std::unique_ptr<CPropertyDlg> dialog = copy ? copy->CreatePropertyDlg() : nullptr;
    if (!dialog || !dialogs)
        return;
    // A dialog without a window answers -1: that counts as Cancel.
    if (dialogs->RunPropertyDialog(*dialog, view, this) != IDOK || !history->BeginStep(kStepCaption))
        return;
    element.SetHighlight(0);
    // AddChild takes over the clone; from here on it is reached through the returned pointer,
    // since copy is empty. The dialog's values must be applied before BuildShape, which builds the
    // shape from them.
    CArchiBase* edited = plan.GetHouse().AddChild(std::move(copy));
    element.SetErased(true);
    edited->ApplyPropertyDlg(dialog.get());
    edited->SetStory(EditTools::ShownStory(view));
    edited->BuildShape();
    edited->AfterUpdate();
    CArchiSet* selection = GetManager()->GetSelection();
    edited->ApplyRoomStyle(nullptr, selection);
    dialogs->OnElementApplied(*dialog, view, edited);
    // Both elements must be complete here, because the change of room type is found by comparing
    // them. For anything but two rooms the call does nothing.
    followRoomType(view, *history, element, *edited);
    history->Record(&element, CObjectEntry::kErased);
    history->Record(edited, CObjectEntry::kCreated);
    selection->DeselectAll();
    history->EndStep();
    view->Invalidate();
}
