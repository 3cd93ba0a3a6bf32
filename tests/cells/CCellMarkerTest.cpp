/*
 * Draws a grid cell into a recording device context and checks the lines or dots that come out.
 * Grid sets up the cell, Draw turns the recorded LineTo calls into GridLine values, and Horizontal
 * and Vertical split them by direction while keeping drawing order. Mode 1 gives lines and mode 0
 * gives dots. The dot and colour tests read the recorded calls directly, as they need rectangles,
 * brushes and pens.
 */
#include "CCellMarker.h"

#include "CRecordingDC.h"
#include "CellTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

using CCellMarkerTest = CellTest;

namespace {

// Device y is this value minus the sheet y, so the 7280 high sheet lies between 8000 and 720.
constexpr double kTop = 8000.0;

// The sheet measures exactly 11 by 8 pitches of 910, which makes 22 by 16 half steps of 455. The
// expected counts below rest on these numbers.
CCellMarker Grid(int mode, CVector2F origin = {0, 0})
{
    CCellMarker grid;
    grid.SetSize({10010, 7280}, 0);
    grid.SetPitch({910, 910});
    grid.SetMode(mode);
    grid.SetOrigin(origin);
    grid.Brush = MakeSolidBrush(0x00C000);
    return grid;
}

struct GridLine {
    long long x1, y1, x2, y2;
    bool dotted;
    bool operator==(const GridLine&) const = default;
};

// Lets a failed comparison print the coordinates; googletest finds it because it shares GridLine's
// namespace.
std::ostream& operator<<(std::ostream& out, const GridLine& l)
{
    return out << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << (l.dotted ? ") dotted" : ")");
}

std::vector<GridLine> Draw(CCellMarker& grid, int relation, int monochrome = 0)
{
    CRecordingDC dc;
    CViewTransform view = PixelView(kTop);
    view.ColourSwitch = monochrome;
    view.GridRelation = relation;
    grid.Draw(dc, view, {123, 456}, 0); // the offset plays no part
    std::vector<GridLine> lines;
    // Each recorded LineTo holds both ends of its line and the pen in use at that moment, from
    // which the dotted flag is taken.
    for (const CRecordedCall& call : dc.CallsNamed("LineTo"))
        lines.push_back({call.points[0].x, call.points[0].y, call.points[1].x, call.points[1].y,
                         call.state.pen.lopnStyle == PS_DOT});
    return lines;
}

std::vector<GridLine> Horizontal(const std::vector<GridLine>& lines)
{
    std::vector<GridLine> result;
    for (const GridLine& l : lines)
        if (l.y1 == l.y2)
            result.push_back(l);
    return result;
}

std::vector<GridLine> Vertical(const std::vector<GridLine>& lines)
{
    std::vector<GridLine> result;
    for (const GridLine& l : lines)
        if (l.x1 == l.x2)
            result.push_back(l);
    return result;
}

long long DeviceY(double y)
{
    return static_cast<long long>(kTop - y);
}

} // namespace

TEST_F(CCellMarkerTest, SolidLinesEveryPitchAcrossTheSheet)
{
    CCellMarker grid = Grid(1);
    std::vector<GridLine> lines = Draw(grid, 0);
    std::vector<GridLine> expected;
    // The lines start at 0 and the last is at 7 * 910 = 6370, so none falls on the far edge at
    // 7280. The right end is 10011 because LineTo leaves out its end pixel.
    for (int k = 0; k < 8; ++k) // 16 half steps over 7280, the even ones drawn
        expected.push_back({0, DeviceY(k * 910), 10011, DeviceY(k * 910), false});
    EXPECT_EQ(Horizontal(lines), expected);
    std::vector<GridLine> vertical = Vertical(lines);
    ASSERT_EQ(vertical.size(), 11u); // 22 half steps over 10010
    // Upwards the extra pixel is subtracted: 8000 - 7280 - 1 = 719.
    EXPECT_EQ(vertical[1], (GridLine{910, DeviceY(0), 910, DeviceY(7280) - 1, false}));
}

TEST_F(CCellMarkerTest, GridRelationAddsDottedIntermediateLines)
{
    CCellMarker grid = Grid(1);
    std::vector<GridLine> halves = Horizontal(Draw(grid, 1));
    ASSERT_EQ(halves.size(), 16u);
    EXPECT_EQ(halves[1], (GridLine{0, DeviceY(455), 10011, DeviceY(455), true}));

    std::vector<GridLine> thirds = Horizontal(Draw(grid, 2));
    // Each solid line is followed by its two dotted ones, so index 3 is the next solid line and
    // index 4 the first third after it.
    ASSERT_EQ(thirds.size(), 8u + 2u * 8u);
    EXPECT_EQ(thirds[0], (GridLine{0, DeviceY(0), 10011, DeviceY(0), false}));
    EXPECT_EQ(thirds[1].y1, static_cast<long long>(kTop - 910.0 / 3.0));
    EXPECT_EQ(thirds[2].y1, static_cast<long long>(kTop - 2 * 910.0 / 3.0));
    EXPECT_TRUE(thirds[1].dotted && thirds[2].dotted);
    EXPECT_EQ(thirds[4].y1, static_cast<long long>(kTop - (910.0 + 910.0 / 3.0)));
    std::vector<GridLine> verticalThirds = Vertical(Draw(grid, 2));
    // Positions are cut, not rounded: 606.67 becomes 606 in the second check.
    EXPECT_EQ(verticalThirds[1].x1, 303);
    EXPECT_EQ(verticalThirds[2].x1, 606);
}

