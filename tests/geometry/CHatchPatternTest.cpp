/*
 * Runs the line generator of a hatch pattern on small outlines whose crossings can be worked out
 * by hand. Helpers build a visible pattern, Generate fills HorizontalLines and VerticalLines, and
 * the tests compare the points found there. Those points are normalised to the outline's box, with
 * its centre at 0 and its sides at -0.5 and 0.5, so y 250 in a box of 1000 becomes -0.25. Setters
 * clear Generated along with the lines, whereas a direct write to a field leaves both as they are.
 */
#include "CHatchPattern.h"

#include "CPointArray2F.h"
#include "CPolylist2F.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Writes the fields directly instead of calling the setters. Generated keeps the 0 it got from the
// constructor, and the caller decides when to run Generate.
CHatchPattern ShownPattern(std::initializer_list<CVector2F> outline, int kind = 0, int vertical = 0)
{
    CHatchPattern pattern;
    for (const CVector2F& p : outline)
        pattern.Outline.AddPoint(p.x, p.y);
    pattern.Shown = 1;
    pattern.Kind = kind;
    pattern.Vertical = vertical;
    return pattern;
}

CHatchPattern Square(int kind = 0, int vertical = 0)
{
    return ShownPattern({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, kind, vertical);
}

// An L whose arms both point up, so that a horizontal line meets both.
CHatchPattern TiltedL()
{
    // The box is 2000 wide and 1500 high. The inner corner at (1000, 1000) lies below the two tips
    // at y 1500, so a line between those heights leaves the outline and enters it again.
    return ShownPattern({{1000, 0}, {2000, 1000}, {1500, 1500}, {1000, 1000}, {500, 1500}, {0, 1000}});
}

// The points of the normalised lines at normalised y (or x) `at`.
std::vector<CVector2F> PointsOnLine(const CPointPtrArray& lines, double at, bool horizontal)
{
    // The margin of 1e-9 absorbs rounding in values such as 1/3, and the lines in these tests lie
    // much further apart, so no neighbour slips in.
    std::vector<CVector2F> found;
    for (const CVector2F& p : lines.Values())
        if (std::abs((horizontal ? p.y : p.x) - at) < 1e-9)
            found.push_back(p);
    return found;
}

} // namespace

TEST(CHatchPattern, ConstructsWithDefaultSettings)
{
    CHatchPattern pattern;
    EXPECT_EQ(pattern.PitchX, 250.0);
    EXPECT_EQ(pattern.PitchY, 250.0);
    EXPECT_EQ(pattern.Shown, 0);
    EXPECT_EQ(pattern.Generated, 0);
    EXPECT_EQ(pattern.Outline.GetCount(), 0);
}

TEST(CHatchPattern, HorizontalLinesOfASquareAreNormalisedToTheBox)
{
    CHatchPattern pattern = Square();
    pattern.Generate();
    EXPECT_EQ(pattern.Generated, 1);
    EXPECT_TRUE(
        SamePoints(pattern.HorizontalLines.Values(),
                   {{-0.5, -0.25}, {0.5, -0.25}, {-0.5, 0.0}, {0.5, 0.0}, {-0.5, 0.25}, {0.5, 0.25}}));
    EXPECT_TRUE(pattern.VerticalLines.IsEmpty());
}

TEST(CHatchPattern, VerticalDirectionFillsOnlyTheVerticalLines)
{
    CHatchPattern pattern = Square(0, 1);
    pattern.PitchX = 999.0; // kind 0 spaces vertical lines by PitchY
    // Had PitchX been used, a single line at x 999 would give 2 points instead of the 6 expected
    // from x 250, 500 and 750.
    pattern.Generate();
    EXPECT_TRUE(
        SamePoints(pattern.VerticalLines.Values(),
                   {{-0.25, -0.5}, {-0.25, 0.5}, {0.0, -0.5}, {0.0, 0.5}, {0.25, -0.5}, {0.25, 0.5}}));
    EXPECT_TRUE(pattern.HorizontalLines.IsEmpty());
}

