/*
 * Draws lines, ellipses, arcs and walls into a recording device and compares the calls, their
 * coordinates and the device state at each call with values worked out by hand. A cell is set up,
 * drawn through a pixel view that negates y, and its one expected call is fetched with onlyCall.
 * DXF output is checked by another path: it is written, parsed again and compared as entities.
 * Extents are checked by widening a box that starts inside out. The colour tests also set the
 * current drawing context, which cells consult besides the view and their own pen and brush.
 */
#include "CCellPrim.h"
#include "CCellWall.h"
#include "CRecordingDC.h"
#include "CellTestSupport.h"

#include <algorithm>
#include <cmath>

namespace {

using CCellPrimTest = CellTest;
using CCellWallTest = CellTest;

// Returns an empty call when none was recorded, so the caller's comparison fails instead of
// indexing past the end. EXPECT is used because a gtest ASSERT cannot stand in a function that
// returns a value.
CRecordedCall onlyCall(const CRecordingDC& dc, const std::string& name)
{
    auto calls = dc.CallsNamed(name);
    EXPECT_EQ(calls.size(), 1u) << name;
    return calls.empty() ? CRecordedCall{} : calls[0];
}

TEST_F(CCellPrimTest, LineRunsAlongTheDiagonalOfItsStart)
{
    struct Case {
        int start;
        CPoint from, to;
    };
    // Device y is minus world y in the pixel view.
    for (const Case& c : {Case{0, {0, 0}, {100, -100}}, Case{1, {100, 0}, {0, -100}}}) {
        CCellPrim line;
        // The origin is the centre of the box, so this one spans 0 to 100 on both axes. Start 1
        // then runs from world (100, 0) to (0, 100).
        line.SetOriginXY(50, 50);
        line.SetSizeXY(100, 100, 0);
        line.SetStart(c.start);
        CRecordingDC dc;
        line.Draw(dc, PixelView(), {0, 0}, 0);
        EXPECT_EQ(onlyCall(dc, "LineTo").points, (std::vector<CPoint>{c.from, c.to})) << "start " << c.start;
    }
}

TEST_F(CCellPrimTest, StartFromPointsPutsTheFirstEndOnA)
{
    struct Case {
        CVector2F a, b;
        int start;
    };
    // The first four cases are the diagonals, numbered by the corner that a lies on. The last four
    // are flat on one axis, where the equal coordinate counts as the lower side: (5, 10) to (5, 0)
    // gives 3, not 2, and (10, 5) to (0, 5) gives 1.
    for (const Case& c : {Case{{0, 0}, {10, 10}, 0}, Case{{10, 0}, {0, 10}, 1}, Case{{10, 10}, {0, 0}, 2},
                          Case{{0, 10}, {10, 0}, 3}, Case{{5, 0}, {5, 10}, 0}, Case{{5, 10}, {5, 0}, 3},
                          Case{{0, 5}, {10, 5}, 0}, Case{{10, 5}, {0, 5}, 1}}) {
        CCellPrim line;
        EXPECT_EQ(line.SetStartFromPoints(c.a, c.b), c.start);
        line.SetOrigin((c.a + c.b) / 2.0);
        // The size is taken without sign, so only the start value set above still tells which end
        // is a.
        line.SetSizeXY(std::abs(c.b.x - c.a.x), std::abs(c.b.y - c.a.y), 0);
        // The box starts inside out, so the first point that is added replaces both limits.
        CVector2F min(1e9, 1e9), max(-1e9, -1e9);
        line.ExtendExtents(min, max, PixelView(), {0, 0}, 0);
        EXPECT_EQ(min, CVector2F(std::min(c.a.x, c.b.x), std::min(c.a.y, c.b.y)));
        CRecordingDC dc;
        line.Draw(dc, PixelView(), {0, 0}, 0);
        EXPECT_EQ(onlyCall(dc, "MoveTo").args, (std::vector<long long>{(long long)c.a.x, (long long)-c.a.y}));
    }
}

// Figures of a damaged drawing whose device points saturate at the ends of int
// are not drawn: their box arithmetic would overflow.
TEST_F(CCellPrimTest, FiguresBeyondAnyDeviceAreNotDrawn)
{
    for (int type : {CCellPrim::kLine, CCellPrim::kEllipse, CCellPrim::kArc}) {
        SCOPED_TRACE(type);
        CCellPrim prim;
        prim.SetType(type);
        // The x of -1e13 lies far outside a 32-bit int, which is what makes the device point
        // saturate.
        prim.SetOriginXY(-1e13, 0);
        prim.SetSizeXY(100, 100, 0);
        CRecordingDC dc;
        prim.Draw(dc, PixelView(), {0, 0}, 0);
        EXPECT_EQ(dc.Count("Ellipse") + dc.Count("Arc") + dc.Count("LineTo"), 0u);
    }
}

TEST_F(CCellPrimTest, EllipseIsNeverTurned)
{
    auto ellipseRect = [](double rotation) {
        CCellPrim ellipse;
        ellipse.SetType(CCellPrim::kEllipse);
        ellipse.SetOriginXY(100, 0);
        ellipse.SetSizeXY(40, 20, 0);
        ellipse.SetRotation(rotation);
        CRecordingDC dc;
        ellipse.Draw(dc, PixelView(), {0, 0}, 0);
        return onlyCall(dc, "Ellipse").args;
    };
    // A rotation of 45 would carry a centre at (100, 0) elsewhere, so equal boxes show that
    // neither the ellipse nor its centre turns.
    EXPECT_EQ(ellipseRect(45), ellipseRect(0));
    // Half the size on each side of the centre: 100 - 20, 0 - 10, 100 + 20, 0 + 10.
    EXPECT_EQ(ellipseRect(0), (std::vector<long long>{80, -10, 120, 10}));
}

TEST_F(CCellPrimTest, ArcIsCentredOnTheThirdCorner)
{
    CCellPrim arc;
    arc.SetType(CCellPrim::kArc);
    arc.SetSizeXY(100, 60, 0);
    CRecordingDC dc;
    // The box is as large as the cell but centred on s, which is (-50, -30) on the device: -50 ±
    // 50 gives -100 and 0, -30 ± 30 gives -60 and 0. The last four arguments are the start point q
    // and the end point r with y negated; for Arc they only set directions and need not lie on the
    // curve.
    arc.Draw(dc, PixelView(), {0, 0}, 0);
    // start 0: q (-50, -30), r (50, 30), s (-50, 30) in the world.
    EXPECT_EQ(onlyCall(dc, "Arc").args, (std::vector<long long>{-100, -60, 0, 0, -50, 30, 50, -30}));
}

TEST_F(CCellPrimTest, UnknownTypeDrawsAndWritesNothing)
{
    CCellPrim odd;
    odd.SetType(5);
    CRecordingDC dc;
    odd.Draw(dc, PixelView(), {0, 0}, 0);
    EXPECT_EQ(dc.Count("LineTo") + dc.Count("Ellipse") + dc.Count("Arc"), 0u);
}

TEST_F(CCellPrimTest, ColourInputsChoosePenAndBrush)
{
    // Wall colour and shade come from the drawing context, not from the cell. Shade setting 1
    // gives 0x808080 here; setting 2 gives 0xC0C0C0 in the wall test below.
    CDrawContext::Current().m_clrWallColor = 0x0000AA;
    CDrawContext::Current().m_nWallBlack = 1;
    struct Case {
        int monochrome;
        bool structure;
        int pass;
        COLORREF pen;
        LOGBRUSH brush;
    };
    const LOGBRUSH cellBrush{BS_HATCHED, 0x00BB00, HS_CROSS};
    // Monochrome goes before everything else: the pen takes the shade for structure and black
    // otherwise, and the fill is kept at pass 0 but hollow at passes 1 and -1. In colour,
    // structure takes the wall colour for pen and brush, and other cells keep their own.
    for (const Case& c :
         {Case{1, true, 0, 0x808080, MakeSolidBrush(0x808080)}, Case{1, true, 1, 0x808080, MakeHollowBrush()},
          Case{1, false, 0, 0x000000, MakeSolidBrush(0xFFFFFF)},
          Case{1, false, -1, 0x000000, MakeHollowBrush()},
          Case{0, true, 0, 0x0000AA, MakeSolidBrush(0x0000AA)}, Case{0, false, 0, 0x123456, cellBrush}}) {
        CDrawContext::Current().m_bStructureColor = c.structure;
        CCellPrim ellipse;
        ellipse.SetType(CCellPrim::kEllipse);
        ellipse.Pen = MakePen(PS_DASH, 1, 0x123456);
        ellipse.Brush = cellBrush;
        CViewTransform view = PixelView();
        view.ColourSwitch = c.monochrome;
        CRecordingDC dc;
        ellipse.Draw(dc, view, {0, 0}, c.pass);
        CDCState state = onlyCall(dc, "Ellipse").state;
        // Only the pen's colour is replaced; the dash style and the width stay those of the cell.
        EXPECT_EQ(state.pen, MakePen(PS_DASH, 1, c.pen));
        EXPECT_EQ(state.brush, c.brush);
        EXPECT_EQ(state.bkMode, TRANSPARENT);
        // The device gets its state back afterwards.
        EXPECT_EQ(dc.GetState().pen, CDCState().pen);
        EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    }
}

TEST_F(CCellPrimTest, PrintingScalesSolidPensWiderThanOne)
{
    struct Case {
        int width;
        unsigned style;
        int printing, embed;
        int expected;
    };
    // With a factor of 4, printing turns a solid width 2 into 8 but leaves width 1 and the dotted
    // pen alone. Embedding without printing widens even width 1. When both are set, the printing
    // result of 8 holds.
    for (const Case& c :
         {Case{1, PS_SOLID, 1, 0, 1}, Case{2, PS_SOLID, 1, 0, 8}, Case{2, PS_DOT, 1, 0, 2},
          Case{1, PS_SOLID, 0, 1, 12}, Case{2, PS_SOLID, 1, 1, 8}, Case{2, PS_SOLID, 0, 0, 2}}) {
        CCellPrim line;
        line.Pen = MakePen(c.style, c.width, 0);
        CViewTransform view = PixelView();
        view.Printing = c.printing;
        view.PenFactor = 4;
        view.EmbedDrawing = c.embed;
        CRecordingDC dc;
        line.Draw(dc, view, {0, 0}, 0);
        EXPECT_EQ(onlyCall(dc, "LineTo").state.pen.lopnWidth.x, c.expected);
    }
}

TEST_F(CCellPrimTest, LineWritesOneDxfLineOnTheLevelAfter)
{
    CCellPrim line;
    line.SetOriginXY(50, 50);
    line.SetSizeXY(100, 100, 0);
    CCellPrim ellipse;
    ellipse.SetType(CCellPrim::kEllipse);
    // The level passed in is one below the layer name, so level 1 lands on layer "2". The ellipse
    // adds no entity, which is why just one is expected.
    auto entities = WriteAndReadDxf([&](CDxfWriter& writer) {
        line.WriteDxf(writer, PixelView(), {0, 0}, 1);
        ellipse.WriteDxf(writer, PixelView(), {0, 0}, 0);
    });
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0].layer, "2");
    EXPECT_EQ(entities[0].x2, 100);
    // DXF keeps world coordinates, so y is +100 here although the device would get -100.
    EXPECT_EQ(entities[0].y2, 100);
}

