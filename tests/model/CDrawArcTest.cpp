/*
 * Checks arcs given by a centre, a second outline point that carries the radius, and two angles in
 * degrees. The sampled points are tested together with the extents, the selection outline and the
 * crossing test, and non-finite or huge angles must not make sampling run on. Mirroring and
 * rotation are compared through the stored outline and angles. The last tests store arcs and load
 * them again, alone, in an older format and as children of a drawing.
 */
#include "CDrawArc.h"
#include "AnnotationTestSupport.h"
#include "CCellArc.h"
#include "CCellPolySelect.h"
#include "CDrawLine.h"
#include "CDrawMark.h"
#include "ElementTestSupport.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The second point starts one unit from the centre in x and is then pushed out by radius - 1. It
// ends at the centre plus the radius in both x and y: (1500, 1500) for centre (1000, 1000) and
// radius 500.
CDrawArc MakeArc(CVector2F centre, double radius, double start, double end)
{
    CDrawArc arc;
    CVector2F corner = CVector2F(centre.x + 1, centre.y);
    MakeRadiusPoint(centre, corner, radius - 1);
    SetOutline(arc, {centre, corner});
    arc.startAngle = start;
    arc.endAngle = end;
    return arc;
}

} // namespace

TEST(CDrawArc, FullCircleShapeAndHandles)
{
    CDrawArc arc = MakeArc(CVector2F(1000, 1000), 500, 0, 360);
    EXPECT_TRUE(SamePoints(OutlineOf(arc), {{1000, 1000}, {1500, 1500}}));
    CVector2F minimum;
    CVector2F maximum;
    arc.GetExtents(minimum, maximum);
    EXPECT_NEAR(minimum.x, 500, 1e-6);
    EXPECT_NEAR(minimum.y, 500, 1.0);
    EXPECT_NEAR(maximum.x, 1500, 1e-6);
    EXPECT_NEAR(maximum.y, 1500, 1.0);

    CCellCompo* group = arc.BuildShape();
    // The group is as large as the circle's diameter and has its origin at the centre.
    EXPECT_EQ(group->GetSize(), CVector2F(1000, 1000));
    EXPECT_EQ(group->GetOrigin(), CVector2F(1000, 1000));
    ASSERT_EQ(group->GetChildCount(), 2);
    ASSERT_NE(dynamic_cast<CCellArc*>(group->GetChild(0)), nullptr);
    auto* select = dynamic_cast<CCellPolySelect*>(group->GetChild(1));
    ASSERT_NE(select, nullptr);
    // The selection outline is a closed rectangle round the extents, so its first corner is
    // repeated as the fifth point.
    EXPECT_TRUE(SamePoints(WorldPoints(*group, *select),
                           {minimum, {minimum.x, maximum.y}, maximum, {maximum.x, minimum.y}, minimum},
                           1e-6));
}

TEST(CDrawArc, ArcThroughZeroEndsAtItsEndAngle)
{
    CDrawArc arc = MakeArc(CVector2F(0, 0), 1000, 300, 60);
    const auto samples = arc.SamplePoints();
    ASSERT_FALSE(samples.empty());
    // 300 to 420 degrees: every sample lies right of the centre, the last short of 60 degrees.
    for (const CVector2F& p : samples)
        EXPECT_GE(p.x, 499.0);
    const double last = std::atan2(samples.back().y, samples.back().x) * 180.0 / std::numbers::pi;
    EXPECT_GT(last, 55.0);
    EXPECT_LT(last, 60.0);
    CVector2F minimum;
    CVector2F maximum;
    arc.GetExtents(minimum, maximum);
    // The arc passes 360 degrees, where x is largest, so the extent reaches the full radius and
    // not just the 500 of its two ends.
    EXPECT_NEAR(maximum.x, 1000.0, 1e-9);
}

TEST(CDrawArc, MirroringMapsTheAngles)
{
    CDrawArc arc = MakeArc(CVector2F(100, 100), 50, 0, 90);
    arc.MirrorHorizontal(CVector2F(0, 0));
    // Negating y turns an angle a into 360 - a and reverses the direction, so start and end change
    // places: 0 to 90 becomes 270 to 360.
    EXPECT_EQ(arc.startAngle, 270.0);
    EXPECT_EQ(arc.endAngle, 360.0);
    EXPECT_TRUE(SamePoints(OutlineOf(arc), {{100, -100}, {150, -150}}));

    CDrawArc other = MakeArc(CVector2F(100, 100), 50, 0, 90);
    other.MirrorVertical(CVector2F(0, 0));
    // Negating x turns an angle a into 180 - a, again with the ends exchanged: 0 to 90 becomes 90
    // to 180.
    EXPECT_EQ(other.startAngle, 90.0);
    EXPECT_EQ(other.endAngle, 180.0);
    EXPECT_TRUE(SamePoints(OutlineOf(other), {{-100, 100}, {-150, 150}}));
}

