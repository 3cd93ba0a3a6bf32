/*
 * Checks a single stair part by itself: its step count, tread lines, break symbol, centre and
 * walking lines, rotation and record. The outline's first and last points form the edge where a
 * flight starts, while a winder's first point is the corner its treads turn about. Most tests use
 * a flight of width 910 from MakeFlight, without any stair as its parent.
 */
#include "CStairCellBox.h"
#include "RecordTestSupport.h"
#include "StairTestSupport.h"

#include <limits>
#include <numbers>

namespace {

// A flight climbing +y from the edge (0,0)-(910,0) for the given length.
std::unique_ptr<CStairRect> MakeFlight(double length)
{
    auto part = std::make_unique<CStairRect>();
    SetStairOutline(*part, {{0.0, 0.0}, {0.0, length}, {910.0, length}, {910.0, 0.0}});
    // The angle is stored apart from the points and has to agree with them. Here the sides run
    // along +y.
    part->m_dAngle = std::numbers::pi / 2;
    part->m_nKind = CStairRect::kFlight;
    return part;
}

} // namespace

TEST(CStairRect, CountsThreeTreadsPerGridStep)
{
    struct Case {
        double length;
        int steps;
        double stepLength;
    };
    // A tread aims at 910 / 3 = 303.33. 1000 holds 3.3 of these and gets 3, while 100 holds only a
    // third of one and still gets 1. The step length is the run divided by the count, so the last
    // tread meets the end.
    for (const Case& c : {Case{2730.0, 9, 2730.0 / 9}, Case{1000.0, 3, 1000.0 / 3}, Case{100.0, 1, 100.0}}) {
        auto flight = MakeFlight(c.length);
        double stepLength = 0.0;
        CVector2F start;
        CVector2F opposite;
        EXPECT_EQ(flight->CountSteps(&start, &opposite, &stepLength), c.steps) << c.length;
        EXPECT_NEAR(stepLength, c.stepLength, 1e-9);
        EXPECT_EQ(start, CVector2F(0.0, 0.0));
        EXPECT_EQ(opposite, CVector2F(910.0, 0.0));
    }
}

// A winder has three steps whatever its size. An unknown kind gives 0, but a flight with no points
// gives -1, which code adding up steps must not take as a count.
TEST(CStairRect, CountsWindersEmptyPartsAndUnknownKinds)
{
    auto part = MakeFlight(910.0);
    for (int kind : {CStairRect::kStartWinder, CStairRect::kCornerWinder, CStairRect::kEndWinder}) {
        part->m_nKind = kind;
        EXPECT_EQ(part->CountSteps(), 3);
    }
    part->m_nKind = CStairRect::kNoKind;
    EXPECT_EQ(part->CountSteps(), 0);
    CStairRect empty;
    empty.m_nKind = CStairRect::kFlight;
    EXPECT_EQ(empty.CountSteps(), -1);
}

TEST(CStairRect, HugeOrNonFiniteFlightsStayBounded)
{
    // 1e15 / 303.33 is about 3.3e12, more than a 32-bit int holds, so the count has to be capped.
    // An infinite run gives 0 instead of the cap.
    auto huge = MakeFlight(1e15);
    EXPECT_EQ(huge->CountSteps(), CStairRect::kMaxFlightTreads);
    auto broken = MakeFlight(std::numeric_limits<double>::infinity());
    EXPECT_EQ(broken->CountSteps(), 0);
}

TEST(CStairRect, DrawsTreadsUpToTheEndEdge)
{
    auto flight = MakeFlight(2730.0);
    CCellCompo* group = flight->BuildShape();
    // Child 0 is the outline and the nine treads follow. The lower edge has no line of its own,
    // and the ninth lies on the upper edge.
    ASSERT_EQ(group->GetChildCount(), 1 + 9);
    auto* last = dynamic_cast<CCellPoly*>(group->GetChild(9));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(SameStairPoints(PlanPoints(*group, *last), {{0.0, 2730.0}, {910.0, 2730.0}}));
    EXPECT_EQ(last->Pen.lopnColor, 0x000000u);
    EXPECT_FALSE(last->Close);
}

TEST(CStairRect, BreakSymbolIsAZigzagBetweenItsEnds)
{
    // The symbol of size 300 sits in the middle of the 900, from 300 to 600, and swings half its
    // size, 150, to either side.
    std::vector<CVector2F> points = CStairRect::MakeBreakPoints({0.0, 0.0}, {900.0, 0.0}, 300.0);
    EXPECT_TRUE(SameStairPoints(
        points, {{0.0, 0.0}, {300.0, 0.0}, {300.0, -150.0}, {600.0, 150.0}, {600.0, 0.0}, {900.0, 0.0}}));
}

