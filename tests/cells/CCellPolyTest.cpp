/*
 * Checks how polygons, arcs and selection handles turn their points into drawing calls, DXF
 * entities and extents. Points are fractions of the cell's size, placed by its origin and the
 * offset passed in; PixelView then flips y for the device. Drawing goes to a recording context
 * whose calls are compared, while DXF output is written and read back as entities. Brush choice
 * depends on the view, the pass number and flags that some tests set on the shared CDrawContext
 * before drawing.
 */
#include "CCellPoly.h"
#include "CCellArc.h"
#include "CCellPolySelect.h"
#include "CRecordingDC.h"
#include "CellTestSupport.h"

#include <cmath>

namespace {

using CCellPolyTest = CellTest;
using CCellArcTest = CellTest;
using CCellPolySelectTest = CellTest;

CCellPoly polygon(std::initializer_list<CVector2F> points)
{
    CCellPoly cell;
    for (const CVector2F& p : points)
        cell.Points.Add(p);
    return cell;
}

// At a height of y the sides of this triangle, scaled to 100 by 100, stand at x = y / 2 and x =
// 100 - y / 2, which the DXF test relies on.
CCellPoly filledTriangle()
{
    CCellPoly cell = polygon({{0.0, 0.0}, {1.0, 0.0}, {0.5, 1.0}});
    cell.Fill = true;
    cell.Brush = MakeSolidBrush(0x00FFFF);
    return cell;
}

// Returns the brush that was selected when the cell's one Polygon call was made. With no such call
// it records a failure and returns a zeroed brush instead of indexing an empty list.
LOGBRUSH polygonBrush(CCellPoly& cell, const CViewTransform& view, int pass)
{
    CRecordingDC dc;
    cell.Draw(dc, view, {0, 0}, pass);
    auto calls = dc.CallsNamed("Polygon");
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? LOGBRUSH{} : calls[0].state.brush;
}

CViewTransform monochromeView()
{
    CViewTransform view = PixelView();
    view.ColourSwitch = 1;
    return view;
}

TEST_F(CCellPolyTest, ClosingEdgeOnlyForMoreThanTwoPoints)
{
    CCellPoly two = polygon({{0.0, 0.0}, {10.0, 0.0}});
    CRecordingDC dc;
    two.Draw(dc, PixelView(), {0, 0}, 0);
    EXPECT_EQ(dc.Count("Polyline"), 1u);
    EXPECT_EQ(dc.Count("LineTo"), 0u);

    CCellPoly three = polygon({{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}});
    dc.Clear();
    three.Draw(dc, PixelView(), {0, 0}, 0);
    // The closing edge is a separate line from the last point back to the first; y = 10 appears as
    // -10 on the device.
    EXPECT_EQ(dc.CallsNamed("LineTo").at(0).points, (std::vector<CPoint>{{0, -10}, {0, 0}}));
    three.Close = false;
    dc.Clear();
    three.Draw(dc, PixelView(), {0, 0}, 0);
    EXPECT_EQ(dc.Count("LineTo"), 0u);
}

TEST_F(CCellPolyTest, FillDrawsAClosedPolygonEvenWithoutClose)
{
    CCellPoly cell = filledTriangle();
    cell.Close = false;
    cell.SetSizeXY(100, 100, 0);
    CRecordingDC dc;
    cell.Draw(dc, PixelView(), {10, 0}, 0);
    // Width 100 and offset 10 place x = 0, 1 and 0.5 at 10, 110 and 60.
    EXPECT_EQ(dc.CallsNamed("Polygon").at(0).points, (std::vector<CPoint>{{10, 0}, {110, 0}, {60, -100}}));
    EXPECT_EQ(dc.Count("Polyline"), 0u);
}

TEST_F(CCellPolyTest, MonochromeFills)
{
    CViewTransform view = monochromeView();
    CCellPoly plain = filledTriangle();
    // In monochrome a plain fill is white in pass 0 and hollow in pass 1, while a solid one is
    // black in both.
    EXPECT_EQ(polygonBrush(plain, view, 0), MakeSolidBrush(0xFFFFFF));
    EXPECT_EQ(polygonBrush(plain, view, 1).lbStyle, BS_HOLLOW);
    CCellPoly solid = filledTriangle();
    solid.Solid = true;
    EXPECT_EQ(polygonBrush(solid, view, 0), MakeSolidBrush(0x000000));
    EXPECT_EQ(polygonBrush(solid, view, 1), MakeSolidBrush(0x000000));
}

TEST_F(CCellPolyTest, MonochromeCompassFillFollowsBrightness)
{
    CDrawContext::Current().m_bCompassDraw = true;
    struct Case {
        COLORREF colour;
        COLORREF expected;
    };
    // Red is the low byte of a COLORREF, so the first colour is yellow, bright enough for white,
    // and the second is pure red, which counts as dark. Pass 1 is used because a plain fill would
    // be hollow there.
    for (const Case& c : {Case{0x00FFFF, 0xFFFFFF}, Case{0x0000FF, 0x000000}}) {
        CCellPoly cell = filledTriangle();
        cell.Brush = MakeSolidBrush(c.colour);
        EXPECT_EQ(polygonBrush(cell, monochromeView(), 1), MakeSolidBrush(c.expected))
            << std::hex << c.colour;
    }
}

TEST_F(CCellPolyTest, StructureColourTakesTheWallColourOrShade)
{
    CDrawContext& context = CDrawContext::Current();
    context.m_bStructureColor = true;
    context.m_clrWallColor = 0x203040;
    context.m_nWallBlack = 1;
    CCellPoly cell = filledTriangle();
    // In a colour view the wall colour replaces the cell's own brush colour.
    EXPECT_EQ(polygonBrush(cell, PixelView(), 1), MakeSolidBrush(0x203040));
    EXPECT_EQ(polygonBrush(cell, monochromeView(), 0), MakeSolidBrush(0x808080));
    EXPECT_EQ(polygonBrush(cell, monochromeView(), 1).lbStyle, BS_HOLLOW);
    // Solid again makes pass 1 filled, now with the wall's grey instead of black.
    cell.Solid = true;
    EXPECT_EQ(polygonBrush(cell, monochromeView(), 1), MakeSolidBrush(0x808080));
}

TEST_F(CCellPolyTest, BackgroundPictureShowsThroughAHatch)
{
    CViewTransform view = PixelView();
    view.PictureShown = 1;
    CCellPoly cell = filledTriangle();
    // Only pass 0 changes to the hatch, and it keeps the cell's colour.
    EXPECT_EQ(polygonBrush(cell, view, 0), MakeHatchBrush(HS_DIAGCROSS, 0x00FFFF));
    EXPECT_EQ(polygonBrush(cell, view, 1), MakeSolidBrush(0x00FFFF));
}

TEST_F(CCellPolyTest, DxfEdgesAndSolidFillLines)
{
    CCellPoly triangle = filledTriangle();
    triangle.SetSizeXY(100, 100, 0);
    triangle.Solid = true;
    auto entities = WriteAndReadDxf([&](CDxfWriter& writer) {
        triangle.WriteDxf(writer, PixelView(), {0, 0}, 0);
    });
    // Without this check the loop below could pass without seeing a single fill line.
    ASSERT_GT(entities.size(), 3u);
    // Three edges, then fill lines 4 mm apart from the lowest y, each between the two sides.
    for (size_t i = 3; i < entities.size(); ++i) {
        const DxfEntity& line = entities[i];
        double y = line.y1;
        EXPECT_EQ(line.y2, y);
        // The remainder is near 0 only for a y at or just above a multiple of 4; one just below
        // would give nearly 4 and fail.
        EXPECT_NEAR(std::fmod(y, 4.0), 0.0, 1e-9);
        EXPECT_NEAR(std::min(line.x1, line.x2), y / 2, 1e-6) << y;
        EXPECT_NEAR(std::max(line.x1, line.x2), 100 - y / 2, 1e-6) << y;
    }
    // The multiples of 4 from 4 to 96 make 24 lines. Lines at the base or the apex are allowed but
    // not required.
    EXPECT_GE(entities.size(), 3u + 24u);

    // Three points without the closing edge leave two lines.
    CCellPoly open = polygon({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}});
    open.Close = false;
    EXPECT_EQ(WriteAndReadDxf([&](CDxfWriter& writer) {
                  open.WriteDxf(writer, PixelView(), {0, 0}, 2);
              }).size(),
              2u);
}