TEST(CDrawArc, RotationMovesTheCentreOnly)
{
    CDrawArc arc = MakeArc(CVector2F(1000, 0), 100, 10, 80);
    arc.Rotate(CVector2F(0, 0), std::numbers::pi / 2);
    // The quarter turn, given in radians, takes the centre to (0, 1000). The second point keeps
    // its offset of (100, 100) from the centre instead of turning with it.
    EXPECT_TRUE(SamePoints(OutlineOf(arc), {{0, 1000}, {100, 1100}}, 1e-9));
    EXPECT_EQ(arc.startAngle, 10.0);
    EXPECT_EQ(arc.endAngle, 80.0);
}

TEST(CDrawArc, DamagedAnglesAreRefusedOrBounded)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto [start, end] :
         {std::pair{0.0, inf}, std::pair{inf, 0.0}, std::pair{nan, 10.0}, std::pair{-inf, 0.0}}) {
        CDrawArc arc = MakeArc(CVector2F(0, 0), 100, start, end);
        EXPECT_FALSE(arc.IsValid());
        EXPECT_TRUE(arc.SamplePoints().empty());
        // This line runs through the centre and would cut a circle of radius 100, so the refusal
        // is due to the angles.
        CPolylist2F line;
        line.AddPoint(-500, 0);
        line.AddPoint(500, 0);
        EXPECT_FALSE(arc.CrossesPolyline(&line));
    }
    // Far apart or huge angles would sample without end; they take at most one turn.
    for (auto [start, end] : {std::pair{0.0, 1e300}, std::pair{1e300, 0.0}, std::pair{1e18, 1e18 + 90}}) {
        CDrawArc arc = MakeArc(CVector2F(0, 0), 100, start, end);
        EXPECT_TRUE(arc.IsValid());
        EXPECT_LE(arc.SamplePoints().size(), 144u);
    }
}

TEST(CDrawArc, CrossingTestLeavesTheCallersPolylineAlone)
{
    CDrawArc arc = MakeArc(CVector2F(0, 0), 1000, 0, 360);
    CPolylist2F square;
    for (const CVector2F& p :
         {CVector2F(-450, -450), CVector2F(-450, 2000), CVector2F(2000, 2000), CVector2F(2000, -450)})
        square.AddPoint(p.x, p.y);
    ASSERT_TRUE(square.IsClockwise());
    EXPECT_TRUE(arc.CrossesPolyline(&square));
    // Reversing the caller's points in place would put another corner at index 1.
    EXPECT_EQ(*square.GetAt(1), CVector2F(-450, 2000));
}

TEST(CDrawArc, RecordRoundTripsAndOldFormatsLackTheWallFirstFlag)
{
    CDrawArc arc = MakeArc(CVector2F(10, 20), 300, 45, 270);
    arc.Attributes() = {1, 2, 3, 1, 0x0000FF, 0, 1};
    arc.Visibility() = {0, 1, 3};
    arc.reserved = 2.5;
    arc.SetName("円弧");
    const auto [first, again] = RoundTrip(arc);
    EXPECT_EQ(first, again);
    // The size is taken with an emptied class tag set and must equal the byte count of the stored
    // record.
    ClearClassTagSet();
    EXPECT_EQ(static_cast<size_t>(arc.GetArchiveSize()), first.size());

    CDrawArc old;
    // The wall-first flag is cut out of the record and format 340 is announced, so the loader must
    // not expect it; the flag then reads 0 although 1 was stored.
    EXPECT_EQ(LoadRecord(old, WithoutFieldBeforeOwnEnd(first), 340), 0u);
    EXPECT_EQ(old.Attributes().wallFirst, 0);
    EXPECT_EQ(old.endAngle, 270.0);
    EXPECT_EQ(old.reserved, 2.5);
}

TEST(CDrawArc, AnArcWithInfiniteAnglesLoadsErased)
{
    TestHouse house;
    auto* arc = house.Add(std::make_unique<CDrawArc>(MakeArc(CVector2F(0, 0), 100, 0, 90)));
    arc->endAngle = std::numeric_limits<double>::infinity();
    const std::string bytes = StoreRecord(house);
    TestHouse loaded;
    // A damaged child does not fail the whole load: the arc keeps its place in the child list,
    // marked as erased.
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    auto position = loaded.GetHeadChildPosition();
    CArchiBase* child = loaded.GetNextChild(position);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetType(), kTypeArc);
    EXPECT_TRUE(child->IsErased());
}
