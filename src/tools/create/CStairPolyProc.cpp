/*
 * Collects the corners of a stair's edge line by clicks and turns them into one stair. Step 0
 * waits for the first vertex and step 1 for the rest; meanwhile m_vertices holds the fixed
 * vertices followed by one moving point. The mouse and step-back handlers keep m_previous, m_pLast
 * and m_pMoving in step with that list. finish drops the moving point, measures the wall clearance
 * and sends the line through Footprint to Commit, which adds the stair to the story.
 */
#include "CStairPolyProc.h"

#include "AccessoryPlacement.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CPlotApp.h"
#include "CPointArray2F.h"
#include "CStairPolyEx.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "FeedbackCells.h"
#include "GeometryFunctions.h"
#include "IToolView.h"
#include "PolygonInput.h"
#include "StairPolyDefaults.h"
#include "StringTable.h"
#include "ToolMessages.h"
#include "ToolPopupMenu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KV_IMPLEMENT_SERIAL(CStairPolyProc, CActProc, 0xFFFF)

namespace {

constexpr unsigned kPrompts[] = {10157, 10158};
// Tolerance in degrees within which OffsetBand takes a direction as 0.
constexpr double kSame = 0.1;

double degreesOf(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

double directionDegrees(const CVector2F& from, const CVector2F& to)
{
    return degreesOf(GetDirectionAngle(from, to));
}

// Shifts the angle by full turns into [0, 360): -90 becomes 270, and 360 becomes 0.
double normalizedDegrees(double degrees)
{
    while (degrees < 0.0)
        degrees += 360.0;
    while (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

// The point moved by the distance towards the target; unchanged when they coincide.
CVector2F movedTowards(const CVector2F& point, const CVector2F& target, double distance)
{
    const CVector2F along = target - point;
    const double length = along.Length();
    // Coinciding points give no direction, and the division below would be by zero.
    if (length <= 0.0)
        return point;
    return point + along * (distance / length);
}

// How far a probe from p, as long as the wall is thick, runs inside the
// wall's outline before it leaves it. A probe that leaves through a corner
// of the outline counts: a vertex clicked where two walls meet lies at
// their ends, and the face it must clear ends there.
double depthToFace(const CPointArray2F& ring, const CVector2F& p, double angle, double thickness)
{
    // The probe is one wall thickness long. From the centre line of a wall 100 thick, a square
    // probe meets the face at 50, which is the depth returned.
    const CVector2F probeEnd = p + CVector2F(std::cos(angle), std::sin(angle)) * thickness;
    double depth = 0.0;
    // Only edges between neighbouring points are tested, so the closing edge counts only if the
    // ring repeats its first point.
    for (int i = 0; i + 1 < ring.GetSize(); ++i) {
        CVector2F crossing;
        const int met = IntersectSegments(crossing, *ring[i], *ring[i + 1], p, probeEnd);
        if (met == kSegmentsCross || met == kSegmentsShareEnd)
            depth = std::max(depth, (crossing - p).Length());
    }
    return depth;
}

} // namespace

// The list starts with two points and is never cut below two, so front(), m_vertices[1] and a
// fixedCount() of at least 1 can be relied on.
CStairPolyProc::CStairPolyProc()
    : m_pLast(std::make_unique<CVector2F>(0.0, 0.0)), m_pMoving(std::make_unique<CVector2F>(0.0, 0.0)),
      m_vertices(2, CVector2F(0.0, 0.0))
{
}

CStairPolyProc::~CStairPolyProc() = default;

std::string CStairPolyProc::GetPrompt(int step)
{
    if (step < 0 || step >= static_cast<int>(std::size(kPrompts)))
        return {};
    return StringTable::Load(kPrompts[step]);
}

std::unique_ptr<CArchiBase> CStairPolyProc::CreatePrototype()
{
    return std::make_unique<CStairPolyEx>();
}

// --- events ---------------------------------------------------------------

int CStairPolyProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        // P equal to A means that no earlier segment exists to be square to.
        m_previous = *m_pLast;
        return 0;
    case ToolEvent::LeftDown:
        return onLeftButton(view, point);
    case ToolEvent::MouseMove:
        onMouseMove(view, point);
        return 0;
    case ToolEvent::LeftDoubleClick:
    case WM_PLOT_FINISHINPUT:
        // The moving point is not part of the result, so finishing uses only vertices already
        // fixed by a click.
        return GetStep() == 1 ? finish(view) : 0;
    case WM_PLOT_STEPBACK:
        return onStepBack(view);
    case ToolEvent::KeyDown:
        SendStepKeyCommand(*this, view, flags);
        return 0;
    case ToolEvent::Repaint:
        if (GetStep() == 1 && IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    default:
        return 0;
    }
}

int CStairPolyProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 0) {
        *m_pLast = point;
        m_previous = point;
        // One fixed vertex and the moving point, equal until the cursor moves. A second click at
        // the same spot therefore adds nothing.
        m_vertices.assign(2, point);
        AdvanceStep(view, ToolEvent::LeftDown);
        return 0;
    }
    const CVector2F constrained = ClassifyDirection(m_previous, *m_pLast, point);
    // A click that would repeat a vertex is ignored, and the band stays.
    if (m_vertices[0] == m_vertices[1] || isFixedVertex(constrained))
        return 0;
    // The band on the screen stays right: the new moving point starts where
    // the fixed one now is, so the next move erases it as drawn.
    m_vertices.back() = constrained;
    // P must take the old A before A moves on to the new vertex.
    m_previous = *m_pLast;
    *m_pLast = constrained;
    *m_pMoving = constrained;
    // Adds a fresh moving point behind the vertex just fixed, so the last element is again the one
    // that follows the cursor.
    m_vertices.push_back(constrained);
    return 0;
}

