/*
 * Treats a group of guide lines as one element: it moves, refits, draws and clones them, and snaps
 * points to them. Methods that change a line's points or colour rebuild its shape straight after.
 * Both snap methods start with snapToCrossing, which picks the guide nearest the point and tries
 * its crossings first; when it answers kToLine, they place the point on that guide, each in its
 * own way. SnapTolerance is static, so one value governs all groups.
 */
#include "CAssistFlock.h"

#include "CAssist.h"
#include "CCellCompo.h"
#include "CGuideData.h"
#include "CViewTransform.h"
#include "GeometryFunctions.h"

#include <cmath>

KV_IMPLEMENT_SERIAL(CAssistFlock, CArchiBaseEx, 3)

double CAssistFlock::SnapTolerance = CAssistFlock::kDefaultSnapTolerance;

namespace {

double Distance(const CVector2F& a, const CVector2F& b)
{
    return (a - b).Length();
}

// Guides are compared by their outline, which GetPoints does not offer.
std::pair<CVector2F, CVector2F> GuideEnds(CArchiBase& guide)
{
    CPolylist2F& outline = *guide.GetOutline();
    return {*outline.GetAt(0), *outline.GetAt(1)};
}

} // namespace

// The type test is what makes the cast valid; children of other types are skipped.
template <class Action> void CAssistFlock::forEachLine(Action action)
{
    for (auto position = GetHeadChildPosition(); position;) {
        CArchiBase* child = GetNextChild(position);
        if (child->GetType() == kTypeAssistLine)
            action(*static_cast<CAssist*>(child));
    }
}

double CAssistFlock::NearestPoint(const CVector2F&, CVector2F&)
{
    return 0.0;
}

CPolylist2F* CAssistFlock::GetPoints()
{
    return nullptr;
}

int CAssistFlock::Draw(CDC* dc, CViewTransform* view, const CVector2F& offset)
{
    for (auto position = GetHeadChildPosition(); position;) {
        CArchiBase* child = GetNextChild(position);
        if (child->IsAlive())
            child->Draw(dc, view, offset);
    }
    return 1;
}

int CAssistFlock::GetType()
{
    return kTypeAssistFlock;
}

CCellCompo* CAssistFlock::BuildShape()
{
    m_pDisplayGroup->RemoveAll();
    return m_pDisplayGroup.get();
}

bool CAssistFlock::CrossesElement(CArchiBase*)
{
    return false;
}

std::unique_ptr<CArchiBase> CAssistFlock::Clone()
{
    auto copy = std::make_unique<CAssistFlock>(*this);
    addChildClonesTo(*copy);
    return copy;
}

int CAssistFlock::Move(const CVector2F& offset)
{
    forEachLine([&](CAssist& line) {
        line.Move(offset);
        line.BuildShape();
    });
    return CArchiBase::Move(offset);
}

void CAssistFlock::MoveAndFit(const CVector2F& offset, const CVector2F* frameSize)
{
    // The order matters: the fit works on the moved points, and the shape is built from the fitted
    // ones. Null guide settings leave the colours alone.
    forEachLine([&](CAssist& line) {
        line.Move(offset);
        line.FitToFrame(frameSize, nullptr);
        line.BuildShape();
    });
    CArchiBase::Move(offset);
}

void CAssistFlock::ApplyPlanGuides(const CVector2F& siteSize, const CGuideData& planGuides)
{
    forEachLine([&](CAssist& line) {
        line.FitToFrame(&siteSize, &planGuides);
        line.BuildShape();
    });
}

void CAssistFlock::DrawGuides(CDC* dc, CViewTransform* view, const CGuideData* planGuides)
{
    if (planGuides)
        DrawWithGuide(dc, *planGuides, view, CVector2F());
    else
        Draw(dc, view, CVector2F());
}

void CAssistFlock::DrawWithGuide(CDC* dc, const CGuideData& planGuides, CViewTransform* view,
                                 const CVector2F& offset)
{
    if (!dc || !view)
        return;
    forEachLine([&](CAssist& line) {
        if (line.IsAlive() && IsLineShown(line, planGuides, view->Story))
            line.Draw(dc, view, offset);
    });
}