TEST_F(CCellPolyTest, ExtentsTakeInEveryPlacedPoint)
{
    CCellPoly cell = polygon({{-0.5, -0.5}, {0.5, 0.5}});
    cell.SetSizeXY(10, 20, 0);
    cell.SetOriginXY(100, 0);
    // Both corners start beyond any real value on the wrong side, so the first point replaces
    // them. Here x is 100 plus or minus 5, and y is the offset 5 plus or minus 10.
    CVector2F min(1e9, 1e9), max(-1e9, -1e9);
    cell.ExtendExtents(min, max, PixelView(), {0, 5}, 0);
    EXPECT_EQ(min, CVector2F(95, -5));
    EXPECT_EQ(max, CVector2F(105, 15));
    cell.Visible = 0;
    CVector2F untouched(1e9, 1e9);
    cell.ExtendExtents(untouched, max, PixelView(), {0, 5}, 0);
    EXPECT_EQ(untouched, CVector2F(1e9, 1e9));
}

TEST_F(CCellArcTest, EqualAnglesGiveAFullCircle)
{
    // The circle is walked in 64 steps of 5.625 degrees. From 0 the steps land on all four axis
    // directions; from 30 the nearest points miss them by 1.875 degrees, so the box comes out
    // slightly smaller than the circle.
    for (double angle : {0.0, 30.0}) {
        CCellArc arc;
        arc.SetOriginXY(10, 20);
        arc.SetSizeXY(200, 200, 0);
        arc.SetAngles(angle, angle, nullptr, nullptr);
        ASSERT_EQ(arc.Points.GetSize(), CCellArc::kPointCount);
        const CVector2F& first = *arc.Points.GetAt(0);
        const CVector2F& last = *arc.Points.GetAt(CCellArc::kPointCount - 1);
        EXPECT_NEAR(first.x, last.x, 1e-9);
        EXPECT_NEAR(first.y, last.y, 1e-9);
        // The 65 points need not touch the circle's box: the size and origin
        // keep their values up to the gap, at most 1 - cos(2.8125 degrees).
        EXPECT_NEAR(arc.GetSize().x, 200, 0.25);
        EXPECT_NEAR(arc.GetOrigin().x, 10, 0.25);
        EXPECT_NEAR(arc.GetOrigin().y, 20, 0.25);
    }
}

