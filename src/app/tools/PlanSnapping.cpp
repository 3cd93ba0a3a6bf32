/*
 * Answers a view's snapping and area queries from the plan's house. Grid points come from the
 * house's sketch, while assist snapping first gathers clones of the visible lines into a temporary
 * flock and then lets that flock move the point.
 */
#include "PlanSnapping.h"

#include "CArchiBase.h"
#include "CAssist.h"
#include "CAssistFlock.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CStoryData.h"

namespace PlanSnapping {

namespace {

// Copies of the lines shown on the story, from every alive line group of the house.
void CollectShownLines(CPlan& plan, const CStoryData* story, CAssistFlock& shown)
{
    CHouse& house = plan.GetHouse();
    // GetNextChild advances the position itself, so a continue below still moves on to the next
    // child.
    for (auto groups = house.GetHeadChildPosition(); groups;) {
        auto* group = dynamic_cast<CAssistFlock*>(house.GetNextChild(groups));
        if (!group || !group->IsAlive() || group->GetType() != kTypeAssistFlock)
            continue;
        for (auto lines = group->GetHeadChildPosition(); lines;) {
            auto* line = dynamic_cast<CAssist*>(group->GetNextChild(lines));
            if (line && line->IsAlive() && CAssistFlock::IsLineShown(*line, plan.m_GuideData, story))
                shown.AddChild(line->Clone());
        }
    }
}

} // namespace

bool NearestGridPoint(CPlan& plan, const CVector2F& point, CVector2F& gridPoint)
{
    CArchiBase* sketch = plan.GetHouse().FindSketch();
    // The caller's gridPoint stays unwritten in this case.
    if (!sketch)
        return false;
    sketch->NearestPoint(point, gridPoint);
    return true;
}

bool SnapToAssistLines(CPlan& plan, const CStoryData* story, CVector2F& point, const CVector2F* gridPoint)
{
    CAssistFlock shown;
    CollectShownLines(plan, story, shown);
    // The tolerance is a static shared by every flock, so it must be set before the snap calls
    // below, and it stays at this value afterwards.
    CAssistFlock::SnapTolerance = kAssistTolerance;
    const bool toCrossings = plan.m_GuideData.SnapCross != 0;
    const bool toLines = plan.m_GuideData.SnapOnLine != 0;
    if (gridPoint)
        return shown.SnapToGuidesFrom(point, *gridPoint, toCrossings, toLines);
    return shown.SnapToGuides(point, toCrossings, toLines);
}

double SumRoomAreas(CPlan& plan, const CStoryData* story)
{
    return story ? plan.GetHouse().SumRooms(story->m_nNumber) : 0.0;
}

} // namespace PlanSnapping
