/*
 * Turns a room's outline and type name into the cells of a display group. The constructor takes
 * the outline's box once, and normalised then maps model points into the unit square around the
 * box's centre. Build empties the group, adds the polygon, flooring and handles, then the marks
 * and the label, and last gives the group its size and place. The building methods change only the
 * group they are given, not the builder, so Build can be repeated.
 */
#include "CRoomShapeBuilder.h"

#include "CCellCompo.h"
#include "CCellFloor.h"
#include "CCellPoly.h"
#include "CCellPolySelect.h"
#include "CCellText.h"
#include "CDrawContext.h"
#include "CHatchPattern.h"
#include "CPointPtrArray.h"
#include "CPolylist2F.h"
#include "CRoomData.h"
#include "GeometryFunctions.h"

#include <cmath>

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr int kCopyPen = 13;

// Closet hanger strokes: one for every 151.67 mm of rod, 250 mm to each side,
// slanted by 0.3 rad.
constexpr double kStrokesPerMillimetre = 0.006593406593406593;
// The inverse of kStrokesPerMillimetre (1 / 0.0065934 = 151.67). The two must change together, or
// the strokes no longer spread along the whole rod.
constexpr double kStrokeStep = 151.66666666666666;
constexpr double kStrokeHalfLength = 250.0;
constexpr double kStrokeSlant = 0.3;

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (name == candidate)
            return true;
    return false;
}

bool InDegrees(int angle, int from, int to)
{
    return angle >= from && angle <= to;
}

} // namespace

// The outline's points are copied, but the room data is held by reference and must outlive the
// builder.
CRoomShapeBuilder::CRoomShapeBuilder(const CRoomData& data, const CPolylist2F& outline, int angle)
    : m_data(data), m_points(outline.Values()), m_angle(angle)
{
    m_max = outline.maxCorner;
    m_min = outline.minCorner;
    m_size = m_max - m_min;
    m_centre = (m_max + m_min) * 0.5;
}

CVector2F CRoomShapeBuilder::normalised(const CVector2F& p) const
{
    // Corners of the box land on ±0.5. With a box from 0 to 4000, x = 1000 gives (1000 - 2000) /
    // 4000 = -0.25. A box without width or height skips that division, which would otherwise be by
    // zero.
    CVector2F q = p - m_centre;
    if (m_size.x != 0.0)
        q.x /= m_size.x;
    if (m_size.y != 0.0)
        q.y /= m_size.y;
    return q;
}

void CRoomShapeBuilder::Build(CCellCompo& group, const std::string& labelText) const
{
    group.RemoveAll();
    addRoomCells(group);
    addMarks(group);
    addLabel(group, labelText);
    // The normalised cells carry no real dimensions, so these two calls are what puts them at plan
    // scale and position.
    group.SetSize(m_size, 1);
    group.SetOrigin(m_centre);
}

COLORREF CRoomShapeBuilder::polygonPenColor() const
{
    if (IsOneOf(m_data.Name, {"出窓", "土地"}))
        return kBlack;
    if (m_data.Name == "ポーチ")
        return CDrawContext::Current().m_clrWallColor;
    // The pen matches the fill here, so the edge of an ordinary room does not stand out.
    return m_data.RoomColor;
}

void CRoomShapeBuilder::addRoomCells(CCellCompo& group) const
{
    auto polygon = std::make_unique<CCellPoly>();
    polygon->Brush = MakeSolidBrush(m_data.RoomColor);
    polygon->Pen = MakePen(PS_SOLID, 1, polygonPenColor());
    polygon->Fill = true;
    polygon->Rop = kCopyPen;
    polygon->Solid = m_data.Name == "ＲＣ躯体";
    auto floor = std::make_unique<CCellFloor>();
    const int count = static_cast<int>(m_points.size());
    polygon->Points.Reserve(count);
    for (const CVector2F& p : m_points) {
        // The flooring takes the point in model coordinates while the polygon takes it normalised.
        // Mixing the two up would draw one of them at the wrong scale.
        floor->Pattern->Outline.AddPoint(p.x, p.y);
        polygon->Points.Add(normalised(p));
    }
    // Only the flooring drops points on straight edges; the polygon and the handles keep every
    // outline point.
    floor->RemoveCollinearPoints();
    CHatchPattern& pattern = *floor->Pattern;
    // The settings are carried over one by one, which leaves the outline just gathered in the
    // pattern in place.
    const CHatchPattern& settings = m_data.Pattern;
    pattern.SetVertical(settings.Vertical);
    pattern.SetKind(settings.Kind);
    pattern.SetLineWidth(settings.LineWidth);
    pattern.SetLineType(settings.LineType);
    pattern.SetLineColor(settings.LineColor);
    pattern.SetPitchY(settings.PitchY);
    pattern.SetPitchX(settings.PitchX);
    pattern.SetShown(settings.Shown);
    pattern.SetDrawArea(settings.DrawArea);
    pattern.SetDrawWidth(settings.DrawWidth);
    pattern.SetDrawBorder(settings.DrawBorder);
    floor->ApplyLineStyle();
    group.AddChild(std::move(polygon));
    group.AddChild(std::move(floor));
    if (group.KeepsSelectionHandles())
        group.AddChild(makeHandles());
}

std::unique_ptr<CCellPolySelect> CRoomShapeBuilder::makeHandles() const
{
    auto handles = std::make_unique<CCellPolySelect>();
    handles->Points.Reserve(static_cast<int>(m_points.size()));
    for (const CVector2F& p : m_points)
        handles->Points.Add(normalised(p));
    return handles;
}