TEST_F(CCellArcTest, StartAfterEndSweepsCounterClockwiseThroughZero)
{
    CCellArc arc;
    // The sweep runs 270 degrees, from 90 up through 180 and 270 to 360, so the middle point,
    // number 32, lies at 90 + 135 = 225 degrees.
    arc.SetAngles(90, 0, nullptr, nullptr);
    ASSERT_EQ(arc.Points.GetSize(), CCellArc::kPointCount);
    // The points are stretched over the unit box, so positions hold to a small gap.
    EXPECT_NEAR(arc.Points.GetAt(0)->x, 0.0, 1e-3);
    EXPECT_NEAR(arc.Points.GetAt(0)->y, 0.5, 1e-3);
    EXPECT_LT(arc.Points.GetAt(1)->x, arc.Points.GetAt(0)->x); // moving left from the top: counter-clockwise
    EXPECT_NEAR(arc.Points.GetAt(64)->x, 0.5, 1e-3);
    EXPECT_NEAR(arc.Points.GetAt(64)->y, 0.0, 1e-3);
    EXPECT_NEAR(arc.Points.GetAt(32)->x, -0.5 * std::cos(M_PI / 4), 1e-3); // 225 degrees
    EXPECT_NEAR(arc.Points.GetAt(32)->y, -0.5 * std::sin(M_PI / 4), 1e-3);
}

TEST_F(CCellArcTest, QuarterArcBoxBecomesTheCellBox)
{
    CCellArc arc;
    arc.SetOriginXY(1000, 1000);
    arc.SetSizeXY(600, 600, 0);
    CVector2F min, max;
    // The circle has radius 300 around (1000, 1000), and its first quarter covers 1000 to 1300
    // both ways. The cell therefore shrinks to 300 with its centre at 1150, while min and max
    // report the quarter in fractions of the old box, 0 to 0.5.
    arc.SetAngles(0, 90, &min, &max);
    EXPECT_NEAR(arc.GetSize().x, 300, 1e-9);
    EXPECT_NEAR(arc.GetSize().y, 300, 1e-9);
    EXPECT_NEAR(arc.GetOrigin().x, 1150, 1e-9);
    EXPECT_NEAR(arc.GetOrigin().y, 1150, 1e-9);
    EXPECT_NEAR(min.x, 0, 1e-9);
    EXPECT_NEAR(min.y, 0, 1e-9);
    EXPECT_NEAR(max.x, 0.5, 1e-9);
    EXPECT_NEAR(max.y, 0.5, 1e-9);
    // The points must be rescaled to fill the new, smaller box. The starting limits lie outside
    // the unit box, so the first point replaces them.
    double lowX = 1, highX = -1, lowY = 1, highY = -1;
    for (const CVector2F& p : arc.Points.Values()) {
        lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y), highY = std::max(highY, p.y);
    }
    EXPECT_NEAR(lowX, -0.5, 1e-9);
    EXPECT_NEAR(highX, 0.5, 1e-9);
    EXPECT_NEAR(lowY, -0.5, 1e-9);
    EXPECT_NEAR(highY, 0.5, 1e-9);
}