TEST(CHatchPattern, NoLinesWhileHiddenOrWithoutOutline)
{
    CHatchPattern hidden = Square();
    hidden.Shown = 0;
    hidden.Generate();
    EXPECT_EQ(hidden.Generated, 0);
    EXPECT_TRUE(hidden.HorizontalLines.IsEmpty());

    CHatchPattern noOutline = Square();
    // The first call fills the lines, so the second has something to clear: an empty outline must
    // remove old lines, not merely add none.
    noOutline.Generate();
    noOutline.Outline.DeleteAllPoints();
    noOutline.Generate();
    EXPECT_TRUE(noOutline.HorizontalLines.IsEmpty());
    EXPECT_TRUE(noOutline.VerticalLines.IsEmpty());
}

TEST(CHatchPattern, ALineThroughBothArmsOfAnLCrossesItFourTimes)
{
    // The line crosses the slanted sides at x 250, 750, 1250 and 1750. Normalised, x 250 becomes
    // (250 - 1000) / 2000 = -0.375 and y becomes (1250 - 750) / 1500 = 1/3.
    CHatchPattern pattern = TiltedL();
    pattern.Generate();
    // y = 1250 in a box from y 0 to 1500 centred on 750; x over 2000 centred on 1000.
    EXPECT_TRUE(
        SamePoints(PointsOnLine(pattern.HorizontalLines, 1.0 / 3.0, true),
                   {{-0.375, 1.0 / 3.0}, {-0.125, 1.0 / 3.0}, {0.125, 1.0 / 3.0}, {0.375, 1.0 / 3.0}}));
}

TEST(CHatchPattern, ACrossingAtAVertexMetByTwoEdgesIsKeptOnce)
{
    // Each of these vertices ends one edge and starts the next, so going edge by edge meets it
    // twice; six hits have to shrink to three points.
    CHatchPattern pattern = TiltedL();
    pattern.Generate();
    // y = 1000 runs through the three vertices at x 0, 1000 and 2000.
    EXPECT_TRUE(SamePoints(PointsOnLine(pattern.HorizontalLines, 250.0 / 1500.0, true),
                           {{-0.5, 250.0 / 1500.0}, {0.0, 250.0 / 1500.0}, {0.5, 250.0 / 1500.0}}));
}

TEST(CHatchPattern, TilingGivesTheBrokenLinesTheirCrossings)
{
    // Kind 2 spaces the unbroken lines by PitchY and the broken ones by half of PitchX. The first
    // broken line, at x 125, is normalised to (125 - 500) / 1000 = -0.375.
    CHatchPattern pattern = Square(2, 0);
    pattern.Generate();
    EXPECT_EQ(pattern.HorizontalLines.GetSize(), 6);
    // Seven vertical lines 125 apart, each with its two ends and the three horizontals.
    EXPECT_EQ(pattern.VerticalLines.GetSize(), 7 * 5);
    EXPECT_TRUE(SamePoints(PointsOnLine(pattern.VerticalLines, -0.375, false),
                           {{-0.375, -0.5}, {-0.375, -0.25}, {-0.375, 0.0}, {-0.375, 0.25}, {-0.375, 0.5}}));

    CHatchPattern vertical = Square(2, 1);
    vertical.Generate();
    EXPECT_EQ(vertical.VerticalLines.GetSize(), 6);
    EXPECT_EQ(vertical.HorizontalLines.GetSize(), 7 * 5);
    EXPECT_TRUE(SamePoints(PointsOnLine(vertical.HorizontalLines, -0.375, true),
                           {{-0.5, -0.375}, {-0.25, -0.375}, {0.0, -0.375}, {0.25, -0.375}, {0.5, -0.375}}));
}

