/*
 * Turns clicked points into angles, wall offsets and a catalogue variant, and fills accessories
 * from the catalogue. The angle helpers build on one another: SideNormal picks a side by the sign
 * of a dot product, DirectionOf turns that into radians, and the degree versions feed
 * ChooseVariantCode. The wall probes start from WallsOnStory, check that an end lies inside a
 * wall's drawn body and only then measure to its outline. No state is kept here: plan, story,
 * palette and settings are read again at each call.
 */
#include "AccessoryPlacement.h"

#include "AccessorySymbol.h"
#include "CArchiBaseAccessory.h"
#include "CEnvData.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPointArray2F.h"
#include "CSceneItem.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "GeometryFunctions.h"
#include "HouseElementIndex.h"
#include "IToolView.h"
#include "PaletteSelection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace AccessoryPlacement {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSameDegrees = 0.1;
constexpr double kSameSize = 0.1;

double Dot(const CVector2F& a, const CVector2F& b)
{
    return a.x * b.x + a.y * b.y;
}

// A vector without length comes back unchanged instead of being divided by zero; (3, 4) gives
// (0.6, 0.8).
CVector2F UnitOf(const CVector2F& v)
{
    const double length = v.Length();
    return length != 0.0 ? v / length : v;
}

double ToDegrees(double radians)
{
    return radians / kPi * 180.0;
}

// The wall's body as drawn, reaching over the joints by its end extensions:
// an end placed on a joint lies inside the walls meeting there, not on the
// edge of their bare bodies, where a probe could only graze a corner.
constexpr int kDrawnBody = 1;
// An end is probed for the faces from this far inside the opening, away
// from the ends of the walls that meet at it (mm).
constexpr double kFaceProbeInset = 1.0;

bool BodyContains(CWallEx& wall, const CVector2F& point)
{
    CPointArray2F body;
    wall.MakeOutline(body, kDrawnBody);
    return body.ContainsPoint(point);
}

// Degrees that agree on the circle.
bool SameDegrees(double a, double b)
{
    double difference = a - b;
    NormalizeDegree(difference);
    // The second test catches differences just short of a full turn: 179.95 against -180 gives
    // 359.95, which is 0.05 from 360. Both tests rely on NormalizeDegree leaving the difference
    // between 0 and 360.
    return difference < kSameDegrees || 360.0 - difference < kSameDegrees;
}

} // namespace

double DirectionOf(const CVector2F& v)
{
    // Answered before atan2, which can return a half-turn for zeros that carry a minus sign.
    if (v.x == 0.0 && v.y == 0.0)
        return 0.0;
    const double angle = std::atan2(v.y, v.x);
    // atan2 gives (-π, π]; the half-turn belongs to the lower end.
    return angle >= kPi ? -kPi : angle;
}

// For a = (0, 0) and b = (10, 0) the first normal is (0, 1); with `toward` 5 below `from` the dot
// product is -5 and the result becomes (0, -1). A `toward` exactly level with `from` gives 0 and
// keeps the left normal.
CVector2F SideNormal(const CVector2F& a, const CVector2F& b, const CVector2F& from, const CVector2F& toward)
{
    CVector2F normal = UnitOf(CVector2F(a.y - b.y, b.x - a.x));
    if (Dot(toward - from, normal) < 0.0)
        normal = normal * -1.0;
    return normal;
}

double NormalDegrees(const CVector2F& a, const CVector2F& b, const CVector2F& from, const CVector2F& toward)
{
    return ToDegrees(DirectionOf(SideNormal(a, b, from, toward)));
}

// For a = (0, 0) and b = (10, 0), a `toward` to the right of `from` gives 0 and one to the left
// gives -180, never +180, because DirectionOf folds the half-turn.
double AlongLineDegrees(const CVector2F& a, const CVector2F& b, const CVector2F& from,
                        const CVector2F& toward)
{
    CVector2F along = UnitOf(b - a);
    if (Dot(toward - from, along) < 0.0)
        along = along * -1.0;
    return ToDegrees(DirectionOf(along));
}