// A wall's origin is the start of its centre line and its size is the vector to the end, unlike
// the centred box of a primitive. This one runs from (0, 0) to (1000, 0), reaches 50 to the side
// of negative y and 100 to the other, and is 10 longer at both ends.
CCellWall exampleWall()
{
    CCellWall wall;
    wall.SetSizeXY(1000, 0, 0);
    wall.SetThickness(50, 100);
    wall.SetExtension(10);
    return wall;
}

TEST_F(CCellWallTest, CornersFollowThicknessesAndExtension)
{
    CCellWall wall = exampleWall();
    auto corners = wall.BodyCorners({0, 0});
    ASSERT_TRUE(corners);
    std::array<CVector2F, 4> expected{CVector2F(-10, -50), CVector2F(1010, -50), CVector2F(1010, 100),
                                      CVector2F(-10, 100)};
    EXPECT_EQ(*corners, expected);

    CRecordingDC dc;
    wall.Draw(dc, PixelView(), {0, 0}, 0);
    EXPECT_EQ(onlyCall(dc, "Polygon").points,
              (std::vector<CPoint>{{-10, 50}, {1010, 50}, {1010, -100}, {-10, -100}}));

    CVector2F min(1e9, 1e9), max(-1e9, -1e9);
    // Level 3 is passed on purpose: the body is still measured, whereas a text is left out at a
    // level other than 0.
    wall.ExtendExtents(min, max, PixelView(), {0, 0}, 3);
    EXPECT_EQ(max, CVector2F(1010, 100));
    EXPECT_EQ(min, CVector2F(-10, -50));
}

