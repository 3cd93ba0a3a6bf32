#include "CPointPtrArray.h"
#include "CPolylist2F.h"
#include "CTypedArray.h"
#include "TestPolylines.h"

#include <gtest/gtest.h>

namespace {

// The counter-clockwise squares of the union and cut examples, already
// holding their crossing points (10, 5) and (5, 10).
void fillA(CPolylist2F& a)
{
    FillPolyline(a, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 5.0}, {10.0, 10.0}, {5.0, 10.0}, {0.0, 10.0}});
}

void fillB(CPolylist2F& b)
{
    FillPolyline(b, {{5.0, 5.0}, {10.0, 5.0}, {15.0, 5.0}, {15.0, 15.0}, {5.0, 15.0}, {5.0, 10.0}});
}

const std::vector<CVector2F> kUnion = {{0.0, 0.0},   {10.0, 0.0}, {10.0, 5.0}, {15.0, 5.0},
                                       {15.0, 15.0}, {5.0, 15.0}, {5.0, 10.0}, {0.0, 10.0}};
const std::vector<CVector2F> kCut = {{0.0, 0.0}, {10.0, 0.0}, {10.0, 5.0},
                                     {5.0, 5.0}, {5.0, 10.0}, {0.0, 10.0}};

} // namespace

TEST(PolylineOperations, SortAlongDirection)
{
    struct Case {
        CVector2F direction;
        std::vector<CVector2F> in, out;
    };
    const Case cases[] = {
        {{0.0, 1.0}, {{0.0, 1.0}, {0.0, 3.0}, {0.0, 2.0}}, {{0.0, 3.0}, {0.0, 2.0}, {0.0, 1.0}}},
        {{0.0, -1.0}, {{0.0, 1.0}, {0.0, 3.0}, {0.0, 2.0}}, {{0.0, 1.0}, {0.0, 2.0}, {0.0, 3.0}}},
        {{1.0, 0.0}, {{1.0, 0.0}, {3.0, 0.0}, {2.0, 0.0}}, {{1.0, 0.0}, {2.0, 0.0}, {3.0, 0.0}}},
        {{-1.0, 0.0}, {{1.0, 0.0}, {3.0, 0.0}, {2.0, 0.0}}, {{3.0, 0.0}, {2.0, 0.0}, {1.0, 0.0}}},
        // |x| = 0.04 is below the calculator tolerance: sorted by y
        {{0.04, 1.0}, {{3.0, 1.0}, {1.0, 3.0}, {2.0, 2.0}}, {{1.0, 3.0}, {2.0, 2.0}, {3.0, 1.0}}},
    };
    for (const Case& c : cases) {
        CPolylist2F polyline;
        for (const CVector2F& p : c.in)
            polyline.AddPoint(p.x, p.y);
        polyline.SortAlongDirection(c.direction);
        EXPECT_TRUE(SamePoints(polyline.Values(), c.out)) << c.direction.x << "," << c.direction.y;
    }
}

TEST(PolylineOperations, UnionAndCutOfTwoSquares)
{
    CPolylist2F a, b;
    fillA(a);
    fillB(b);
    EXPECT_TRUE(a.UnionRuns(b, 0.1));
    EXPECT_TRUE(SamePoints(a.Values(), kUnion));

    CPolylist2F c, d;
    fillA(c);
    fillB(d);
    EXPECT_TRUE(c.SubtractRuns(d, 0.1));
    EXPECT_TRUE(SamePoints(c.Values(), kCut));

    CPolylist2F e, f;
    fillA(e);
    fillB(f);
    std::list<COutlineRun> runs;
    EXPECT_TRUE(e.SubtractRunsInto(f, 0.1, runs));
    EXPECT_TRUE(SamePoints(e.Values(), kCut));
    ASSERT_EQ(runs.size(), 1u); // the run inside B, not used
    EXPECT_TRUE(runs.front().used);
}

