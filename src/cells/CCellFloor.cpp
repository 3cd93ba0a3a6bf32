/*
 * Turns the normalised lines of a flooring pattern into segments inside the room outline and sends
 * them to a device or a DXF writer. Draw and WriteDxf first make sure the lines exist, then share
 * drawLines, to which they pass their own coordinate space and sink. forEachCandidate places and
 * filters the segments, and clipLines and drawJoints limit them to the drawn corner areas. On the
 * device the border comes last, from diagonal points noted during clipping; the DXF border is
 * worked out from the model corners.
 */
#include "CCellFloor.h"

#include "CDC.h"
#include "CDxfWriter.h"
#include "CHatchPattern.h"
#include "CPointArray2F.h"
#include "CPolylist2F.h"
#include "CSavedDeviceState.h"
#include "CViewTransform.h"
#include "GeometryFunctions.h"
#include "TruncateToInt.h"

#include <cmath>

namespace {

// Two consecutive pattern points further apart than this in both x and y
// belong to different pattern lines.
constexpr double kSameLine = 0.1;
// How close to the outline a segment's midpoint may lie and still count as on it.
constexpr double kOutlineTolerance = 0.1;

CPoint toPoint(const CVector2F& v)
{
    return {TruncateToInt(v.x), TruncateToInt(v.y)};
}

CVector2F toVector(const CPoint& p)
{
    return CVector2F(p.x, p.y);
}

CPointArray2F triangle(const CVector2F& a, const CVector2F& b, const CVector2F& c)
{
    CPointArray2F points;
    points.Add(a);
    points.Add(b);
    points.Add(c);
    return points;
}

// An area without points counts as holding nothing, so an unused triangle can be passed as it is.
bool bothInside(const CPointArray2F& area, const CVector2F& p, const CVector2F& q)
{
    return area.GetSize() > 0 && area.ContainsPoint(p) && area.ContainsPoint(q);
}

// How a board line is cut at the diagonal of one corner area: which end of the
// segment p–q (p the lower x or y) lies in the corner, and whether the kept
// part is drawn from the crossing towards that end or the other way round.
struct CornerClip {
    const CVector2F* diagonalStart;
    const CVector2F* diagonalEnd;
    bool keepsP;
    bool drawnFromCrossing;
};

// Hands on the part of from–to on the corner's side of the clip's diagonal.
// In device space y runs down.
void clipAtDiagonal(const CornerClip& clip, const CVector2F& from, const CVector2F& to, bool horizontal,
                    bool yDown, const std::function<void(const CVector2F&, const CVector2F&)>& sink)
{
    // A horizontal line from (0, 2000) to (3600, 2000) meets the diagonal (0, 1600)–(1200, 2400)
    // at (600, 2000). With keepsP the part from x 0 to 600 is handed on, without it the part from
    // 600 to 3600.
    CVector2F crossing;
    const int result = IntersectSegments(crossing, *clip.diagonalStart, *clip.diagonalEnd, from, to);
    const CVector2F& kept = clip.keepsP ? from : to;
    if (result == kSegmentsCross) {
        if (clip.drawnFromCrossing)
            sink(crossing, kept);
        else
            sink(kept, crossing);
        return;
    }
    if (result != kCrossingOutsideSecond)
        return;
    // The diagonal's line meets the segment's line beyond the segment: the
    // whole segment is drawn when it lies on the corner's side.
    bool onCornerSide;
    // The crossing lies beyond one end, so testing a single end is enough: with keepsP, from.x 100
    // is kept against a crossing at 450 and dropped against one at 50.
    if (horizontal)
        onCornerSide = clip.keepsP ? from.x < crossing.x : to.x > crossing.x;
    else if (clip.keepsP) // the lower end's corner: the upper end lies below the crossing
        onCornerSide = yDown ? to.y > crossing.y : to.y < crossing.y;
    else // the upper end's corner: the lower end lies above the crossing
        onCornerSide = yDown ? from.y < crossing.y : from.y > crossing.y;
    if (onCornerSide)
        sink(from, to);
}

} // namespace