bool CStairPolyProc::isFixedVertex(const CVector2F& point) const
{
    // The last element is left out because it is the moving point, which may well equal the point
    // being tested.
    return std::any_of(m_vertices.begin(), m_vertices.end() - 1,
                       [&](const CVector2F& v) { return v == point; });
}

void CStairPolyProc::onMouseMove(IToolView* view, const CVector2F& point)
{
    if (GetStep() != 1)
        return;
    // The band on screen has to be erased before MakeFeedback replaces the shape it was drawn
    // from.
    EraseFeedback(view);
    *m_pMoving = ClassifyDirection(m_previous, *m_pLast, point);
    m_vertices.back() = *m_pMoving;
    redraw(view);
}

void CStairPolyProc::redraw(IToolView* view)
{
    MakeFeedback();
    ShowBuiltFeedback(view);
}

// After dropping a vertex the next segment starts from the last vertex left,
// square to the segment that leads to it.
int CStairPolyProc::onStepBack(IToolView* view)
{
    if (GetStep() == 0) {
        ResetStep();
        return kEndToSelect;
    }
    EraseFeedback(view);
    // With more than one fixed vertex only the newest is dropped; with just one, the tool returns
    // to step 0 and waits for a first click again.
    if (fixedCount() > 1) {
        // The last element is the moving point, so the newest fixed vertex is the one before it:
        // V0 V1 V2 M becomes V0 V1 M, with A = V1 and P = V0.
        m_vertices.erase(m_vertices.end() - 2);
        const size_t fixed = fixedCount();
        *m_pLast = m_vertices[fixed - 1];
        m_previous = fixed > 1 ? m_vertices[fixed - 2] : *m_pLast;
        *m_pMoving = ClassifyDirection(m_previous, *m_pLast, *m_pMoving);
        m_vertices.back() = *m_pMoving;
        redraw(view);
        return 0;
    }
    *m_pLast = m_vertices.front();
    m_previous = *m_pLast;
    m_vertices.assign(2, *m_pLast);
    ResetStep();
    return 0;
}

int CStairPolyProc::finish(IToolView* view)
{
    // One vertex makes no segment, so the input simply goes on.
    if (fixedCount() < 2)
        return 0;
    std::vector<CVector2F> fixed(m_vertices.begin(), m_vertices.end() - 1);
    EraseFeedback(view);
    // Only the first segment is measured; its clearance is then used for the whole line.
    m_dWallClearance = WallClearance(view, fixed[0], fixed[1]);
    double width = 0.0;
    if (CPlotApp* app = GetPlotApp())
        width = app->GetStairDefaults().Width;
    Commit(view, Footprint(std::move(fixed), m_dWallClearance, width));
    restart();
    return kEndToSelect;
}