TEST(CHatchPattern, EachKindAndDirectionTakesItsPitches)
{
    // The counts are points, two per line. Turning the direction of kind 1 swaps which pitch
    // spaces which lines. Kind 5 has no layout, so both lists stay empty while Generated still
    // becomes 1.
    struct Case {
        int kind;
        int vertical;
        int horizontalPoints;
        int verticalPoints;
    };
    // PitchY 250 gives 3 lines across the 1000 box, PitchX 500 gives 1, PitchX / 2 gives 3.
    const Case cases[] = {
        {0, 0, 3 * 2, 0}, {0, 1, 0, 3 * 2}, {1, 0, 3 * 2, 1 * 2}, {1, 1, 1 * 2, 3 * 2}, {5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CHatchPattern pattern = Square(c.kind, c.vertical);
        pattern.PitchX = 500.0;
        pattern.Generate();
        EXPECT_EQ(pattern.HorizontalLines.GetSize(), c.horizontalPoints) << c.kind << "/" << c.vertical;
        EXPECT_EQ(pattern.VerticalLines.GetSize(), c.verticalPoints) << c.kind << "/" << c.vertical;
        EXPECT_EQ(pattern.Generated, 1);
    }
}

TEST(CHatchPattern, APitchLargerThanTheOutlineTriesOneLineOutsideIt)
{
    // The first line would stand at 1500, beyond the far side at 1000, and crosses nothing. Having
    // no lines is still a finished result, so Generated is set.
    CHatchPattern pattern = Square(1);
    pattern.PitchX = pattern.PitchY = 1500.0;
    pattern.Generate();
    EXPECT_TRUE(pattern.HorizontalLines.IsEmpty());
    EXPECT_TRUE(pattern.VerticalLines.IsEmpty());
    EXPECT_EQ(pattern.Generated, 1);
}

TEST(CHatchPattern, AnUnusablePitchEndsAtOnceWithNoLines)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Several of these would defeat a loop that steps by the pitch: 0 stands still, -250 runs the
    // wrong way, ordering comparisons with NaN are false, and 1e-9 would need 1000 / 1e-9 = 1e12
    // lines.
    for (double pitch : {0.0, -250.0, nan, infinity, -infinity, 1e-9}) {
        CHatchPattern pattern = Square(2);
        pattern.PitchX = pattern.PitchY = pitch;
        const auto started = std::chrono::steady_clock::now();
        pattern.Generate();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << pitch;
        EXPECT_TRUE(pattern.HorizontalLines.IsEmpty()) << pitch;
        EXPECT_TRUE(pattern.VerticalLines.IsEmpty()) << pitch;
    }
}

TEST(CHatchPattern, AnOutlineFarFromTheOriginStillEnds)
{
    // Neighbouring doubles near 1e20 lie 16384 apart, so adding 250 gives the same number back and
    // a plain stepping loop would never advance. The test asks that Generate returns, not which
    // lines it finds.
    const double far = 1e20; // the pitch vanishes when added at this size
    CHatchPattern pattern =
        ShownPattern({{far, far}, {far + 1e6, far}, {far + 1e6, far + 1e6}, {far, far + 1e6}});
    pattern.Generate();
    EXPECT_EQ(pattern.Generated, 1);
}

TEST(CHatchPattern, SortingDropsExactRepeatsOnly)
{
    // Equality is judged on the sort coordinate alone: (3, 5) goes because x 3 is already there,
    // although its y differs. 1.0000001 stays since no tolerance applies. The return value is the
    // number of points left.
    CPointPtrArray points = MakeArray({{3.0, 0.0}, {1.0, 0.0}, {3.0, 5.0}, {2.0, 0.0}, {1.0000001, 7.0}});
    EXPECT_EQ(CHatchPattern::SortByX(points), 4);
    EXPECT_TRUE(SamePoints(points.Values(), {{1.0, 0.0}, {1.0000001, 7.0}, {2.0, 0.0}, {3.0, 0.0}}));

    CPointPtrArray byY = MakeArray({{0, 2}, {5, 1}, {9, 2}});
    EXPECT_EQ(CHatchPattern::SortByY(byY), 2);
    EXPECT_TRUE(SamePoints(byY.Values(), {{5, 1}, {0, 2}}));
}

TEST(CHatchPattern, CrossSegmentsTakesOnlyAxisParallelPairsAlongTheWholeLine)
{
    // The pair (10, 0)-(0, 5) is diagonal and left out; the line through a and b
    // meets the second pair beyond b, which still counts.
    CPointPtrArray pairs = MakeArray({{0, 0}, {10, 0}, {0, 5}, {10, 5}});
    CPointPtrArray out;
    EXPECT_EQ(CHatchPattern::CrossSegments({4, -1}, {4, 1}, pairs, out), 2);
    EXPECT_TRUE(SamePoints(out.Values(), {{4, 0}, {4, 5}}));
}