CCellFloor::CCellFloor() : Pattern(std::make_unique<CHatchPattern>()) {}

CCellFloor::CCellFloor(const CCellFloor& other)
    : CCell(other), Pattern(std::make_unique<CHatchPattern>(*other.Pattern))
{
}

CCellFloor::~CCellFloor() = default;

std::unique_ptr<CCell> CCellFloor::Clone() const
{
    return std::make_unique<CCellFloor>(*this);
}

void CCellFloor::DrawAt(CDC&, const CViewTransform&, const CVector2F&) {}

// Draw takes style and colour from Pen, while WriteDxf reads the pattern itself, so changed line
// fields reach the device drawing only once this has rebuilt Pen.
void CCellFloor::ApplyLineStyle()
{
    int style = PS_SOLID;
    int width = 1;
    // The broken styles stay at width 1, because a GDI pen of such a style loses its gaps when it
    // is wider.
    switch (Pattern->LineType) {
    case 1:
        style = PS_DASH;
        break;
    case 2:
        style = PS_DOT;
        break;
    case 3:
        style = PS_DASHDOT;
        break;
    case 4:
        style = PS_DASHDOTDOT;
        break;
    // A LineWidth of 1 gives 2 pixels and 4 gives 5; 0, 5 or any other value outside 1 to 4 gives
    // 1.
    default:
        // Thin to thick: 1 to 5 pixels.
        width = Pattern->LineWidth >= 1 && Pattern->LineWidth <= 4 ? Pattern->LineWidth + 1 : 1;
        break;
    }
    Pen = MakePen(style, width, static_cast<COLORREF>(Pattern->LineColor));
    SetRop(R2_COPYPEN);
}

bool CCellFloor::IsJointShown(const CVector2F& p, const CVector2F&, int counter) const
{
    // The bands are counted by stepping the pitch from the outline's low side,
    // which needs a pitch that moves on.
    const double pitch = Pattern->PitchY;
    // Written as a negation so that a NaN pitch is refused too.
    if (!(pitch > 0.0) || !std::isfinite(pitch))
        return false;
    const bool horizontalBoards = Pattern->Vertical == 0;
    const CVector2F& min = Pattern->Outline.GetMinCorner();
    const double position = horizontalBoards ? p.y : p.x;
    double bandTop = (horizontalBoards ? min.y : min.x) + pitch;
    long long band = 1;
    // A start less than 0.1 below a band top belongs to the band above, which absorbs small
    // rounding errors: with pitch 300, 599.95 still ends at 900.
    while (!(bandTop > position && std::fabs(bandTop - position) >= kSameLine)) {
        const double next = bandTop + pitch;
        // Ends the search when the pitch is too small to change the sum, or when the count passes
        // the line limit, as for a NaN position.
        if (next <= bandTop || band > static_cast<long long>(CHatchPattern::kMaxLinesPerDirection))
            break;
        bandTop = next;
        ++band;
    }
    return band % 2 != counter % 2;
}

void CCellFloor::RemoveCollinearPoints()
{
    const std::vector<CVector2F> outline = Pattern->Outline.Values();
    CPointPtrArray points;
    points.Reserve(static_cast<int>(outline.size()));
    for (const CVector2F& p : outline)
        points.Add(p);
    points.RemoveCollinear();
    // Most outlines have none (nor separators): they stay as they are.
    if (Pattern->Outline.GetCount() == points.GetSize())
        return;
    Pattern->Outline.DeleteAllPoints();
    for (const CVector2F& p : points.Values())
        Pattern->Outline.AddPoint(p.x, p.y);
}

bool CCellFloor::prepareLines()
{
    if (!Visible || Pattern->Shown == 0)
        return false;
    if (Pattern->Generated == 0)
        Pattern->Generate();
    return true;
}