void CStairPolyProc::restart()
{
    // Back to the two-point state, so no vertex of the finished stair remains as a fixed corner of
    // the next.
    m_vertices.assign(2, m_vertices.front());
    ResetStep();
}

bool CStairPolyProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    if (!view)
        return false;
    ToolMenu menu = ToolMenuItems::StepBackSelectView();
    menu.insert(menu.end(), {ToolMenuSeparator(), {ToolMenuItems::kFinishInput, "指定終了", {}}});
    view->TrackPopupMenu(menu, clientPoint);
    return true;
}

void CStairPolyProc::MakeFeedback()
{
    ResetFeedback(*GetFeedback());
    GetFeedback()->AddChild(MakeXorPolyline(m_vertices, false));
}

// --- the stair ------------------------------------------------------------

void CStairPolyProc::Commit(IToolView* view, const std::vector<CVector2F>& outline)
{
    CStoryData* story = ToolStory(view);
    if (!story)
        return;
    // CreateStair sets the outline and settings and SetStory the story before the parts are built;
    // the finished stair is then handed over to AddAsOneStep.
    std::unique_ptr<CStairPolyEx> stair = CreateStair(outline);
    stair->SetStory(story);
    stair->BuildSteps();
    stair->BuildStartMark();
    stair->BuildEndMark();
    stair->BuildShape();
    AddAsOneStep(*this, view, std::move(stair), kStepCaption);
}

std::unique_ptr<CStairPolyEx> CStairPolyProc::CreateStair(const std::vector<CVector2F>& outline)
{
    auto* prototype = dynamic_cast<CStairPolyEx*>(GetPrototype());
    auto stair = prototype ? std::make_unique<CStairPolyEx>(*prototype) : std::make_unique<CStairPolyEx>();
    // The copy brings the prototype's points along, and the new outline must not be appended to
    // them.
    stair->GetOutline()->DeleteAllPoints();
    for (const CVector2F& point : outline)
        stair->GetOutline()->AddPoint(point.x, point.y);
    // The values are copied into the stair, so a later change of the settings does not reach it.
    // Without an application the stair keeps the values it was constructed with.
    if (CPlotApp* app = GetPlotApp()) {
        const StairPolyDefaults& settings = app->GetStairDefaults();
        stair->m_dWidth = settings.Width;
        stair->m_nArrowShown = settings.Arrow;
        stair->m_nStartWinder = settings.Up;
        stair->m_nEndWinder = settings.Down;
        stair->m_nStartText = settings.UpText;
        stair->m_nEndText = settings.DownText;
        stair->m_strUpText = settings.UpTextString;
        stair->m_strDownText = settings.DownTextString;
        stair->m_dTextOffset = settings.StepValue;
        stair->m_Font = settings.Font;
        stair->m_nFill = settings.Fill;
        stair->m_nFillColor = settings.FillColor;
        stair->m_nArrowEnd = settings.ArrowPosition;
    }
    stair->SetName(kStepCaption);
    return stair;
}

// --- geometry -------------------------------------------------------------

double CStairPolyProc::WallClearance(IToolView* view, const CVector2F& v0, const CVector2F& v1)
{
    // A quarter turn clockwise from the first segment, towards the side the stair is built on.
    const double probe = GetDirectionAngle(v0, v1) - std::numbers::pi / 2;
    double clearance = 0.0;
    for (CWallEx* wall : AccessoryPlacement::WallsOnStory(view)) {
        CPointArray2F ring;
        wall->MakeOutline(ring, 0);
        // Walls containing neither vertex are skipped. Among the others the deepest result wins,
        // so the line clears the thickest part met.
        for (const CVector2F& vertex : {v0, v1})
            if (ring.ContainsPoint(vertex))
                clearance = std::max(clearance, depthToFace(ring, vertex, probe, wall->GetThickness()));
    }
    return clearance;
}