TEST_F(CCellWallTest, CentreLineWithoutLengthDrawsAndMeasuresNothing)
{
    CCellWall wall;
    wall.SetSizeXY(0, 0, 0);
    // Without a length there is no direction to lay the thicknesses across, so no corners are
    // returned.
    EXPECT_FALSE(wall.BodyCorners({0, 0}));
    CRecordingDC dc;
    wall.Draw(dc, PixelView(), {0, 0}, 0);
    EXPECT_EQ(dc.Count("Polygon"), 0u);
    CVector2F min(1e9, 1e9), max(-1e9, -1e9);
    wall.ExtendExtents(min, max, PixelView(), {0, 0}, 0);
    EXPECT_EQ(min, CVector2F(1e9, 1e9));
}

TEST_F(CCellWallTest, MonochromeFillIsTheShadeUnlessTheBrushIsWhite)
{
    CDrawContext::Current().m_nWallBlack = 2;
    for (COLORREF brush : {COLORREF{0xFFFFFF}, COLORREF{0x00FF00}}) {
        CCellWall wall = exampleWall();
        wall.Brush = MakeSolidBrush(brush);
        CViewTransform view = PixelView();
        view.ColourSwitch = 1;
        CRecordingDC dc;
        wall.Draw(dc, view, {0, 0}, 0);
        CDCState state = onlyCall(dc, "Polygon").state;
        EXPECT_EQ(state.brush, MakeSolidBrush(brush == 0xFFFFFF ? 0xFFFFFF : 0xC0C0C0));
        EXPECT_EQ(state.pen.lopnColor, 0u);
        // Drops the first polygon, since onlyCall expects exactly one in the record.
        dc.Clear();
        // At pass 1 the outline is still drawn, but with a hollow brush.
        wall.Draw(dc, view, {0, 0}, 1);
        EXPECT_EQ(onlyCall(dc, "Polygon").state.brush.lbStyle, BS_HOLLOW);
    }
}