void CCellFloor::Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass)
{
    if (!prepareLines())
        return;
    CSavedDeviceState saved(dc);
    selectPen(dc, view, pass);
    dc.SetBkMode(TRANSPARENT);
    dc.SetROP2(Rop);
    // Filled by drawLines while it clips, so drawBorder must come after it.
    BorderPoints border;
    drawLines(
        view, offset, Space::Device,
        [&dc](const CVector2F& from, const CVector2F& to) {
            dc.MoveTo(toPoint(from));
            dc.LineTo(toPoint(to));
        },
        &border);
    drawBorder(dc, border);
}

void CCellFloor::WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset, int level)
{
    if (!prepareLines())
        return;
    const COLORREF colour = static_cast<COLORREF>(Pattern->LineColor);
    drawLines(
        view, offset, Space::Model,
        [&](const CVector2F& from, const CVector2F& to) {
            writer.WriteLine(from, to, level + 1, colour, Pattern->LineType);
        },
        nullptr);
    writeBorderDxf(writer, level);
}

void CCellFloor::selectPen(CDC& dc, const CViewTransform& view, int pass) const
{
    const int width = ScaledPenWidth(view);
    // With a non-zero ColourSwitch the lines are black in each pass; otherwise pass 0 alone draws
    // them, in the pen's own colour.
    if (view.ColourSwitch != 0) {
        dc.SelectPen(MakePen(Pen.lopnStyle, width, 0x000000));
        dc.SelectStockBrush(pass == 0 ? WHITE_BRUSH : HOLLOW_BRUSH);
    } else if (pass == 0) {
        dc.SelectPen(MakePen(Pen.lopnStyle, width, Pen.lopnColor));
        dc.SelectBrush(Brush);
    } else {
        // The outline passes show no flooring.
        dc.SelectStockPen(NULL_PEN);
        dc.SelectStockBrush(HOLLOW_BRUSH);
    }
}

// The points lie in pairs by corner: q1 and q2 upper left, q3 and q4 lower right, q5 and q8 lower
// left, q6 and q7 upper right. Legs come from the cell's size but places from the outline, so the
// two boxes must agree. A 3600 by 2400 box at the origin with DrawWidth 1 gives legs of 1200 and
// 800, hence q1 (0, 1600) and q2 (1200, 2400).
CCellFloor::Corners CCellFloor::modelCorners() const
{
    const CVector2F& m = Pattern->Outline.GetMinCorner();
    const CVector2F& M = Pattern->Outline.GetMaxCorner();
    // The corner legs are 1/2, 1/3 or 1/4 of the box.
    const double parts = Pattern->DrawWidth + 2;
    const double w = GetSize().x / parts;
    const double h = GetSize().y / parts;
    Corners c;
    c.q1 = {m.x, M.y - h};
    c.q2 = {m.x + w, M.y};
    c.q3 = {M.x, m.y + h};
    c.q4 = {M.x - w, m.y};
    c.q5 = {m.x, m.y + h};
    c.q8 = {m.x + w, m.y};
    c.q6 = {M.x - w, M.y};
    c.q7 = {M.x, M.y - h};
    return c;
}

CCellFloor::Corners CCellFloor::deviceCorners(const Corners& model, const CViewTransform& view)
{
    Corners d;
    view.WorldToDeviceVector(model.q1, d.q1);
    view.WorldToDeviceVector(model.q2, d.q2);
    view.WorldToDeviceVector(model.q3, d.q3);
    view.WorldToDeviceVector(model.q4, d.q4);
    view.WorldToDeviceVector(model.q5, d.q5);
    view.WorldToDeviceVector(model.q6, d.q6);
    view.WorldToDeviceVector(model.q7, d.q7);
    view.WorldToDeviceVector(model.q8, d.q8);
    return d;
}

