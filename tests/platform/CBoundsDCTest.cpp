/*
 * Checks the rectangle that CBoundsDC gathers from drawing calls. Each case takes a fresh
 * recording device to measure with, draws through a CBoundsDC laid over it, and compares the
 * bounds. The recording device must come out with no text or line drawn and its font unchanged.
 */
#include "CBoundsDC.h"
#include "CRecordingDC.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(CBoundsDC, TakesInEachFigureWithItsPenAndEachTextWithinItsDiagonal)
{
    struct Case {
        std::string name;
        std::function<void(CDC&)> draw;
        CRect expected;
    };
    const CPoint zigzag[] = {{0, 0}, {40, -10}, {20, 30}};
    // Right and bottom are exclusive. A pen of width 1 adds 2 on each side, so x from 10 to 20
    // gives 8 to 23; width 6 adds 5, giving 5 to 26. Filled boxes add nothing, so the last case
    // ends at 70, 80.
    const Case cases[] = {
        {"thin line",
         [](CDC& dc) {
             dc.MoveTo(10, 10);
             dc.LineTo(20, 30);
         },
         {8, 8, 23, 33}},
        {"wide line",
         [](CDC& dc) {
             dc.SelectPen(MakePen(PS_SOLID, 6, 0));
             dc.MoveTo(10, 10);
             dc.LineTo(20, 30);
         },
         {5, 5, 26, 36}},
        {"polyline", [&](CDC& dc) { dc.Polyline(zigzag); }, {-2, -12, 43, 33}},
        {"filled box",
         [](CDC& dc) {
             dc.FillSolidRect({5, 6, 7, 8}, 0);
         },
         {5, 6, 7, 8}},
        // 12 by 12 pixels on the recording device: within 26 of its reference point.
        {"text", [](CDC& dc) { dc.TextOut(100, 100, "AB"); }, {74, 74, 127, 127}},
        {"arc and box",
         [](CDC& dc) {
             dc.Arc({0, 0, 10, 10}, {0, 0}, {10, 10});
             dc.FillRect({50, 60, 70, 80}, MakeSolidBrush(0));
         },
         {-2, -2, 70, 80}},
    };
    for (const Case& c : cases) {
        CRecordingDC measuring;
        CBoundsDC dc(measuring);
        EXPECT_FALSE(dc.HasBounds()) << c.name;
        c.draw(dc);
        ASSERT_TRUE(dc.HasBounds()) << c.name;
        EXPECT_EQ(dc.GetBounds(), c.expected) << c.name;
        // The measuring device draws nothing and keeps its own font.
        EXPECT_EQ(measuring.Count("TextOut") + measuring.Count("LineTo"), 0u) << c.name;
        EXPECT_EQ(measuring.GetFont(), CRecordingDC().GetFont()) << c.name;
    }
}