TEST_F(CCellWallTest, PrintingScalesEvenAPenOfWidthOne)
{
    CCellWall wall = exampleWall();
    CViewTransform view = PixelView();
    view.Printing = 1;
    view.PenFactor = 6;
    CRecordingDC dc;
    wall.Draw(dc, view, {0, 0}, 0);
    // The width of 1 becomes 1 * 6, whereas a primitive's pen of width 1 stays 1 when printing.
    EXPECT_EQ(onlyCall(dc, "Polygon").state.pen.lopnWidth.x, 6);
}

TEST_F(CCellWallTest, InsetShrinksTheBodyByThePenWidth)
{
    CCellWall wall = exampleWall();
    // With the pen of width 3 below, left is -10 + 3 = -7, top -100 + 3 = -97, right 1010 - 3 + 1
    // = 1008 and bottom 50 - 3 + 1 = 48. The inset body also lists its points in another order
    // than the plain one, going across the wall first.
    wall.Inset = 1;
    wall.Pen = MakePen(PS_SOLID, 3, 0);
    CRecordingDC dc;
    wall.Draw(dc, PixelView(), {0, 0}, 0);
    // Device box (-10, -100)-(1010, 50) shrunk by 3, with the right and bottom one further.
    EXPECT_EQ(onlyCall(dc, "Polygon").points,
              (std::vector<CPoint>{{-7, -97}, {-7, 48}, {1008, 48}, {1008, -97}}));

    // A slanting body is shrunk in its own direction.
    CCellWall slanting;
    // A 300-400-500 triangle, so the length is a whole number. The pen of width 10 takes 10 off
    // each side: 500 - 20 = 480 and 100 - 20 = 80. The tolerance allows for corners on whole
    // pixels.
    slanting.SetSizeXY(300, 400, 0);
    slanting.SetThickness(50, 50);
    slanting.Inset = 1;
    slanting.Pen = MakePen(PS_SOLID, 10, 0);
    dc.Clear();
    slanting.Draw(dc, PixelView(), {0, 0}, 0);
    auto points = onlyCall(dc, "Polygon").points;
    ASSERT_EQ(points.size(), 4u);
    auto length = [](CPoint a, CPoint b) { return std::hypot(a.x - b.x, a.y - b.y); };
    // The unshrunk body is 500 long and 100 wide.
    EXPECT_NEAR(length(points[0], points[3]), 480, 2.5);
    EXPECT_NEAR(length(points[0], points[1]), 80, 2.5);
}