TEST_F(CCellMarkerTest, TheOriginSetsOnlyThePhase)
{
    struct Case {
        double origin;
        long long firstX;
    };
    // 1000 over the half pitch 455 leaves 90; smaller values, negative ones included, stay.
    for (const Case& c : {Case{1000, 90}, Case{400, 400}, Case{-50, -50}}) {
        CCellMarker grid = Grid(1, {c.origin, 0.0});
        std::vector<GridLine> vertical = Vertical(Draw(grid, 0));
        ASSERT_FALSE(vertical.empty());
        EXPECT_EQ(vertical[0].x1, c.firstX) << c.origin;
    }
    // Lines of a grid shifted left are clamped to the sheet.
    CCellMarker shifted = Grid(1, {-50, 0});
    std::vector<GridLine> horizontal = Horizontal(Draw(shifted, 0));
    EXPECT_EQ(horizontal[0].x1, 0);
    // The far end moves with the grid: 10010 - 50 = 9960, plus the pixel LineTo omits, is 9961.
    EXPECT_EQ(horizontal[0].x2, 22 * 455 - 50 + 1);
}

TEST_F(CCellMarkerTest, DotsEveryHalfPitchLargerWhereBothIndicesAreOdd)
{
    CCellMarker grid = Grid(0);
    CRecordingDC dc;
    grid.Draw(dc, PixelView(kTop), {0, 0}, 0);
    auto dots = dc.CallsNamed("FillRect");
    // Dots come row by row with 22 to a row, so row r, column c has index r * 22 + c.
    ASSERT_EQ(dots.size(), 22u * 16u);
    // Row 0, column 0 at (0, 8000): 2 x 2 pixels in the cell's brush.
    EXPECT_EQ(dots[0].args, (std::vector<long long>{-1, 7999, 1, 8001, BS_SOLID, 0x00C000, 0}));
    // Row 1, column 1 at (455, 7545): 3 x 3 pixels.
    EXPECT_EQ(dots[22 + 1].args, (std::vector<long long>{454, 7544, 457, 7547, BS_SOLID, 0x00C000, 0}));
    EXPECT_TRUE(dc.CallsNamed("LineTo").empty());
}

TEST_F(CCellMarkerTest, MonochromeIsBlackAndPrintingStillDraws)
{
    CCellMarker lines = Grid(1);
    CRecordingDC dc;
    CViewTransform view = PixelView(kTop);
    view.ColourSwitch = 1;
    view.Printing = 1;
    lines.Draw(dc, view, {0, 0}, 0);
    auto drawn = dc.CallsNamed("LineTo");
    ASSERT_FALSE(drawn.empty());
    for (const CRecordedCall& call : drawn)
        EXPECT_EQ(call.state.pen.lopnColor, 0x000000u);

    CCellMarker dots = Grid(0);
    // Drops the recorded lines so that only the dots' calls are examined below.
    dc.Clear();
    CViewTransform monochrome = PixelView(kTop);
    monochrome.ColourSwitch = 1;
    dots.Draw(dc, monochrome, {0, 0}, 0);
    auto filled = dc.CallsNamed("FillRect");
    ASSERT_FALSE(filled.empty());
    // Argument 5 of a recorded FillRect is the brush colour, after four edges and the style.
    EXPECT_EQ(filled[0].args[5], 0x000000);
}

TEST_F(CCellMarkerTest, AnUnusablePitchDrawsNoGrid)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = 1e-9;
    // One bad component is enough to drop the whole grid. The tiny pitch is positive and finite,
    // but half of it would need about 2e13 steps to cross 10010.
    for (CVector2F pitch :
         {CVector2F(0.0, 910.0), CVector2F(910.0, -1.0), CVector2F(nan, nan), CVector2F(tiny, tiny)}) {
        for (int mode : {0, 1}) {
            CCellMarker grid = Grid(mode);
            grid.SetPitch(pitch);
            CRecordingDC dc;
            const auto started = std::chrono::steady_clock::now();
            grid.Draw(dc, PixelView(kTop), {0, 0}, 0);
            // Guards against a loop that walks all those steps and merely draws nothing.
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
            EXPECT_TRUE(dc.CallsNamed("LineTo").empty());
            EXPECT_TRUE(dc.CallsNamed("FillRect").empty());
        }
    }
}

TEST_F(CCellMarkerTest, ACopyKeepsPitchModeAndColours)
{
    // The origin is not zero, so the comparison of drawn lines at the end also fails if the copy
    // loses it.
    CCellMarker grid = Grid(1, {10, 20});
    grid.SetColor({1, 2, 3});
    std::unique_ptr<CCell> clone = grid.Clone();
    auto* copy = dynamic_cast<CCellMarker*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Pitch, CVector2F(910.0, 910.0));
    EXPECT_EQ(copy->Mode, 1);
    // GridLine carries no colour, so the colours need a check of their own.
    EXPECT_EQ(copy->GetColor().Drawing, 3u);
    EXPECT_EQ(Draw(*copy, 0), Draw(grid, 0));
}