void CRoomShapeBuilder::addLabel(CCellCompo& group, const std::string& text) const
{
    if (text.empty())
        return;
    auto label = std::make_unique<CCellText>();
    m_data.GetLabelFont(label->Font);
    // A label is drawn on the plan's own background, whatever the room's fill.
    label->Font.BackColor = CDrawContext::Current().m_clrPlanBack;
    label->SetText(text);
    label->SetOriginXY(m_data.LabelOffsetX, m_data.LabelOffsetY);
    group.AddChild(std::move(label));
}

// --- marks --------------------------------------------------------------------

bool CRoomShapeBuilder::isRectangle() const
{
    CPointPtrArray corners;
    corners.Reserve(static_cast<int>(m_points.size()));
    for (const CVector2F& p : m_points)
        corners.Add(p);
    // A longer outline may still be a rectangle with extra points along its sides: five points,
    // one of them in the middle of a side, reduce to four. An outline of four points is tested as
    // it stands.
    if (corners.GetSize() != 4)
        corners.RemoveCollinear();
    return corners.GetSize() == 4 && corners.IsRectilinear();
}

void CRoomShapeBuilder::addMarks(CCellCompo& group) const
{
    if (!isRectangle())
        return;
    const std::string& name = m_data.Name;
    // The names are compared exactly, so half-width and full-width spellings count as different
    // types. A name in none of these lists gets no mark.
    if (name == "ｸﾛｰｾﾞｯﾄ")
        addClosetRod(group);
    if (IsOneOf(name, {"ＭＢ", "押入", "収納", "ロフト"}) && m_data.RoomXOnOff == 1)
        addCross(group);
    if (IsOneOf(name, {"ＰＳ", "土地", "ポーチ"})) {
        // ＰＳ gets either the cross or the frame, never both; the other two names take the frame
        // whatever RoomXOnOff says.
        if (name == "ＰＳ" && m_data.RoomXOnOff == 1)
            addCross(group);
        else
            addFrame(group);
    }
}

bool CRoomShapeBuilder::closetRodIsHorizontal() const
{
    // The rod follows the longer side. Within about 0.1 % of a square the sides cannot decide, so
    // the angle does: at 0 degrees the rod is horizontal, at 90 or 270 vertical.
    const double ratio = m_size.x / m_size.y;
    if (ratio > 1.001)
        return true;
    const bool turnedQuarter = InDegrees(m_angle, 46, 134) || InDegrees(m_angle, 226, 314);
    return ratio >= 0.999 && !turnedQuarter;
}

void CRoomShapeBuilder::addClosetRod(CCellCompo& group) const
{
    CVector2F from, to;
    if (closetRodIsHorizontal()) {
        from = CVector2F(m_min.x, m_centre.y);
        to = CVector2F(m_max.x, m_centre.y);
    } else {
        from = CVector2F(m_centre.x, m_min.y);
        to = CVector2F(m_centre.x, m_max.y);
    }
    const int shown = m_data.ClosetOnOff;
    // A hidden rod is still added to the group, with its strokes, and only its visibility is off.
    addLine(group, from, to, kBlack)->Visible = shown;
    const double theta = GetDirectionAngle(from, to);
    const CVector2F along(std::cos(theta), std::sin(theta));
    // The count is cut to a whole number and the loop starts at 1, so neither end of the rod gets
    // a stroke. A 1000 mm rod gives 6.59, cut to 6, and five strokes from 151.67 to 758.33 mm; a
    // 300 mm rod gives 1 and no stroke.
    const int strokes = static_cast<int>((to - from).Length() * kStrokesPerMillimetre);
    // The two angles lie half a turn apart, so each stroke is straight and centred on the rod. For
    // theta 0 the ends are about (73.9, -238.8) and (-73.9, 238.8) from the rod point.
    const double w0 = theta + M_PI / 2.0 - kStrokeSlant;
    const double w1 = theta - M_PI / 2.0 - kStrokeSlant;
    const CVector2F side0(kStrokeHalfLength * std::cos(w0), -kStrokeHalfLength * std::sin(w0));
    const CVector2F side1(kStrokeHalfLength * std::cos(w1), -kStrokeHalfLength * std::sin(w1));
    for (int i = 1; i < strokes; ++i) {
        const CVector2F p = from + along * (i * kStrokeStep);
        addLine(group, p + side0, p + side1, kBlack)->Visible = shown;
    }
}

void CRoomShapeBuilder::addCross(CCellCompo& group) const
{
    addLine(group, CVector2F(m_min.x, m_max.y), CVector2F(m_max.x, m_min.y), kBlack);
    addLine(group, m_max, m_min, kBlack);
}

void CRoomShapeBuilder::addFrame(CCellCompo& group) const
{
    const COLORREF wall = CDrawContext::Current().m_clrWallColor;
    const CVector2F topLeft(m_min.x, m_max.y);
    const CVector2F bottomRight(m_max.x, m_min.y);
    addLine(group, topLeft, m_max, wall);
    addLine(group, m_max, bottomRight, wall);
    addLine(group, bottomRight, m_min, wall);
    addLine(group, m_min, topLeft, wall);
}

CCellPoly* CRoomShapeBuilder::addLine(CCellCompo& group, const CVector2F& from, const CVector2F& to,
                                      COLORREF pen) const
{
    auto line = std::make_unique<CCellPoly>();
    line->Points.Add(normalised(from));
    line->Points.Add(normalised(to));
    line->Close = false;
    line->Fill = false;
    line->Pen = MakePen(PS_SOLID, 1, pen);
    line->Brush = MakeSolidBrush(m_data.RoomColor);
    line->Rop = kCopyPen;
    // The group owns the line; the returned pointer lets the caller set visibility and is valid
    // only while the group keeps the cell.
    return static_cast<CCellPoly*>(group.AddChild(std::move(line)));
}
