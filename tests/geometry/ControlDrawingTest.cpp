/*
 * Draws into a recording device context and inspects the calls it kept, so no real window is
 * needed. Each recorded call carries its points, its arguments and the drawing state at that
 * moment, which lets the tests check pens and fonts in use as well as shapes. The state after
 * drawing is compared too, since both functions must hand the context back with its earlier pen.
 */
#include "ControlDrawing.h"
#include "CRecordingDC.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using Segment = std::pair<CPoint, CPoint>;

// Turns the recorded lines into start and end pairs in drawing order; the tests rely on that order
// when they pick a line by index.
std::vector<Segment> segments(const CRecordingDC& dc)
{
    std::vector<Segment> found;
    for (const CRecordedCall& call : dc.CallsNamed("LineTo"))
        found.emplace_back(call.points[0], call.points[1]);
    return found;
}

} // namespace

TEST(DrawNorthArrow, PointsUpAtAngleZero)
{
    CRecordingDC dc;
    const CDCState before = dc.GetState();
    DrawNorthArrow(&dc, 0.0, {0, 0, 70, 70});

    // The centre is 35,35. The lines are the crossbar, the shaft with its tip 25 pixels above the
    // centre, one side of the arrowhead, and its base.
    EXPECT_EQ(segments(dc),
              (std::vector<Segment>{
                  {{47, 35}, {23, 35}}, {{35, 10}, {35, 60}}, {{35, 10}, {32, 21}}, {{32, 21}, {38, 21}}}));
    for (const CRecordedCall& line : dc.CallsNamed("LineTo")) {
        EXPECT_EQ(line.state.pen, MakePen(PS_SOLID, 1, RGB(0, 255, 0)));
    }

    std::vector<CRecordedCall> letters = dc.CallsNamed("DrawText");
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].text, "Ｎ");
    EXPECT_EQ(letters[0].args,
              (std::vector<long long>{35, 0, 45, 10, DT_CENTER | DT_SINGLELINE | DT_NOCLIP}));
    // The font and colours are read from the state stored with the text call, because the context
    // itself has been restored by now.
    const CDCState& drawing = letters[0].state;
    EXPECT_EQ(drawing.font.lfHeight, 10);
    EXPECT_EQ(drawing.font.lfWidth, 5);
    EXPECT_EQ(drawing.font.lfEscapement, 0);
    EXPECT_EQ(drawing.font.lfFaceName, "ＭＳ 明朝");
    EXPECT_EQ(drawing.textColor, RGB(0, 255, 0));
    EXPECT_EQ(drawing.bkMode, TRANSPARENT);

    const CDCState& after = dc.GetState();
    EXPECT_EQ(after.pen, before.pen);
    EXPECT_EQ(after.font, before.font);
    EXPECT_EQ(after.bkMode, before.bkMode);
    EXPECT_EQ(after.textColor, before.textColor);
    EXPECT_EQ(after.textAlign, before.textAlign);
}

TEST(DrawNorthArrow, TurnsClockwiseWithTheAngle)
{
    CRecordingDC dc;
    DrawNorthArrow(&dc, std::numbers::pi / 2, {0, 0, 70, 70});
    std::vector<Segment> drawn = segments(dc);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1].first, (CPoint{60, 35})); // the tip points right
    // Escapement counts tenths of a degree counterclockwise, so a clockwise quarter turn is 270
    // degrees, or 2700.
    EXPECT_EQ(dc.CallsNamed("DrawText")[0].state.font.lfEscapement, 2700);
}

TEST(Draw3DFrame, LeavesTheInnerArea)
{
    // The rectangle is both input and output: it goes in with any position and comes back as the
    // free area measured from the frame's own corner. For 50 by 20 and no flags, 2 pixels are lost
    // on every side, giving 2,2,48,18.
    struct Case {
        unsigned flags;
        CRect inner;
        size_t borderLines;
        size_t fills;
    };
    const Case cases[] = {
        {0, {2, 2, 48, 18}, 4, 4},
        {kFrameDefault, {3, 3, 47, 17}, 8, 4},
        {kFramePressed, {1, 1, 50, 20}, 4, 2},
    };
    for (const Case& c : cases) {
        CRecordingDC dc;
        // The offset of 10,10 must not show up in the result or in the lines, the first of which
        // starts at 1,0.
        CRect rect{10, 10, 60, 30};
        Draw3DFrame(&dc, rect, c.flags);
        EXPECT_EQ(rect, c.inner) << c.flags;
        EXPECT_EQ(dc.Count("LineTo"), c.borderLines) << c.flags;
        EXPECT_EQ(dc.Count("FillSolidRect"), c.fills) << c.flags;
        EXPECT_EQ(segments(dc)[0], (Segment{{1, 0}, {50, 0}})) << c.flags;
        EXPECT_EQ(dc.GetPen(), CDC::StockPen(BLACK_PEN));
    }
}

TEST(Draw3DFrame, PaintsTheBevelInTheDesktopColours)
{
    CRecordingDC dc;
    CRect rect{0, 0, 50, 20};
    Draw3DFrame(&dc, rect, 0);
    std::vector<CRecordedCall> fills = dc.CallsNamed("FillSolidRect");
    ASSERT_EQ(fills.size(), 4u);
    // The numbers are left, top, right, bottom and colour. White covers the top and left first;
    // grey for the right and bottom follows and wins where they overlap, as at x = 48 in the top
    // strip.
    EXPECT_EQ(fills[0].args, (std::vector<long long>{1, 1, 49, 3, 0xFFFFFF}));
    EXPECT_EQ(fills[1].args, (std::vector<long long>{1, 1, 3, 19, 0xFFFFFF}));
    EXPECT_EQ(fills[2].args, (std::vector<long long>{48, 1, 50, 20, 0x808080}));
    EXPECT_EQ(fills[3].args, (std::vector<long long>{1, 18, 50, 20, 0x808080}));
}