// Takes each pair of neighbouring points as a segment. A change in both x and y marks the jump to
// the next pattern line: after (0, 300) and (3600, 300), a point at (0, 600) gives no segment but
// raises the number to 2. Only the midpoint is tested, so the lines must already be divided where
// they cross the outline.
void CCellFloor::forEachCandidate(
    const CPointPtrArray& lines, const CVector2F& offset,
    const std::function<void(const CVector2F& p, const CVector2F& q, int line)>& action) const
{
    const std::vector<CVector2F> units = lines.Values();
    int line = 1;
    for (size_t i = 1; i < units.size(); ++i) {
        const CVector2F p = PlaceUnitPoint(units[i - 1], offset);
        const CVector2F q = PlaceUnitPoint(units[i], offset);
        if (std::fabs(p.x - q.x) >= kSameLine && std::fabs(p.y - q.y) >= kSameLine) {
            ++line;
            continue;
        }
        // Gaps of a concave room between two crossings fall away here.
        const CVector2F middle = (p + q) / 2.0;
        // A segment that runs along the outline has its midpoint on it and is left out.
        if (Pattern->Outline.IsPointInside(middle, kOutlineTolerance) &&
            !Pattern->Outline.IsPointOnOutline(middle, kOutlineTolerance))
            action(p, q, line);
    }
}

void CCellFloor::drawLines(const CViewTransform& view, const CVector2F& offset, Space space,
                           const LineSink& sink, BorderPoints* border) const
{
    // For Kind 2 one list holds the board lines and the other the joints across them, chosen by
    // Vertical. Joints get the parity test and note no border points.
    if (Pattern->Kind == 2) {
        if (Pattern->Vertical == 0) {
            drawJoints(Pattern->VerticalLines, view, offset, space, sink);
            clipLines(Pattern->HorizontalLines, true, view, offset, space, sink, border);
        } else {
            drawJoints(Pattern->HorizontalLines, view, offset, space, sink);
            clipLines(Pattern->VerticalLines, false, view, offset, space, sink, border);
        }
        return;
    }
    clipLines(Pattern->HorizontalLines, true, view, offset, space, sink, border);
    clipLines(Pattern->VerticalLines, false, view, offset, space, sink, border);
}

void CCellFloor::drawJoints(const CPointPtrArray& joints, const CViewTransform& view, const CVector2F& offset,
                            Space space, const LineSink& sink) const
{
    const CVector2F& m = Pattern->Outline.GetMinCorner();
    const CVector2F& M = Pattern->Outline.GetMaxCorner();
    const Corners c = modelCorners();
    // Both stay empty when the whole floor is drawn, and also for a DrawArea outside 0 to 2, where
    // no joint then passes the test below.
    CPointArray2F first;
    CPointArray2F second;
    if (Pattern->DrawArea == 1) {
        first = triangle(c.q1, c.q2, {m.x, M.y});
        second = triangle(c.q3, c.q4, {M.x, m.y});
    } else if (Pattern->DrawArea == 2) {
        first = triangle(c.q7, c.q6, M);
        second = triangle(c.q5, c.q8, m);
    }
    forEachCandidate(joints, offset, [&](const CVector2F& p, const CVector2F& q, int line) {
        if (!IsJointShown(p, q, line))
            return;
        // A joint that crosses a diagonal is left out whole.
        if (Pattern->DrawArea != 0 && !bothInside(first, p, q) && !bothInside(second, p, q))
            return;
        if (space == Space::Model) {
            sink(p, q);
            return;
        }
        CPoint pd;
        CPoint qd;
        view.WorldToDevice(p, pd);
        view.WorldToDevice(q, qd);
        sink(toVector(pd), toVector(qd));
    });
}

