/*
 * Moves a room's name label by storing a new offset in a clone of the room and exchanging the two.
 * The start event needs a living room first in the selection and goes on to step 1; the first
 * click leads to step 2, where the mouse drags a line from the label, and the second click commits
 * through MoveName. The base class supplies the band handling, keys and step back.
 */
#include "CRoomNameProc.h"

#include "CArchiSet.h"
#include "CCellCompo.h"
#include "CCellPrim.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "FeedbackCells.h"
#include "IToolView.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CRoomNameProc, CPointMoveProc)

namespace {

constexpr double kTinyExtent = 0.1;

// An extent below 0.1 gives 0, which avoids a division by nearly nothing and leaves the label
// centred in that direction.
double fractionOf(double offset, double extent)
{
    return extent < kTinyExtent ? 0.0 : offset / extent;
}

} // namespace

int CRoomNameProc::ProcessInput(IToolView* view, unsigned message, unsigned, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start: {
        ResetStep();
        m_room = nullptr;
        if (CArchiSet* selection = Selection()) {
            auto position = selection->GetHeadPosition();
            m_room = dynamic_cast<CRoomEx*>(selection->GetNext(position));
        }
        if (!m_room || !m_room->IsAlive())
            return kEnd;
        NextStep();
        return 0;
    }
    case ToolEvent::MouseMove:
        if (GetStep() == 2) {
            m_targetPoint = point;
            ShowBand(view);
        }
        return 0;
    case ToolEvent::LeftDown:
        if (GetStep() == 1) {
            // The place of the first click is not used: the line starts at the label itself,
            // wherever the user clicked.
            m_basePoint = labelPosition();
            m_targetPoint = m_basePoint;
            NextStep();
            return 0;
        }
        if (GetStep() == 2) {
            m_targetPoint = point;
            HideBand(view);
            MoveName(view);
            return kEnd;
        }
        return 0;
    default:
        return 0;
    }
}

CVector2F CRoomNameProc::labelPosition() const
{
    CVector2F minimum, maximum;
    m_room->GetExtents(minimum, maximum);
    const CRoomData& data = m_room->GetRoomData();
    CVector2F size = maximum - minimum;
    // The offset counts from the middle of the extents. For a room from (0, 0) to (4000, 3000)
    // with offsets 0.25 and 0, the label stands at (2000, 1500) + (1000, 0) = (3000, 1500).
    return (minimum + maximum) / 2.0 + CVector2F(data.LabelOffsetX * size.x, data.LabelOffsetY * size.y);
}

void CRoomNameProc::MakeFeedback()
{
    CCellCompo& band = *GetFeedback();
    ResetFeedback(band);
    band.AddChild(MakeXorLine(m_basePoint, m_targetPoint));
}

void CRoomNameProc::MoveName(IToolView* view)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CHouseEditor* history = History(view);
    if (!m_room || !plan || !history)
        return;
    CVector2F minimum, maximum;
    m_room->GetExtents(minimum, maximum);
    CVector2F size = maximum - minimum;
    // This reverses labelPosition: in a room from (0, 0) to (4000, 3000), a target of (3000, 1500)
    // gives the offset (1000, 0), stored as 0.25 and 0.
    CVector2F offset = m_targetPoint - (minimum + maximum) / 2.0;
    if (!history->BeginStep("部屋名移動"))
        return;
    std::unique_ptr<CArchiBase> copy = m_room->Clone();
    auto* moved = dynamic_cast<CRoomEx*>(copy.get());
    if (moved) {
        plan->GetHouse().AddChild(std::move(copy));
        moved->SetStory(m_room->GetStory());
        moved->GetRoomData().SetLabelOffset(fractionOf(offset.x, size.x), fractionOf(offset.y, size.y));
        moved->BuildShape();
        moved->AfterUpdate();
        m_room->SetErased(true);
        history->Record(m_room, CObjectEntry::kErased);
        history->Record(moved, CObjectEntry::kCreated);
    }
    history->EndStep();
    if (CArchiSet* selection = Selection())
        selection->DeselectAll();
    view->Invalidate();
}

std::string CRoomNameProc::GetPrompt(int step)
{
    // The first click only takes up the label.
    return CPointMoveProc::GetPrompt(step <= 1 ? 0 : step - 1);
}