std::vector<CStairPolyProc::Turn> CStairPolyProc::SegmentTurns(const std::vector<CVector2F>& line)
{
    std::vector<Turn> turns;
    if (line.size() < 2)
        return turns;
    // Stopping at 1 keeps the unsigned index from wrapping, and the size check above does the same
    // for an empty line.
    for (size_t i = line.size() - 1; i >= 1; --i)
        turns.emplace_back(directionDegrees(line[i], line[i - 1]), (line[i] - line[i - 1]).Length());
    return turns;
}

CVector2F CStairPolyProc::OffsetStart(const std::vector<CVector2F>& line, double d)
{
    // Needs two points or more, which OffsetBand checks before calling.
    const size_t n = line.size();
    CVector2F start = line[n - 1];
    CStairPolyEx::OffsetAlongAxis(start, normalizedDegrees(directionDegrees(line[n - 2], line[n - 1]) - 90.0),
                                  d);
    return start;
}

void CStairPolyProc::RebuildFromSteps(std::vector<CVector2F>& line, const CVector2F& start,
                                      const std::vector<Turn>& turns)
{
    CVector2F current = start;
    line.push_back(current);
    for (const auto& [degrees, length] : turns) {
        CStairPolyEx::OffsetAlongAxis(current, degrees, length);
        line.push_back(current);
    }
}

// At every corner the offset side is shorter on the inside of the turn and
// longer on the outside; walking backwards, a right turn of the line is a
// left turn of the walk, where the direction angle falls.
void CStairPolyProc::OffsetBand(std::vector<CVector2F>& line, double d)
{
    if (line.size() < 2)
        return;
    std::vector<Turn> turns = SegmentTurns(line);
    // A corner lies between two segments, so both lengths change there. A middle segment is
    // adjusted twice, once for each of its corners.
    for (size_t j = 0; j + 1 < turns.size(); ++j) {
        double f = turns[j].first;
        double g = turns[j + 1].first;
        // Directions 270 and 0 are a quarter turn apart but compare the wrong way round, so 270 is
        // taken as -90 when the other is 0.
        if (f > 180.0 && std::fabs(g) < kSame)
            f -= 360.0;
        else if (g > 180.0 && std::fabs(f) < kSame)
            g -= 360.0;
        // A rising angle in the backward walk is a right turn of the line, where the offset side
        // is shorter. For (0,0), (1000,0), (1000,-1000) and d = 100 the directions are 90 and 180,
        // both lengths drop to 900, and the offset side runs (900,-1000), (900,-100), (0,-100).
        const double change = f > g ? d : -d;
        turns[j].second += change;
        turns[j + 1].second += change;
    }
    // The offset points are appended to the original ones, so the line must still be unchanged
    // when OffsetStart reads its last segment.
    RebuildFromSteps(line, OffsetStart(line, d), turns);
}

std::vector<CVector2F> CStairPolyProc::SplitBand(const std::vector<CVector2F>& band)
{
    if (band.size() <= 3)
        return band;
    // A band of 2n points holds the offset side in its last n. Reading them from the end restores
    // the clicked direction, so a second OffsetBand again offsets to the right.
    const size_t m = band.size() / 2;
    return std::vector<CVector2F>(band.rbegin(), band.rbegin() + static_cast<std::ptrdiff_t>(m));
}

std::vector<CVector2F> CStairPolyProc::Footprint(std::vector<CVector2F> vertices, double clearance,
                                                 double width)
{
    const size_t n = vertices.size();
    if (n < 2)
        return {};
    // Off the walls across both ends first, then off the walls along the line.
    const CVector2F first = movedTowards(vertices[0], vertices[1], clearance);
    // Both ends are computed before either is stored, so each is moved towards a vertex as it was
    // clicked.
    const CVector2F last = movedTowards(vertices[n - 1], vertices[n - 2], clearance);
    vertices.front() = first;
    vertices.back() = last;
    OffsetBand(vertices, clearance);
    // For (0,0) to (4000,0), clearance 50 and width 900, the ends move to x = 50 and 3950 and the
    // edge to y = -50. Widening then gives (50,-50), (3950,-50), (3950,-950), (50,-950).
    std::vector<CVector2F> edge = SplitBand(vertices);
    OffsetBand(edge, width);
    return edge;
}
