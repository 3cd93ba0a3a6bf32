#include "CCellFloor.h"

#include "CDxfWriter.h"
#include "CHatchPattern.h"
#include "CPointPtrArray.h"
#include "CPolylist2F.h"
#include "CRecordingDC.h"
#include "CellTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <vector>

using CCellFloorTest = CellTest;

namespace {

struct Line {
    CPoint from;
    CPoint to;
    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line)
{
    return out << "(" << line.from.x << "," << line.from.y << ")-(" << line.to.x << "," << line.to.y << ")";
}

// A floor cell over the room, placed as a room places it: the cell box is the
// bounding box of the outline, with the origin at its centre.
std::unique_ptr<CCellFloor> FloorOf(std::initializer_list<CVector2F> room, int kind = 0, int vertical = 0)
{
    auto floor = std::make_unique<CCellFloor>();
    for (const CVector2F& p : room)
        floor->Pattern->Outline.AddPoint(p.x, p.y);
    const CVector2F min = floor->Pattern->Outline.GetMinCorner();
    const CVector2F max = floor->Pattern->Outline.GetMaxCorner();
    floor->SetSize(max - min, 0);
    floor->SetOrigin((max + min) / 2.0);
    floor->Pattern->Shown = 1;
    floor->Pattern->Kind = kind;
    floor->Pattern->Vertical = vertical;
    floor->Pen = MakePen(PS_SOLID, 1, 0x0000FF);
    return floor;
}

// The lines the device drew: each MoveTo with the LineTo after it.
std::vector<Line> DrawnLines(const CRecordingDC& dc)
{
    std::vector<Line> lines;
    CPoint from;
    for (const CRecordedCall& call : dc.Calls()) {
        if (call.name == "MoveTo")
            from = {static_cast<int>(call.args[0]), static_cast<int>(call.args[1])};
        else if (call.name == "LineTo")
            lines.push_back({from, {static_cast<int>(call.args[0]), static_cast<int>(call.args[1])}});
    }
    return lines;
}

// A room of 3640 x 2730, the view putting model y 3000 at the device's top.
constexpr double kTop = 3000.0;
std::unique_ptr<CCellFloor> WideRoom()
{
    return FloorOf({{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
}

std::vector<Line> Draw(CCellFloor& floor, int pass = 0, int colourSwitch = 0)
{
    CRecordingDC dc;
    CViewTransform view = PixelView(kTop);
    view.ColourSwitch = colourSwitch;
    floor.Draw(dc, view, {0.0, 0.0}, pass);
    return DrawnLines(dc);
}

// Equal lines, with crossings computed on the device allowed a pixel of rounding.
::testing::AssertionResult SameLines(const std::vector<Line>& actual, const std::vector<Line>& expected)
{
    auto near = [](CPoint a, CPoint b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; };
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i)
        same = near(actual[i].from, expected[i].from) && near(actual[i].to, expected[i].to);
    if (same)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "got";
    for (const Line& line : actual)
        failure << " " << line;
    failure << " expected";
    for (const Line& line : expected)
        failure << " " << line;
    return failure;
}

int DeviceY(double modelY)
{
    return static_cast<int>(kTop - modelY);
}

} // namespace

TEST_F(CCellFloorTest, AHiddenFlooringDrawsWritesAndGeneratesNothing)
{
    auto floor = WideRoom();
    floor->Pattern->Shown = 0;
    CRecordingDC dc;
    CViewTransform view = PixelView(kTop);
    floor->Draw(dc, view, {0, 0}, 0);
    floor->DrawAt(dc, view, {0, 0});
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_TRUE(WriteAndReadDxf([&](CDxfWriter& writer) {
                    floor->WriteDxf(writer, view, {0, 0}, 0);
                }).empty());
    EXPECT_EQ(floor->Pattern->Generated, 0);
}

TEST_F(CCellFloorTest, DrawsBoardLinesAcrossTheRoomInItsPen)
{
    auto floor = FloorOf({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    CRecordingDC dc;
    const LOGPEN penBefore = dc.GetPen();
    CViewTransform view = PixelView(kTop);
    floor->Draw(dc, view, {0, 0}, 0);
    EXPECT_EQ(floor->Pattern->Generated, 1);
    const std::vector<Line> expected{{{0, DeviceY(250)}, {1000, DeviceY(250)}},
                                     {{0, DeviceY(500)}, {1000, DeviceY(500)}},
                                     {{0, DeviceY(750)}, {1000, DeviceY(750)}}};
    EXPECT_EQ(DrawnLines(dc), expected);
    for (const CRecordedCall& call : dc.CallsNamed("LineTo")) {
        EXPECT_EQ(call.state.pen.lopnColor, 0x0000FFu);
        EXPECT_EQ(call.state.rop, R2_COPYPEN);
        EXPECT_EQ(call.state.bkMode, TRANSPARENT);
    }
    // The device is left as it was found.
    EXPECT_EQ(dc.GetPen(), penBefore);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    // DrawAt never draws a floor.
    dc.Clear();
    floor->DrawAt(dc, view, {0, 0});
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(CCellFloorTest, PensFollowTheDisplayAndThePass)
{
    auto floor = FloorOf({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    floor->Pen = MakePen(PS_SOLID, 3, 0x00FF00);
    struct Case {
        int pass;
        int monochrome;
        int printing;
        unsigned style;
        int width;
        COLORREF colour;
    };
    const Case cases[] = {
        {0, 0, 0, PS_SOLID, 3, 0x00FF00}, // the cell's pen
        {1, 0, 0, PS_NULL, 1, 0},         // outline passes show no flooring
        {0, 1, 0, PS_SOLID, 3, 0x000000}, // black in monochrome
        {-1, 1, 0, PS_SOLID, 3, 0x000000}, {0, 0, 1, PS_SOLID, 6, 0x00FF00}, // printer pen factor 2
    };
    for (const Case& c : cases) {
        CRecordingDC dc;
        CViewTransform view = PixelView(kTop);
        view.ColourSwitch = c.monochrome;
        view.Printing = c.printing;
        view.PenFactor = 2;
        floor->Draw(dc, view, {0, 0}, c.pass);
        auto lines = dc.CallsNamed("LineTo");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].state.pen.lopnStyle, c.style) << c.pass << c.monochrome << c.printing;
        if (c.style != PS_NULL) {
            EXPECT_EQ(lines[0].state.pen.lopnWidth.x, c.width) << c.pass << c.monochrome << c.printing;
            EXPECT_EQ(lines[0].state.pen.lopnColor, c.colour) << c.pass << c.monochrome << c.printing;
        }
    }
}

TEST_F(CCellFloorTest, SegmentsOutsideOrAlongTheRoomAreLeftOut)
{
    // An L with both arms pointing up: the line at y 1250 crosses it at x 250,
    // 750, 1250 and 1750, and only the parts in the arms are drawn.
    auto tilted = FloorOf({{1000, 0}, {2000, 1000}, {1500, 1500}, {1000, 1000}, {500, 1500}, {0, 1000}});
    std::vector<Line> lines = Draw(*tilted);
    std::vector<Line> onLine;
    for (const Line& line : lines)
        if (line.from.y == DeviceY(1250))
            onLine.push_back(line);
    const std::vector<Line> expected{{{250, DeviceY(1250)}, {750, DeviceY(1250)}},
                                     {{1250, DeviceY(1250)}, {1750, DeviceY(1250)}}};
    EXPECT_EQ(onLine, expected);

    // In this L the line at y 1000 runs along the notch's edge from x 1000 to 2000.
    auto notched = FloorOf({{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}});
    onLine.clear();
    for (const Line& line : Draw(*notched))
        if (line.from.y == DeviceY(1000))
            onLine.push_back(line);
    EXPECT_EQ(onLine, (std::vector<Line>{{{0, DeviceY(1000)}, {1000, DeviceY(1000)}}}));
}

TEST_F(CCellFloorTest, CornerAreasCutTheLinesAtTheirDiagonals)
{
    auto floor = WideRoom();
    floor->Pattern->DrawArea = 1; // top-left and bottom-right, legs of a half
    floor->Pattern->DrawBorder = 1;
    std::vector<Line> lines = Draw(*floor);
    // Above y 1365 the left parts up to the diagonal (0, 1365)-(1820, 2730);
    // below it the right parts from the diagonal (3640, 1365)-(1820, 0).
    auto leftDiagonalX = [](double y) { return (y - 1365.0) / 1365.0 * 1820.0; };
    auto rightDiagonalX = [](double y) { return 1820.0 + y / 1365.0 * 1820.0; };
    std::vector<Line> expected;
    for (double y = 250; y < 2730; y += 250) {
        const int dy = DeviceY(y);
        if (dy < DeviceY(1365))
            expected.push_back({{0, dy}, {static_cast<int>(leftDiagonalX(y)), dy}});
        else
            expected.push_back({{static_cast<int>(rightDiagonalX(y)), dy}, {3640, dy}});
    }
    // The two diagonals as the border.
    expected.push_back({{1820, DeviceY(2730)}, {0, DeviceY(1365)}});
    expected.push_back({{1820, DeviceY(0)}, {3640, DeviceY(1365)}});
    EXPECT_TRUE(SameLines(lines, expected));

    // The DXF lines are the same, in model millimetres, on layer 1.
    CViewTransform view = PixelView(kTop);
    std::vector<DxfEntity> dxf = WriteAndReadDxf([&](CDxfWriter& writer) {
        floor->WriteDxf(writer, view, {0, 0}, 0);
    });
    ASSERT_EQ(dxf.size(), expected.size());
    EXPECT_EQ(dxf[0].layer, "1");
    EXPECT_NEAR(dxf[0].x1, rightDiagonalX(250), 1e-3);
    EXPECT_NEAR(dxf[0].y1, 250.0, 1e-6);
    EXPECT_NEAR(dxf[0].x2, 3640.0, 1e-6);
    EXPECT_NEAR(dxf[9].x1, 0.0, 1e-6); // the top line's left part
    EXPECT_NEAR(dxf[9].y1, 2500.0, 1e-6);
    EXPECT_NEAR(dxf[9].x2, leftDiagonalX(2500), 1e-3);
    EXPECT_NEAR(dxf.back().x1, 3640.0, 1e-6); // the border from Q3 to Q4
    EXPECT_NEAR(dxf.back().y1, 1365.0, 1e-6);
    EXPECT_NEAR(dxf.back().x2, 1820.0, 1e-6);
    EXPECT_NEAR(dxf.back().y2, 0.0, 1e-6);
}

TEST_F(CCellFloorTest, TheOtherCornerPairAndAQuarterWidth)
{
    auto floor = WideRoom();
    floor->Pattern->DrawArea = 2;  // bottom-left and top-right
    floor->Pattern->DrawWidth = 2; // legs of a quarter: 910 and 682.5
    floor->Pattern->DrawBorder = 1;
    floor->Pattern->Vertical = 1;
    std::vector<Line> lines = Draw(*floor);
    ASSERT_GE(lines.size(), 2u);
    // Border: Q6 (2730, 2730) to Q7 (3640, 2047.5), Q8 (910, 0) to Q5 (0, 682.5).
    EXPECT_EQ(lines[lines.size() - 2],
              (Line{{2730, DeviceY(2730)}, {3640, static_cast<int>(kTop - 2047.5)}}));
    EXPECT_EQ(lines.back(), (Line{{910, DeviceY(0)}, {0, static_cast<int>(kTop - 682.5)}}));
    // Vertical boards only within the quarter legs: x 250, 500 and 750 at the
    // bottom left, 2750 to 3500 at the top right; each cut at its diagonal.
    for (size_t i = 0; i + 2 < lines.size(); ++i) {
        const Line& line = lines[i];
        EXPECT_EQ(line.from.x, line.to.x);
        EXPECT_TRUE(line.from.x < 910 || line.from.x > 2730) << line;
    }
    EXPECT_EQ(lines.size() - 2, 3u + 4u);

    // The same parts in the DXF file, cut in model millimetres.
    CViewTransform view = PixelView(kTop);
    std::vector<DxfEntity> dxf = WriteAndReadDxf([&](CDxfWriter& writer) {
        floor->WriteDxf(writer, view, {0, 0}, 0);
    });
    ASSERT_EQ(dxf.size(), lines.size());
    auto at = [&](double x) {
        for (const DxfEntity& e : dxf)
            if (e.x1 == x)
                return e;
        return DxfEntity{};
    };
    EXPECT_NEAR(at(250).y1, 0.0, 1e-6); // from the room's edge up to the diagonal Q5-Q8
    EXPECT_NEAR(at(250).y2, 495.0, 1e-6);
    EXPECT_NEAR(at(3000).y1, 2527.5, 1e-6); // from the diagonal Q7-Q6 up to the edge
    EXPECT_NEAR(at(3000).y2, 2730.0, 1e-6);
    EXPECT_NEAR(dxf.back().x1, 910.0, 1e-6); // the border Q8-Q5
    EXPECT_NEAR(dxf.back().y2, 682.5, 1e-6);
}

TEST_F(CCellFloorTest, NoBorderWithoutCornerAreas)
{
    auto floor = WideRoom();
    floor->Pattern->DrawBorder = 1;
    EXPECT_EQ(Draw(*floor).size(), 10u); // the ten board lines alone
}

TEST_F(CCellFloorTest, TilingJointsAlternateBetweenOddAndEvenBands)
{
    auto floor = FloorOf({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 2, 0);
    floor->Pattern->PitchY = 303.0;
    // The band of a joint start counts from the outline's low side; a start on a
    // band line or less than 0.1 below it counts in the band above.
    struct Case {
        double y;
        int counter;
        bool shown;
    };
    const Case cases[] = {{0, 1, false},     {100, 1, false}, {303, 1, true},  {302.95, 1, true},
                          {302.8, 1, false}, {303, 2, false}, {700, 1, false}, {700, 2, true}};
    for (const Case& c : cases)
        EXPECT_EQ(floor->IsJointShown({500.0, c.y}, {500.0, c.y + 10}, c.counter), c.shown)
            << c.y << "/" << c.counter;

    floor->Pattern->PitchY = 250.0;
    floor->Pattern->PitchX = 500.0; // joint lines every 250 mm
    std::vector<Line> lines = Draw(*floor);
    // Three joint lines x 250, 500, 750 over four bands; the first shows the
    // even bands, the second the odd ones.
    std::vector<Line> joints;
    for (const Line& line : lines)
        if (line.from.x == line.to.x)
            joints.push_back(line);
    const std::vector<Line> expected{
        {{250, DeviceY(250)}, {250, DeviceY(500)}}, {{250, DeviceY(750)}, {250, DeviceY(1000)}},
        {{500, DeviceY(0)}, {500, DeviceY(250)}},   {{500, DeviceY(500)}, {500, DeviceY(750)}},
        {{750, DeviceY(250)}, {750, DeviceY(500)}}, {{750, DeviceY(750)}, {750, DeviceY(1000)}}};
    EXPECT_EQ(joints, expected);
    EXPECT_EQ(lines.size(), joints.size() + 3); // and the three board lines
}

TEST_F(CCellFloorTest, TilingJointsInCornerAreasAreDrawnOnlyWhenWhollyInside)
{
    auto floor = FloorOf({{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}, 2, 0);
    floor->Pattern->PitchY = 300.0;
    floor->Pattern->PitchX = 500.0;
    const size_t everywhere = Draw(*floor).size();
    floor->Pattern->DrawArea = 1; // triangles below (0, 1000)-(1000, 2000) and above (2000, 1000)-(1000, 0)
    std::vector<Line> joints;
    for (const Line& line : Draw(*floor))
        if (line.from.x == line.to.x)
            joints.push_back(line);
    ASSERT_FALSE(joints.empty());
    for (const Line& joint : joints) {
        const double x = joint.from.x;
        const double y1 = kTop - joint.from.y;
        const double y2 = kTop - joint.to.y;
        const bool topLeft = y1 >= x + 1000 && y2 >= x + 1000;
        const bool bottomRight = y1 <= x - 1000 && y2 <= x - 1000;
        EXPECT_TRUE(topLeft || bottomRight) << joint;
    }
    EXPECT_LT(joints.size(), everywhere);
}

TEST_F(CCellFloorTest, LineStyleSetsThePen)
{
    struct Case {
        int type;
        int width;
        unsigned style;
        int penWidth;
    };
    const Case cases[] = {{0, 0, PS_SOLID, 1}, {0, 1, PS_SOLID, 2},   {0, 3, PS_SOLID, 4},
                          {0, 4, PS_SOLID, 5}, {0, 9, PS_SOLID, 1},   {1, 4, PS_DASH, 1},
                          {2, 3, PS_DOT, 1},   {3, 0, PS_DASHDOT, 1}, {4, 2, PS_DASHDOTDOT, 1}};
    for (const Case& c : cases) {
        CCellFloor floor;
        floor.Pattern->LineType = c.type;
        floor.Pattern->LineWidth = c.width;
        floor.Pattern->LineColor = 0x336699;
        floor.SetRop(R2_XORPEN);
        floor.ApplyLineStyle();
        EXPECT_EQ(floor.Pen.lopnStyle, c.style) << c.type << "/" << c.width;
        EXPECT_EQ(floor.Pen.lopnWidth.x, c.penWidth) << c.type << "/" << c.width;
        EXPECT_EQ(floor.Pen.lopnColor, 0x336699u);
        EXPECT_EQ(floor.GetRop(), R2_COPYPEN);
    }
}

TEST_F(CCellFloorTest, AnUnusablePitchDrawsNothingAndEndsAtOnce)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double pitch : {0.0, -910.0, nan}) {
        for (int kind : {0, 1, 2}) {
            auto floor = WideRoom();
            floor->Pattern->Kind = kind;
            floor->Pattern->PitchX = floor->Pattern->PitchY = pitch;
            const auto started = std::chrono::steady_clock::now();
            EXPECT_TRUE(Draw(*floor).empty()) << pitch << "/" << kind;
            EXPECT_FALSE(floor->IsJointShown({10, 10}, {10, 20}, 1));
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        }
    }
}

TEST_F(CCellFloorTest, ACloneCarriesItsOwnGeneratedLines)
{
    auto floor = WideRoom();
    Draw(*floor);
    std::unique_ptr<CCell> clone = floor->Clone();
    auto* copy = dynamic_cast<CCellFloor*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Pattern->Generated, 1);
    const int points = floor->Pattern->HorizontalLines.GetSize();
    floor.reset();
    EXPECT_EQ(copy->Pattern->HorizontalLines.GetSize(), points);
    EXPECT_EQ(Draw(*copy).size(), 10u);
}

TEST_F(CCellFloorTest, CollinearOutlinePointsAreRemoved)
{
    auto floor = FloorOf({{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 500}});
    floor->RemoveCollinearPoints();
    std::vector<CVector2F> points = floor->Pattern->Outline.Values();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(floor->Pattern->Outline.GetMaxCorner(), CVector2F(1000.0, 1000.0));
}

TEST_F(CCellFloorTest, AnOutlineWithoutCollinearPointsStaysAsItWas)
{
    auto floor = FloorOf({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    floor->RemoveCollinearPoints();
    const std::vector<CVector2F> corners{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    EXPECT_EQ(floor->Pattern->Outline.Values(), corners);
}