bool CAssistFlock::IsLineShown(CAssist& line, const CGuideData& guides, const CStoryData* story)
{
    const int kind = line.GetKind();
    if (kind < 0 || kind >= CGuideData::kKindCount)
        return false;
    const int mode = guides.Display[static_cast<size_t>(kind)];
    // A mode other than 0 and 1 hides the line on all stories.
    return mode == 1 || (mode == 0 && line.GetStory() == story);
}

// Answers kSnapped with the point already moved, kToLine with `nearest` set and the point
// unchanged, or kNothing. Only crossings of the nearest guide with other guides are tried, so a
// closer crossing between two other guides is not considered.
CAssistFlock::SnapStart CAssistFlock::snapToCrossing(CVector2F& point, bool toCrossings, bool toLines,
                                                     CAssist*& nearest)
{
    if (!toCrossings && !toLines)
        return SnapStart::kNothing;
    const double tolerance = SnapTolerance;
    nearest = nullptr;
    CArchiBase* found = FindNearestChild(point, tolerance);
    // When the nearest child is not a guide with two points the snap ends here; the next nearest
    // is not tried. The count test also covers GuideEnds, which reads both points without
    // checking.
    if (!found || found->GetType() != kTypeAssistLine || found->GetOutline()->GetCount() < 2)
        return SnapStart::kNothing;
    nearest = static_cast<CAssist*>(found);
    if (toCrossings) {
        // With the default tolerance of 300, a crossing less than about 424.3 away is taken.
        double best = tolerance * kCrossingReach;
        bool crossed = false;
        CVector2F bestCrossing;
        forEachLine([&](CAssist& other) {
            CVector2F crossing;
            // Only a real crossing counts: parallel guides have none.
            if (&other == nearest || !nearest->IntersectFirstSegments(crossing, &other))
                return;
            const double distance = Distance(point, crossing);
            // Lowering `best` at each hit leaves the closest crossing; of two equally close ones
            // the first stays.
            if (distance < best) {
                best = distance;
                bestCrossing = crossing;
                crossed = true;
            }
        });
        if (crossed) {
            point = bestCrossing;
            return SnapStart::kSnapped;
        }
    }
    return toLines ? SnapStart::kToLine : SnapStart::kNothing;
}

bool CAssistFlock::SnapToGuides(CVector2F& point, bool toCrossings, bool toLines)
{
    CAssist* nearest = nullptr;
    const SnapStart start = snapToCrossing(point, toCrossings, toLines, nearest);
    if (start != SnapStart::kToLine)
        return start == SnapStart::kSnapped;
    const auto [p1, p2] = GuideEnds(*nearest);
    const CVector2F foot = FootOfPerpendicular(p1, p2, point);
    // A foot exactly at the tolerance is refused, and the point keeps its place.
    if (Distance(point, foot) >= SnapTolerance)
        return false;
    point = foot;
    return true;
}

bool CAssistFlock::SnapToGuidesFrom(CVector2F& point, const CVector2F& reference, bool toCrossings,
                                    bool toLines)
{
    CAssist* nearest = nullptr;
    const SnapStart start = snapToCrossing(point, toCrossings, toLines, nearest);
    if (start != SnapStart::kToLine)
        return start == SnapStart::kSnapped;
    const auto [p1, p2] = GuideEnds(*nearest);
    CVector2F candidate;
    // Vertical and horizontal guides are handled apart because the slope would divide by zero for
    // the first, and the division by the slope for the second. Two coinciding ends also take this
    // branch.
    if (p1.x == p2.x) {
        candidate = CVector2F(p1.x, reference.y);
    } else if (p1.y == p2.y) {
        candidate = CVector2F(reference.x, p1.y);
    } else {
        // Two candidates lie on the guide, one sharing the reference's x and one its y; the one
        // closer to the point wins, and a tie goes to the x one. For a guide (0, 0)-(100, 50) and
        // reference (40, 10) they are (40, 20) and (20, 10), so a point at (22, 12) gets (20, 10).
        const double slope = (p2.y - p1.y) / (p2.x - p1.x);
        const CVector2F atReferenceX(reference.x, p1.y + (reference.x - p1.x) * slope);
        const CVector2F atReferenceY(p1.x + (reference.y - p1.y) / slope, reference.y);
        candidate =
            Distance(point, atReferenceY) < Distance(point, atReferenceX) ? atReferenceY : atReferenceX;
    }
    if (Distance(point, candidate) >= SnapTolerance)
        return false;
    point = candidate;
    return true;
}
