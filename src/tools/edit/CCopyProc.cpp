/*
 * On the start message, clones the selected elements into the application's copy group, refills
 * its part clipboard from the same selection and ends at once. The clones wait in a list until the
 * wall stretches for the copied rooms have joined them, and the group then takes ownership of them
 * all. Other messages do nothing.
 */
#include "CCopyProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CPlotApp.h"
#include "ElementPlacement.h"
#include "ToolMessages.h"
#include "WallStretchesAlongRooms.h"

KV_IMPLEMENT_DYNCREATE(CCopyProc, CActProc)

int CCopyProc::Process(IToolView*, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    ResetStep();
    NextStep();
    CArchiSet* selection = GetManager() ? GetManager()->GetSelection() : nullptr;
    CPlotApp* app = GetPlotApp();
    if (!selection || selection->IsEmpty() || !app)
        return kEnd;
    CArchiBaseEx& group = app->GetCopyGroup();
    // The former copy is dropped only here, past the checks above, so copying with nothing
    // selected leaves it available for pasting.
    group.DeleteAllChildren();
    std::vector<std::unique_ptr<CArchiBase>> copies;
    std::vector<CArchiBase*> selected;
    for (auto position = selection->GetHeadPosition(); position;) {
        CArchiBase* element = selection->GetNext(position);
        if (std::unique_ptr<CArchiBase> copy = element ? element->Clone() : nullptr) {
            // An element that yields no clone stays out of this list too, so the wall stretches
            // are worked out just for what was really copied.
            selected.push_back(element);
            copies.push_back(std::move(copy));
        }
    }
    if (CArchiBaseEx* house = selection->GetHouse())
        for (std::unique_ptr<CArchiBase>& stretch : WallStretchesAlongRooms::CopiesFor(*house, selected))
            copies.push_back(std::move(stretch));
    for (std::unique_ptr<CArchiBase>& copy : copies) {
        // The copy group outlives the drawing: its copies stand on no story of it.
        ElementPlacement::SetStoryOfTree(*copy, nullptr);
        group.AddChild(std::move(copy));
    }
    CClipBuffer& clipboard = app->GetClipBuffer();
    clipboard.DeleteAll();
    CVector2F maximum;
    // One corner of the extents goes straight into the clipboard's base point; the other is taken
    // because the call returns both.
    selection->GetExtents(clipboard.m_ptBase, maximum);
    clipboard.AddFrom(*selection->GetGroup());
    return kEnd;
}

std::string CCopyProc::GetPrompt(int step)
{
    return step == 0 || step == 1 ? "移動基準点を指示して下さい。" : std::string();
}

void CCopyProc::OnEnd(IToolView*, unsigned, unsigned, const CVector2F&)
{
    if (GetManager())
        GetManager()->RefreshStatus();
}