TEST(PolylineOperations, UnionOfApartAndNestedOutlines)
{
    const std::vector<CVector2F> small = {{2.0, 2.0}, {4.0, 2.0}, {4.0, 4.0}, {2.0, 4.0}};
    const std::vector<CVector2F> big = {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}};
    const std::vector<CVector2F> apart = {{20.0, 0.0}, {30.0, 0.0}, {30.0, 10.0}, {20.0, 10.0}};
    struct Case {
        std::vector<CVector2F> a, b, result;
    };
    const Case cases[] = {{big, apart, big}, {small, big, big}, {big, small, big}, {{}, small, small}};
    for (const Case& c : cases) {
        CPolylist2F a, b;
        for (const CVector2F& p : c.a)
            a.AddPoint(p.x, p.y);
        for (const CVector2F& p : c.b)
            b.AddPoint(p.x, p.y);
        EXPECT_TRUE(a.UnionRuns(b, 0.1));
        EXPECT_TRUE(SamePoints(a.Values(), c.result));
    }
    CPolylist2F a, empty;
    FillPolyline(a, {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}});
    EXPECT_FALSE(a.UnionRuns(empty, 0.1));
    EXPECT_EQ(a.GetCount(), 3);
}

TEST(PolylineOperations, CutSharingAnEdgeLeavesNoSliver)
{
    CPolylist2F a, b;
    FillPolyline(a, {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {5.0, 10.0}, {0.0, 10.0}});
    FillPolyline(b, {{0.0, 0.0}, {5.0, 0.0}, {5.0, 10.0}, {0.0, 10.0}});
    EXPECT_TRUE(a.SubtractRuns(b, 0.1));
    EXPECT_TRUE(SameCycle(a.Values(), {{5.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {5.0, 10.0}}));
}

// The outline cut away may run the other way round: the piece left is the
// same, and the run inside goes, not the one outside.
TEST(PolylineOperations, CutByAnOutlineRunningTheOtherWayRound)
{
    const std::vector<CVector2F> room = {
        {1820.0, 910.0}, {1820.0, 1365.0}, {3185.0, 1365.0}, {3185.0, 910.0}};
    const std::vector<CVector2F> cutter = {{0.0, 0.0},       {2275.0, 0.0},    {2275.0, 910.0},
                                           {2275.0, 1365.0}, {2275.0, 3640.0}, {0.0, 3640.0}};
    const std::vector<CVector2F> left = {
        {2275.0, 910.0}, {2275.0, 1365.0}, {3185.0, 1365.0}, {3185.0, 910.0}};
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "cutter turned" : "cutter as drawn");
        CPolylist2F a, b;
        FillPolyline(a, room);
        FillPolyline(b, cutter);
        if (turned)
            b.Reverse();
        ASSERT_EQ(a.InsertAllCrossings(b, 0.1), 1);
        EXPECT_TRUE(a.SubtractRuns(b, 0.1));
        EXPECT_TRUE(SameCycle(a.Values(), left) || SameCycle(a.Values(), {left.rbegin(), left.rend()}));
    }
}

