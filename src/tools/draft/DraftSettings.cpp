/*
 * Carries the application's current drafting defaults into new figures and supplies the geometry
 * of lines drawn at a width beside a segment. Nothing is cached here: the settings and widths are
 * fetched on each call, and the built-in defaults stand when there is no application. An offset
 * line is the segment shifted along its normal, and two successive offset lines are joined at
 * their crossing only if both still run forwards.
 */
#include "DraftSettings.h"

#include "CDrawnFigure.h"
#include "CEnvData.h"
#include "CPlotApp.h"
#include "GeometryFunctions.h"

#include <cmath>
#include <numbers>

namespace {

// Tolerance of the direction tests of a mitre joint (radians).
constexpr double kJoinAngleTolerance = 1e-6;
constexpr double kSamePoint = 0.1;

CVector2F unitAt(double angle)
{
    return CVector2F(std::cos(angle), std::sin(angle));
}

OffsetSegment offsetBy(const CVector2F& a, const CVector2F& b, double turn, double width)
{
    // With a = (0, 0), b = (100, 0), a quarter turn and width 50 the shift is (0, 50), giving (0,
    // 50) to (100, 50); a three-quarter turn gives the mirror line at y = -50.
    const CVector2F normal = unitAt(GetDirectionAngle(a, b) + turn) * width;
    return {a + normal, b + normal};
}

bool nearPoint(const CVector2F& p, const CVector2F& q)
{
    return std::fabs(p.x - q.x) < kSamePoint && std::fabs(p.y - q.y) < kSamePoint;
}

} // namespace

DraftSettings DraftSettings::Current()
{
    DraftSettings settings;
    CPlotApp* app = GetPlotApp();
    if (!app)
        return settings;
    const LineDefaults& line = app->GetEnvData().LineInfo;
    settings.lineType = line.StyleType;
    settings.widthCode = line.WidthType;
    settings.startMark = line.StartMark;
    settings.endMark = line.EndMark;
    settings.colour = line.Color;
    settings.storyDisplay = line.StoryDisplay;
    settings.planDisplay = line.PlanDisplay;
    settings.wallUpDown = line.WallUpDown;
    return settings;
}

void DraftSettings::ApplyTo(CDrawnFigure& figure, int kind, const std::string& name) const
{
    LineAttributes& pen = figure.Attributes();
    pen.lineType = lineType;
    pen.widthCode = widthCode;
    pen.startKind = startMark;
    pen.endKind = endMark;
    pen.colour = static_cast<COLORREF>(colour);
    pen.markSize = kind;
    pen.wallFirst = wallUpDown;
    figure.Visibility().planDisplay = planDisplay;
    figure.Visibility().storyDisplay = storyDisplay;
    figure.SetName(name);
}

DraftWidths DraftWidths::Current()
{
    DraftWidths widths;
    if (CPlotApp* app = GetPlotApp()) {
        widths.right = app->GetDrawWidthRight();
        widths.left = app->GetDrawWidthLeft();
    }
    return widths;
}

OffsetSegment LeftOffset(const CVector2F& a, const CVector2F& b, double width)
{
    return offsetBy(a, b, std::numbers::pi / 2, width);
}

OffsetSegment RightOffset(const CVector2F& a, const CVector2F& b, double width)
{
    return offsetBy(a, b, 3 * std::numbers::pi / 2, width);
}

bool SameDirection(double a, double b, double tolerance)
{
    // The remainder folds the difference into [-π, π], so angles of 0.0000001 and 2π - 0.0000001
    // differ by about 0.0000002 and still agree at a tolerance of 0.000001.
    return std::fabs(std::remainder(a - b, 2 * std::numbers::pi)) < tolerance;
}

bool JoinOffsetSegments(const CVector2F& a1, const CVector2F& a2, const CVector2F& b1, const CVector2F& b2,
                        CVector2F& joint)
{
    if (IntersectSegments(joint, a1, a2, b1, b2) == kSegmentsApart)
        return false;
    // A segment that retraces the previous one, in either direction, has no single crossing to
    // mitre at, so it is refused even if the intersection call reports a point.
    const bool sameSegment =
        (nearPoint(a1, b1) && nearPoint(a2, b2)) || (nearPoint(a1, b2) && nearPoint(a2, b1));
    if (sameSegment)
        return false;
    // For (0, 0)→(100, 0) and (80, -20)→(80, 100) the joint is (80, 0): a1 still looks east to it
    // and it looks north to b2, so they join. A joint behind a1 or beyond b2 would turn one
    // direction by π and is refused.
    return SameDirection(GetDirectionAngle(a1, joint), GetDirectionAngle(a1, a2), kJoinAngleTolerance) &&
           SameDirection(GetDirectionAngle(joint, b2), GetDirectionAngle(b1, b2), kJoinAngleTolerance);
}