TEST_F(CCellArcTest, AnglesThatAreNotNumbersLeaveTheCell)
{
    CCellArc arc;
    // This valid full circle is the state that the two refused calls below must leave as it is.
    arc.SetAngles(0, 360, nullptr, nullptr);
    arc.SetAngles(NAN, 90, nullptr, nullptr);
    arc.SetAngles(0, INFINITY, nullptr, nullptr);
    EXPECT_EQ(arc.Points.GetSize(), CCellArc::kPointCount);
    EXPECT_NEAR(arc.GetSize().x, 1, 1e-9);
}

TEST_F(CCellPolySelectTest, HandlesAreEightPixelSquaresWithAFrame)
{
    CCellPolySelect handles;
    EXPECT_EQ(handles.Visible, 0);
    EXPECT_FALSE(handles.IsSelectionShown());
    handles.ShowSelection(true);
    EXPECT_TRUE(handles.IsSelectionShown());
    handles.HandleColor = 0xFFFF00;
    handles.Points.Add(CVector2F(0.5, 0.0));
    handles.SetSizeXY(200, 200, 0);
    handles.SetRotation(90); // handles are never turned
    CRecordingDC dc;
    handles.Draw(dc, PixelView(), {0, -100}, 0);
    auto fill = dc.CallsNamed("FillSolidRect").at(0);
    // The point lands at x = 0.5 * 200 = 100, and the offset of -100 puts y at device 100, so the
    // square reaches 4 pixels each way. A turn by 90 degrees would have moved it away from x =
    // 100.
    EXPECT_EQ(fill.args, (std::vector<long long>{96, 96, 104, 104, 0xFFFF00}));
    auto frame = dc.CallsNamed("FrameRect").at(0);
    // The black frame lies one pixel inside the filled square.
    EXPECT_EQ(frame.args, (std::vector<long long>{97, 97, 103, 103, BS_SOLID, 0, 0}));

    dc.Clear();
    handles.Draw(dc, monochromeView(), {0, -100}, 0);
    EXPECT_EQ(dc.Count("FillSolidRect"), 1u);
    // Monochrome keeps the filled square and drops the frame.
    EXPECT_EQ(dc.Count("FrameRect"), 0u);
}

TEST_F(CCellPolySelectTest, AHandleBeyondAnyDeviceIsLeftUndrawn)
{
    CCellPolySelect handles;
    handles.ShowSelection(true);
    handles.Points.Add(CVector2F(1.0, 0.0)); // a damaged element's far vertex
    handles.Points.Add(CVector2F(0.0, 0.0));
    // The first point now lies at x = 1e300, which fits no integer device coordinate. The second
    // is still drawn, so one unusable handle does not end the loop.
    handles.SetSizeXY(1e300, 1, 0);
    CRecordingDC dc;
    handles.Draw(dc, PixelView(), {0, 0}, 0);
    EXPECT_EQ(dc.Count("FillSolidRect"), 1u);
}

TEST_F(CCellPolySelectTest, HandlesNeverReachDxfOrExtents)
{
    CCellPolySelect handles;
    // The selection is shown on purpose: even then the handles must add nothing to extents or DXF.
    handles.ShowSelection(true);
    handles.Points.Add(CVector2F(0, 0));
    CVector2F min(1e9, 1e9), max(-1e9, -1e9);
    handles.ExtendExtents(min, max, PixelView(), {0, 0}, 0);
    EXPECT_EQ(min, CVector2F(1e9, 1e9));
    EXPECT_TRUE(WriteAndReadDxf([&](CDxfWriter& writer) {
                    handles.WriteDxf(writer, PixelView(), {0, 0}, 0);
                }).empty());
    std::unique_ptr<CCell> copy = handles.Clone();
    // Clone returns a CCell pointer, so the runtime class is checked before the cast below reads
    // HandleColor.
    EXPECT_TRUE(copy->IsKindOf(KV_RUNTIME_CLASS(CCellPolySelect)));
    EXPECT_EQ(static_cast<CCellPolySelect&>(*copy).HandleColor, handles.HandleColor);
}

} // namespace

namespace {

TEST_F(CCellPolyTest, SolidPolygonTooTallForFillLinesWritesOnlyItsEdges)
{
    // At 4 mm spacing a height of 1e12 would mean 2.5e11 fill lines, and for 1e300 the count
    // exceeds any built-in integer type. The three edges must still be written.
    for (double height : {1e12, 1e300}) {
        CCellPoly tall = filledTriangle();
        tall.Solid = true;
        tall.SetSizeXY(100, height, 0);
        EXPECT_EQ(WriteAndReadDxf([&](CDxfWriter& writer) {
                      tall.WriteDxf(writer, PixelView(), {0, 0}, 0);
                  }).size(),
                  3u)
            << height;
    }
}

} // namespace