// A damaged drawing can put a wall where its device corners saturate at the
// ends of int; its inset must not overflow, and nothing so far is drawn.
TEST_F(CCellWallTest, WallBeyondAnyDeviceIsNotDrawn)
{
    for (double far : {1e13, -1e13}) {
        SCOPED_TRACE(far);
        CCellWall wall = exampleWall();
        // The inset calculates with the device corners after conversion, so it has to be on for
        // this test to reach that arithmetic.
        wall.Inset = 1;
        wall.Pen = MakePen(PS_SOLID, 3, 0);
        wall.SetOriginXY(far, far);
        CRecordingDC dc;
        wall.Draw(dc, PixelView(), {0, 0}, 0);
        EXPECT_EQ(dc.Count("Polygon"), 0u);
    }
}

TEST_F(CCellWallTest, DxfWritesEdgesAndFillLinesFourMillimetresApart)
{
    CCellWall wall;
    wall.SetSizeXY(1000, 0, 0);
    wall.SetThickness(50, 50);
    auto entities = WriteAndReadDxf([&](CDxfWriter& writer) {
        wall.WriteDxf(writer, PixelView(), {0, 0}, 0);
    });
    // The first four entities are the edges of the body; those from index 4 on are fill lines.
    ASSERT_GE(entities.size(), 4u);
    for (const DxfEntity& e : entities)
        EXPECT_EQ(e.layer, "1");
    std::vector<double> fillYs;
    for (size_t i = 4; i < entities.size(); ++i) {
        EXPECT_EQ(entities[i].y1, entities[i].y2);
        // Lines may run either way, so the lower and the higher end are compared rather than the
        // first and second.
        EXPECT_NEAR(std::min(entities[i].x1, entities[i].x2), 0, 1e-9);
        EXPECT_NEAR(std::max(entities[i].x1, entities[i].x2), 1000, 1e-9);
        fillYs.push_back(entities[i].y1);
    }
    ASSERT_FALSE(fillYs.empty());
    EXPECT_LE(fillYs.size(), 25u);
    for (size_t i = 1; i < fillYs.size(); ++i)
        EXPECT_NEAR(fillYs[i] - fillYs[i - 1], 4.0, 1e-9);
    EXPECT_GE(fillYs.front(), -50);
    EXPECT_LE(fillYs.back(), 46 + 1e-9);
}

TEST_F(CCellWallTest, WallCellIsAlwaysDrawnButPrimitivesTestVisibility)
{
    CCellWall wall = exampleWall();
    // Visible is cleared on both cells, yet only the line obeys it; a wall's Draw produces its
    // polygon regardless.
    wall.Visible = 0;
    CCellPrim line;
    line.Visible = 0;
    CRecordingDC dc;
    wall.Draw(dc, PixelView(), {0, 0}, 0);
    line.Draw(dc, PixelView(), {0, 0}, 0);
    EXPECT_EQ(dc.Count("Polygon"), 1u);
    EXPECT_EQ(dc.Count("LineTo"), 0u);
}

} // namespace