// With a part angle of 0, an along-line angle of 0 picks the second code and one of -180 picks the
// main code.
int ChooseVariantCode(double partDegrees, double alongDegrees, int mainCode, int secondCode)
{
    return SameDegrees(partDegrees, alongDegrees) ? secondCode : mainCode;
}

int ChoosePaletteVariant(double partDegrees, double alongDegrees, bool fittingsPage)
{
    // Starts at 0, which FindPart answers with null, so a second code the palette leaves unset
    // names no part.
    std::uint32_t secondCode = 0;
    const int mainCode =
        fittingsPage ? GetPaletteSelectedFitting(&secondCode) : GetPaletteSelectedFixture(&secondCode);
    return ChooseVariantCode(partDegrees, alongDegrees, mainCode, static_cast<int>(secondCode));
}

// Without a plan or story the list is empty and the callers' loops do nothing. The pointers refer
// to the house's own walls, so use the list at once rather than keeping it across changes to the
// plan.
std::vector<CWallEx*> WallsOnStory(IToolView* view)
{
    std::vector<CWallEx*> walls;
    CPlan* plan = ToolPlan(view);
    CStoryData* story = ToolStory(view);
    if (!plan || !story)
        return walls;
    // Walls are the one class of their type.
    for (CArchiBase* wall : HouseElementIndex::AliveChildren(
             plan->GetHouse(), HouseElementIndex::OnStoryNumber(story->m_nNumber, kTypeWall)))
        walls.push_back(static_cast<CWallEx*>(wall));
    return walls;
}

double EndClearance(IToolView* view, const CVector2F& e1, const CVector2F& e2)
{
    const double along = GetDirectionAngle(e1, e2);
    double clearance = 0.0;
    for (CWallEx* wall : WallsOnStory(view)) {
        // Walls along the opening are left to FindWallFaces; here they would report their far end
        // as an overlap.
        if (!wall->IsPerpendicularTo(e1, e2))
            continue;
        for (const CVector2F& end : {e1, e2}) {
            CVector2F face;
            // The body test comes first, since a probe from outside could reach a wall that does
            // not cover the end. For a wall 100 thick centred on e1 = (0, 0), with e2 = (1000, 0),
            // the face lies at x = 50 and the clearance is 50.
            if (BodyContains(*wall, end) && wall->IntersectOutline(end, face, along, kDrawnBody))
                clearance = std::max(clearance, (face - end).Length());
        }
    }
    return clearance;
}

// For a wall 120 thick with its near face 40 ahead of the clicked line, ahead is 40 and behind 80,
// so Depth is 120 and MiddleOffset points 20 against the normal.
WallFaces FindWallFaces(IToolView* view, const CVector2F& e1, const CVector2F& e2, double normalAngle)
{
    WallFaces faces;
    // When both ends coincide the inset is zero and both probes start from the same point.
    const CVector2F inset = UnitOf(e2 - e1) * kFaceProbeInset;
    for (CWallEx* wall : WallsOnStory(view)) {
        if (!wall->IsParallelTo(e1, e2))
            continue;
        for (const CVector2F& end : {e1 + inset, e2 - inset}) {
            if (!BodyContains(*wall, end))
                continue;
            CVector2F face;
            // Length and offset are replaced together, so they describe the same face. Ahead and
            // behind are searched separately and may come from different walls when several
            // overlap.
            if (wall->IntersectOutline(end, face, normalAngle, kDrawnBody) &&
                (face - end).Length() > faces.ahead) {
                faces.ahead = (face - end).Length();
                faces.aheadOffset = end - face;
            }
            // Reuses `face`, so the values for the face ahead must be stored before this probe.
            if (wall->IntersectOutline(end, face, normalAngle + kPi, kDrawnBody) &&
                (face - end).Length() > faces.behind) {
                faces.behind = (face - end).Length();
                faces.behindOffset = end - face;
            }
        }
    }
    return faces;
}