TEST(CStairRect, WinderTreadsFanOutFromTheFirstCorner)
{
    CStairRect winder;
    SetStairOutline(winder, {{0.0, 0.0}, {0.0, 910.0}, {910.0, 910.0}, {910.0, 0.0}});
    winder.m_nKind = CStairRect::kCornerWinder;
    CCellCompo* group = winder.BuildShape();
    std::vector<CVector2F> ends;
    // Starts at 1 to pass over the outline cell.
    for (int i = 1; i < group->GetChildCount(); ++i)
        ends.push_back(PlanPoints(*group, *dynamic_cast<CCellPoly*>(group->GetChild(i))).back());
    // The treads end at the middles of the two sides away from (0,0) and then at the last corner,
    // so their angles are not equal: the first stands at about 63 degrees.
    EXPECT_TRUE(SameStairPoints(ends, {{455.0, 910.0}, {910.0, 455.0}, {910.0, 0.0}}));

    std::vector<CVector2F> centre;
    EXPECT_TRUE(winder.GetCentrePoints(centre));
    EXPECT_TRUE(SameStairPoints(centre, {{0.0, 455.0}, {455.0, 455.0}, {455.0, 0.0}}));
}

TEST(CStairRect, WalkingPointsStopAtTheOmittedStep)
{
    auto flight = MakeFlight(2730.0); // 9 steps
    std::vector<CVector2F> points;
    // The counter carries the step number from part to part. This flight holds steps 3 to 11, so
    // omitted step 5 is its third and the line ends after two treads, at 606.67. The counter still
    // advances by all 9.
    int counter = 3;
    flight->GetWalkingPoints(points, 5, counter);
    EXPECT_EQ(counter, 12);
    EXPECT_TRUE(SameStairPoints(points, {{455.0, 0.0}, {455.0, 2 * 303.333333333333}}, 1e-6));

    CStairRect winder;
    SetStairOutline(winder, {{0.0, 0.0}, {0.0, 910.0}, {910.0, 910.0}, {910.0, 0.0}});
    winder.m_nKind = CStairRect::kStartWinder;
    points.clear();
    counter = 0;
    winder.GetWalkingPoints(points, 1, counter);
    // The line ends halfway along the first tread, between (0,0) and (455,910).
    EXPECT_TRUE(SameStairPoints(points, {{0.0, 455.0}, {227.5, 455.0}}));
    points.clear();
    counter = 0;
    // When the first step itself is omitted, the part adds no points.
    winder.GetWalkingPoints(points, 0, counter);
    EXPECT_TRUE(points.empty());
}

TEST(CStairRect, RotatingTurnsTheAngleAndTransformingChangesNothing)
{
    auto flight = MakeFlight(910.0);
    double angle = flight->m_dAngle;
    flight->Rotate({455.0, 455.0}, std::numbers::pi / 2);
    flight->Rotate({455.0, 455.0}, std::numbers::pi / 2);
    // The angle is added up without being brought back into a range.
    EXPECT_NEAR(flight->m_dAngle, angle + std::numbers::pi, 1e-12);
    EXPECT_TRUE(SameStairPoints(PointsOf(*flight), {{910.0, 910.0}, {910.0, 0.0}, {0.0, 0.0}, {0.0, 910.0}}));

    std::vector<CVector2F> before = PointsOf(*flight);
    // Returns true although the part's points stay where they are.
    EXPECT_TRUE(flight->Transform({0.0, 0.0}, {100.0, 100.0}, {2.0, 2.0}));
    EXPECT_TRUE(SameStairPoints(PointsOf(*flight), before));
}

TEST(CStairRect, APartWithoutAStairDrawsAnUnfilledOutline)
{
    auto flight = MakeFlight(910.0);
    ASSERT_EQ(flight->GetParent(), nullptr);
    CStairCellBox box(*flight->GetOutline());
    std::unique_ptr<CCellPoly> outline = flight->BuildOutlineCell(box);
    // With no stair to ask for a fill, the outline stays open to what lies behind it.
    EXPECT_FALSE(outline->Fill);
    EXPECT_TRUE(outline->Close);
    EXPECT_EQ(outline->Pen.lopnColor, 0x303030u);
}

TEST(CStairRect, RecordRoundTripsAndRejectsAWrongTag)
{
    auto flight = MakeFlight(1820.0);
    // Does not match the outline's direction, so it can only come back from the record.
    flight->m_dAngle = 1.25;
    std::string bytes = StoreRecord(*flight);
    EXPECT_EQ(bytes.size(), static_cast<size_t>(flight->GetArchiveSize()));
    EXPECT_EQ(bytes.substr(0, 14), Text("CStairRect"));

    CStairRect loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    EXPECT_EQ(loaded.m_dAngle, 1.25);
    EXPECT_EQ(loaded.m_nKind, CStairRect::kFlight);
    EXPECT_TRUE(SameStairPoints(PointsOf(loaded), PointsOf(*flight)));

    std::string damaged = bytes;
    // The first letter of the class name, after the 4-byte length.
    damaged[4] = 'X';
    CStairRect rejected;
    EXPECT_EQ(LoadFailure(rejected, damaged).m_cause, 5);
}