TEST(CHatchPattern, AssignmentCopiesSettingsOutlineAndLinesDeeply)
{
    CHatchPattern source = Square(1);
    source.LineColor = 0x123456;
    source.DrawArea = 2;
    source.Generate();
    source.WorkPoints.Add(CVector2F(1, 1));

    CHatchPattern copy;
    // Source and target both hold a work point, so the empty list afterwards shows that assignment
    // neither copies them nor keeps the target's own.
    copy.WorkPoints.Add(CVector2F(2, 2));
    copy = source;
    EXPECT_EQ(copy.Generated, 1);
    EXPECT_EQ(copy.Kind, 1);
    EXPECT_EQ(copy.LineColor, 0x123456);
    EXPECT_EQ(copy.DrawArea, 2);
    EXPECT_TRUE(copy.WorkPoints.IsEmpty());
    EXPECT_TRUE(SamePoints(copy.Outline.Values(), source.Outline.Values()));
    EXPECT_TRUE(SamePoints(copy.HorizontalLines.Values(), source.HorizontalLines.Values()));
    EXPECT_TRUE(SamePoints(copy.VerticalLines.Values(), source.VerticalLines.Values()));

    source.HorizontalLines.GetAt(0)->x = 42.0;
    source.Outline.GetHead()->x = 42.0;
    EXPECT_EQ(copy.HorizontalLines.GetAt(0)->x, -0.5);
    EXPECT_EQ(copy.Outline.GetHead()->x, 0.0);

    CHatchPattern constructed(source);
    EXPECT_EQ(constructed.HorizontalLines.GetAt(0)->x, 42.0);
}

TEST(CHatchPattern, ANewGenerationReplacesTheLinesOfTheOldOutline)
{
    CHatchPattern pattern = Square();
    pattern.Generate();
    pattern.Outline.DeleteAllPoints();
    for (const CVector2F& p : {CVector2F(0, 0), CVector2F(1000, 0), CVector2F(1000, 600), CVector2F(0, 600)})
        pattern.Outline.AddPoint(p.x, p.y);
    // The points were changed on the outline itself and not through a setter of the pattern, so
    // the flag is cleared by hand.
    pattern.Generated = 0;
    pattern.Generate();
    // y 250 and 500 in a box 600 high: two lines, nothing of the old square.
    EXPECT_EQ(pattern.HorizontalLines.GetSize(), 4);
}

TEST(CHatchPattern, EverySetterDiscardsTheGeneratedLines)
{
    // SetShown(1) repeats the value the pattern already has, so that setter must discard the lines
    // even when nothing changes.
    const std::vector<std::function<void(CHatchPattern&)>> setters{
        [](CHatchPattern& p) { p.SetVertical(1); },    [](CHatchPattern& p) { p.SetKind(1); },
        [](CHatchPattern& p) { p.SetLineWidth(2); },   [](CHatchPattern& p) { p.SetLineType(3); },
        [](CHatchPattern& p) { p.SetLineColor(255); }, [](CHatchPattern& p) { p.SetPitchY(300); },
        [](CHatchPattern& p) { p.SetPitchX(300); },    [](CHatchPattern& p) { p.SetShown(1); },
        [](CHatchPattern& p) { p.SetDrawArea(1); },    [](CHatchPattern& p) { p.SetDrawWidth(2); },
        [](CHatchPattern& p) { p.SetDrawBorder(1); }};
    for (const auto& set : setters) {
        CHatchPattern pattern = Square();
        pattern.Generate();
        set(pattern);
        EXPECT_EQ(pattern.Generated, 0);
        EXPECT_TRUE(pattern.HorizontalLines.IsEmpty());
    }
    CHatchPattern pattern;
    pattern.SetPitchY(400.0);
    pattern.SetDrawArea(2);
    EXPECT_EQ(pattern.PitchY, 400.0);
    EXPECT_EQ(pattern.DrawArea, 2);
}