const CSceneItem* FindPart(int code)
{
    return code != 0 ? AccessorySymbol::FindItem(code) : nullptr;
}

bool TakePartDefaults(CArchiBaseAccessory& accessory, int code)
{
    // The lookup precedes the first write, which is what leaves the accessory whole when the part
    // is unknown.
    const CSceneItem* item = FindPart(code);
    if (!item)
        return false;
    accessory.m_nPartCode = item->GetIndex();
    accessory.m_dWidth = item->GetWidth();
    accessory.m_dHeight = item->GetHeight();
    accessory.m_dDepth = item->GetDepth();
    accessory.m_dElevation = item->GetDefaultPlacementHeight();
    return true;
}

// Sizes are left alone, because a caller such as CFittingProc has already fitted width and depth
// to the wall. An unknown code gives null and changes nothing.
const CSceneItem* TakeVariant(CArchiBaseAccessory& accessory, int code)
{
    const CSceneItem* item = FindPart(code);
    if (item) {
        accessory.m_nPartCode = item->GetIndex();
        accessory.m_dElevation = item->GetDefaultPlacementHeight();
    }
    return item;
}

// Looks the name up by the stored part code, so it must run after TakePartDefaults or TakeVariant
// has set that code.
void TakePartName(CArchiBaseAccessory& accessory)
{
    if (const CSceneItem* item = FindPart(accessory.m_nPartCode))
        accessory.SetName(item->GetDisplayName());
}

void SetColorAndDrawMode(CFixtureEx& fixture, int colour, int drawMode)
{
    fixture.SetColorInTree(colour);
    fixture.SetDrawStyleInTree(drawMode);
}

void FinishFixture(CFixtureEx& fixture)
{
    if (CPlotApp* app = GetPlotApp())
        SetColorAndDrawMode(fixture, app->GetEnvData().HouseFixColor, app->GetEnvData().HouseFixDraw);
    // Built after the colour and style are set, and callers set place and angle beforehand, so the
    // drawing is made from final values. Without an application object the fixture keeps its own
    // colour and style.
    fixture.BuildShape();
    TakePartName(fixture);
}

// The candidate must already have its place, sizes, angle and part code. Without a plan, story or
// place the answer is false, so the placement goes ahead.
bool IsPlacedAlready(IToolView* view, CArchiBaseAccessory& candidate)
{
    CPlan* plan = ToolPlan(view);
    CStoryData* story = ToolStory(view);
    std::unique_ptr<CVector2F> place = candidate.GetFirstPoint();
    if (!plan || !story || !place)
        return false;
    // The place must match exactly, while sizes may differ by less than 0.1 and angles are
    // compared on the circle. Height and elevation are not compared, so two parts differing only
    // in these count as the same.
    auto same = [&](CArchiBaseAccessory& placed) {
        std::unique_ptr<CVector2F> at = placed.GetFirstPoint();
        return placed.IsAlive() && placed.GetType() == candidate.GetType() && placed.GetStory() &&
               placed.GetStory()->m_nNumber == story->m_nNumber &&
               placed.GetMatchKind() == view->GetTransform().Mode &&
               placed.m_nPartCode == candidate.m_nPartCode && at && *at == *place &&
               std::fabs(placed.m_dWidth - candidate.m_dWidth) < kSameSize &&
               std::fabs(placed.m_dDepth - candidate.m_dDepth) < kSameSize &&
               SameDegrees(placed.m_dAngle, candidate.m_dAngle);
    };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(
             plan->GetHouse(), HouseElementIndex::OnStoryNumber(story->m_nNumber, candidate.GetType())))
        if (auto* placed = dynamic_cast<CArchiBaseAccessory*>(element); placed && same(*placed))
            return true;
    return false;
}

} // namespace AccessoryPlacement