void CCellFloor::clipLines(const CPointPtrArray& lines, bool horizontal, const CViewTransform& view,
                           const CVector2F& offset, Space space, const LineSink& sink,
                           BorderPoints* border) const
{
    const int area = Pattern->DrawArea;
    if (area < 0 || area > 2)
        return;
    const Corners model = modelCorners();
    // Needed for model output too, because the half is chosen by device position in either space.
    const Corners device = deviceCorners(model, view);
    const Corners& corners = space == Space::Device ? device : model;
    const bool yDown = space == Space::Device;

    // The corner of each half, by drawing area and line direction.
    const CornerClip firstHalf = area == 1 ? CornerClip{&corners.q1, &corners.q2, horizontal, false}
                                           : CornerClip{&corners.q7, &corners.q6, false, true};
    // p is the left or lower end, q the right or upper one. In area 1 the lower right corner holds
    // the right end of a horizontal line but the lower end of a vertical one, so keepsP depends on
    // the direction. In area 2 the lower left corner holds p whichever way the line runs.
    const CornerClip secondHalf = area == 1 ? CornerClip{&corners.q3, &corners.q4, !horizontal, true}
                                            : CornerClip{&corners.q5, &corners.q8, true, false};

    forEachCandidate(lines, offset, [&](const CVector2F& p, const CVector2F& q, int) {
        CPoint pd;
        CPoint qd;
        view.WorldToDevice(p, pd);
        view.WorldToDevice(q, qd);
        const CVector2F from = space == Space::Device ? toVector(pd) : p;
        const CVector2F to = space == Space::Device ? toVector(qd) : q;
        if (area == 0) {
            sink(from, to);
            return;
        }
        // The view decides the half by where the segment lies on the device.
        bool inFirstHalf;
        // q1 and q7 lie at the same height, so q1.y splits both areas. Device y runs down, so a
        // smaller y is the upper half.
        if (horizontal)
            inFirstHalf = pd.y < device.q1.y;
        else
            inFirstHalf = area == 1 ? qd.x < device.q2.x : qd.x > device.q2.x;
        // Noted before clipping, so a segment that is then dropped still marks its half's border.
        if (border)
            noteBorder(*border, area, inFirstHalf, device);
        clipAtDiagonal(inFirstHalf ? firstHalf : secondHalf, from, to, horizontal, yDown, sink);
    });
}

// The pairs change with the area, and drawBorder must follow them: a–b and c–d in area 1, a–d and
// c–b in area 2. Repeated calls for a half store the same points, since one Draw works with one
// view.
void CCellFloor::noteBorder(BorderPoints& border, int area, bool inFirstHalf, const Corners& device)
{
    if (area == 1 && inFirstHalf) {
        border.a = device.q2;
        border.b = device.q1;
    } else if (area == 1) {
        border.d = device.q3;
        border.c = device.q4;
    } else if (inFirstHalf) {
        border.d = device.q7;
        border.a = device.q6;
    } else {
        border.b = device.q5;
        border.c = device.q8;
    }
}

void CCellFloor::drawBorder(CDC& dc, const BorderPoints& border) const
{
    if (Pattern->DrawBorder == 0)
        return;
    auto line = [&dc](const CVector2F& from, const CVector2F& to) {
        dc.MoveTo(toPoint(from));
        dc.LineTo(toPoint(to));
    };
    if (Pattern->DrawArea == 1) {
        line(border.a, border.b);
        line(border.c, border.d);
    } else if (Pattern->DrawArea == 2) {
        line(border.a, border.d);
        line(border.c, border.b);
    }
}

// Writes both diagonals of the area whether or not a line fell in its corners, unlike drawBorder,
// which depends on the noted points.
void CCellFloor::writeBorderDxf(CDxfWriter& writer, int level) const
{
    if (Pattern->DrawBorder == 0)
        return;
    const Corners c = modelCorners();
    const COLORREF colour = static_cast<COLORREF>(Pattern->LineColor);
    if (Pattern->DrawArea == 1) {
        writer.WriteLine(c.q1, c.q2, level + 1, colour, Pattern->LineType);
        writer.WriteLine(c.q3, c.q4, level + 1, colour, Pattern->LineType);
    } else if (Pattern->DrawArea == 2) {
        writer.WriteLine(c.q6, c.q7, level + 1, colour, Pattern->LineType);
        writer.WriteLine(c.q8, c.q5, level + 1, colour, Pattern->LineType);
    }
}