TEST(PolylineOperations, InsertAllCrossingsThenUnite)
{
    CPolylist2F a, b;
    FillPolyline(a, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    FillPolyline(b, {{5.0, 5.0}, {15.0, 5.0}, {15.0, 15.0}, {5.0, 15.0}});
    EXPECT_EQ(a.InsertAllCrossings(b, 0.1), 1);
    EXPECT_TRUE(SamePoints(a.Values(),
                           {{0.0, 0.0}, {10.0, 0.0}, {10.0, 5.0}, {10.0, 10.0}, {5.0, 10.0}, {0.0, 10.0}}));
    EXPECT_TRUE(SameCycle(b.Values(),
                          {{5.0, 5.0}, {10.0, 5.0}, {15.0, 5.0}, {15.0, 15.0}, {5.0, 15.0}, {5.0, 10.0}}));
    EXPECT_TRUE(a.UnionRuns(b, 0.1));
    EXPECT_TRUE(SameCycle(a.Values(), kUnion));

    CPolylist2F c;
    FillPolyline(c, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    CPointPtrArray cut = MakeArray({{5.0, -5.0}, {5.0, 15.0}});
    c.closed = 1;
    c.InsertAllCrossingsOfPoints(cut, 0.1);
    EXPECT_TRUE(SamePoints(c.Values(),
                           {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {5.0, 10.0}, {0.0, 10.0}}));
    EXPECT_EQ(cut.GetSize(), 2);
}

TEST(PolylineOperations, InsertCrossingsCollectsThemAlongTheSegment)
{
    CPolylist2F square, out;
    FillPolyline(square, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    square.InsertCrossings(out, {15.0, 5.0}, {-5.0, 5.0}, 0.1);
    EXPECT_TRUE(SamePoints(out.Values(), {{10.0, 5.0}, {0.0, 5.0}}));
    EXPECT_TRUE(SamePoints(square.Values(),
                           {{0.0, 5.0}, {0.0, 0.0}, {10.0, 0.0}, {10.0, 5.0}, {10.0, 10.0}, {0.0, 10.0}}));

    // A segment meeting an edge at under three degrees crosses it all the same.
    CPolylist2F wide, crossed;
    FillPolyline(wide, {{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 1000.0}, {0.0, 1000.0}});
    wide.InsertCrossings(crossed, {0.0, -25.0}, {1000.0, 25.0}, 0.1);
    EXPECT_TRUE(SamePoints(crossed.Values(), {{500.0, 0.0}}));
    EXPECT_TRUE(SamePoints(wide.Values(), {{0.0, 0.0},
                                           {500.0, 0.0},
                                           {1000.0, 0.0},
                                           {1000.0, 25.0},
                                           {1000.0, 1000.0},
                                           {0.0, 1000.0}}));
}

TEST(PolylineOperations, SubtractByMarkedRuns)
{
    CPolylist2F a, b;
    fillA(a);
    fillB(b);
    EXPECT_EQ(a.Subtract(b, 0.1), 1);
    EXPECT_EQ(b.IsClockwise(), 1); // the argument is made clockwise in place
    EXPECT_TRUE(
        SameCycle(a.Values(), {{0.0, 10.0}, {5.0, 10.0}, {5.0, 5.0}, {10.0, 5.0}, {10.0, 0.0}, {0.0, 0.0}}));
}

TEST(PolylineOperations, RunsBetweenSeparators)
{
    CPolylist2F square, other;
    FillPolyline(square, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    // inside, a vertex, outside, outside, a vertex, a vertex
    FillPolyline(other, {{5.0, 5.0}, {10.0, 10.0}, {20.0, 20.0}, {20.0, 0.0}, {10.0, 0.0}, {0.0, 0.0}});
    square.MarkRunsInside(other, 0.1);
    ASSERT_EQ(other.GetCount(), 7);
    EXPECT_EQ(other.GetAt(2), nullptr);
    EXPECT_EQ(other.GetAt(3), nullptr);
    EXPECT_EQ(other.GetAt(6), nullptr); // after the second of two vertices in a row
    EXPECT_TRUE(SamePoints(other.Values(), {{5.0, 5.0}, {10.0, 10.0}, {10.0, 0.0}, {0.0, 0.0}}));

    CPolylist2F run;
    ASSERT_TRUE(other.ExtractRun(run));
    EXPECT_TRUE(SamePoints(run.Values(), {{10.0, 0.0}, {0.0, 0.0}}));
    ASSERT_TRUE(other.ExtractRun(run));
    EXPECT_TRUE(SamePoints(run.Values(), {{5.0, 5.0}, {10.0, 10.0}})); // found after wrapping round
    EXPECT_FALSE(other.ExtractRun(run));
    EXPECT_EQ(other.GetCount(), 3); // the separators stay

    CPolylist2F plain;
    FillPolyline(plain, {{1.0, 1.0}, {2.0, 2.0}});
    EXPECT_FALSE(plain.ExtractRun(run));
    EXPECT_EQ(plain.GetCount(), 2);

    CPolylist2F target, splice;
    FillPolyline(target, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}});
    FillPolyline(splice, {{10.0, 0.0}, {7.0, 3.0}, {8.0, 4.0}, {10.0, 10.0}});
    target.SpliceRun(splice, 0.1);
    EXPECT_TRUE(SamePoints(target.Values(), {{0.0, 0.0}, {10.0, 0.0}, {7.0, 3.0}, {8.0, 4.0}, {10.0, 10.0}}));
}

TEST(PolylineOperations, RunTests)
{
    CPolylist2F square;
    FillPolyline(square, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    COutlineRun inside{{{2.0, 2.0}, {4.0, 4.0}}};
    COutlineRun along{{{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}}};
    COutlineRun against{{{10.0, 0.0}, {0.0, 0.0}}};
    COutlineRun single{{{5.0, 5.0}}};
    EXPECT_TRUE(inside.IsInside(square, 0.1));
    EXPECT_FALSE(along.IsInside(square, 0.1));
    EXPECT_TRUE(along.IsOnOutline(square, 0.1));
    EXPECT_TRUE(along.FollowsEdge(square, 0.1));
    EXPECT_FALSE(against.FollowsEdge(square, 0.1));
    // Along part of an edge, a hair beside it; against it; or beyond the tolerance.
    COutlineRun besidePart{{{2.0, 0.05}, {6.0, 0.05}}};
    COutlineRun besideAgainst{{{6.0, 0.05}, {2.0, 0.05}}};
    COutlineRun tooFar{{{2.0, 0.5}, {6.0, 0.5}}};
    EXPECT_TRUE(besidePart.FollowsEdge(square, 0.1));
    EXPECT_FALSE(besideAgainst.FollowsEdge(square, 0.1));
    EXPECT_FALSE(tooFar.FollowsEdge(square, 0.1));
    EXPECT_FALSE(single.IsInside(square, 0.1));
    EXPECT_FALSE(single.FollowsEdge(square, 0.1));
    EXPECT_TRUE(along.StartsAt({0.05, 0.0}));
    along.used = true;
    EXPECT_FALSE(along.StartsAt({0.0, 0.0}));
    COutlineRun joined;
    joined.AppendAllButLast(along);
    EXPECT_TRUE(SamePoints(joined.points, {{0.0, 0.0}, {10.0, 0.0}}));
}

// A run whose first edge is shorter than the tolerance lies along the other's
// outline only there: where it goes on is told by its next edge, so a cut
// takes a run that pokes deep into the cutter from a hair inside its edge.
TEST(PolylineOperations, RunWithAHairShortFirstEdgeIsToldByItsNextEdge)
{
    CPolylist2F square;
    FillPolyline(square, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    struct Case {
        std::vector<CVector2F> points;
        bool inside;
        bool onOutline;
    };
    const Case cases[] = {
        {{{0.0, 5.0}, {1.2, 5.0}, {5.0, 8.0}}, true, false},    // on into the square
        {{{0.0, 5.0}, {-1.2, 5.0}, {-5.0, 8.0}}, false, false}, // on away from it
        {{{0.0, 5.0}, {0.5, 5.0}, {0.0, 8.0}}, false, true},    // a hair beside its edge all along
        {{{0.0, 5.0}, {3.0, 5.0}, {0.5, 8.0}}, true, false},    // the first edge tells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.points[1].x));
        const COutlineRun run{c.points};
        EXPECT_EQ(run.IsInside(square, 1.0), c.inside);
        EXPECT_EQ(run.IsOnOutline(square, 1.0), c.onOutline);
    }
}

// A run round a corner a hair beside the other's slanting edge, out from it
// or into it: the middles of its edges lie about a tolerance off that edge,
// the corner twice as far, and the corner tells the side.
TEST(PolylineOperations, RunRoundACornerBesideASlantingEdgeIsToldByTheCorner)
{
    CPolylist2F other;
    FillPolyline(other, {{-630.0, -840.0}, {52.5, 70.0}, {-630.0, 70.0}});
    struct Case {
        std::vector<CVector2F> points;
        bool inside;
    };
    const Case cases[] = {
        {{{2.5, 10.0 / 3.0}, {2.5, 0.0}, {0.0, 0.0}}, false},       // out of it
        {{{2.5, 10.0 / 3.0}, {0.0, 10.0 / 3.0}, {0.0, 0.0}}, true}, // into it
        {{{2.475, 3.3}, {0.0, 3.3}, {0.0, 0.0}}, true},             // into it, a hair less
        {{{2.475, 3.3}, {2.475, 0.0}, {0.0, 0.0}}, false},          // out of it, a hair less
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points[1].x) + ", " + std::to_string(c.points[1].y));
        const COutlineRun run{c.points};
        EXPECT_EQ(run.IsInside(other, 1.0), c.inside);
        EXPECT_FALSE(run.IsOnOutline(other, 1.0));
    }
}

TEST(PolylineOperations, TypedArrayOwnsItsPolylines)
{
    static int destroyed = 0;
    struct CountedPolyline : CPolylist2F {
        ~CountedPolyline() override { ++destroyed; }
    };
    CTypedArray array;
    for (int i = 0; i < 2; ++i) {
        auto polyline = std::make_unique<CountedPolyline>();
        FillPolyline(*polyline, {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}});
        array.Add(std::move(polyline));
    }
    std::unique_ptr<CPolylist2F> kept = array.Detach(0);
    EXPECT_EQ(array.GetSize(), 1);
    array.RemoveAll();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(kept->GetCount(), 4);
}
