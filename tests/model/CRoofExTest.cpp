/*
 * Tests the display shape, cloning and storing of CRoofEx. BuildShape scales the outline into a
 * unit box and leaves position and size to the group, so the two have to agree to give the world
 * outline back. Cloning and the archive record are checked on a roof with a child.
 */
#include "CRoofEx.h"
#include "AnnotationTestSupport.h"
#include "CCellTracker.h"
#include "ElementTestSupport.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

TEST(CRoofEx, PolygonLiesInTheUnitBoxFromTheMinimumCorner)
{
    CRoofEx roof;
    SetRectangle(roof, 1000, 2000, 5000, 4000);
    CCellCompo* group = roof.BuildShape();
    ASSERT_EQ(group->GetChildCount(), 2);
    auto* surface = dynamic_cast<CCellPoly*>(group->GetChild(0));
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(SamePoints(surface->Points.Values(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_TRUE(surface->Fill);
    EXPECT_EQ(surface->Pen.lopnColor, 0x0000FFu);
    EXPECT_EQ(surface->Brush.lbColor, 0x31AA7Bu);
    EXPECT_NE(dynamic_cast<CCellTracker*>(group->GetChild(1)), nullptr);
    EXPECT_EQ(group->GetOrigin(), CVector2F(1000, 2000));
    EXPECT_EQ(group->GetSize(), CVector2F(4000, 2000));
    EXPECT_TRUE(
        SamePoints(WorldPoints(*group, *surface), {{1000, 2000}, {5000, 2000}, {5000, 4000}, {1000, 4000}}));

    // All points share one y, so the box has no height to divide by; y must come out as 0 rather
    // than NaN, while x still scales, 100 / 400 = 0.25.
    CRoofEx flat;
    SetOutline(flat, {CVector2F(0, 300), CVector2F(100, 300), CVector2F(400, 300)});
    auto* line = dynamic_cast<CCellPoly*>(flat.BuildShape()->GetChild(0));
    EXPECT_TRUE(SamePoints(line->Points.Values(), {{0.0, 0.0}, {0.25, 0.0}, {1.0, 0.0}}));
}

TEST(CRoofEx, CloneAndRecordKeepOutlineNameAndChildren)
{
    CRoofEx roof;
    SetRectangle(roof, 0, 0, 3000, 2000);
    roof.SetName("屋根");
    roof.SetRoofValue(4);
    auto child = std::make_unique<CRoofEx>();
    SetRectangle(*child, 10, 10, 20, 20);
    roof.AddChild(std::move(child));
    EXPECT_EQ(roof.GetMatchKind(), 1);
    EXPECT_EQ(roof.GetType(), kTypeRoof);

    auto clone = roof.Clone();
    auto* copy = dynamic_cast<CRoofEx*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetID(), roof.GetID());
    EXPECT_EQ(copy->GetName(), "屋根");
    EXPECT_EQ(OutlineOf(*copy).size(), 4u);
    EXPECT_EQ(copy->CountAliveChildren(), 1);
    // The 4 set on the original is not carried over; a clone starts at 0.
    EXPECT_EQ(copy->GetRoofValue(), 0);

    const auto [first, again] = RoundTrip(roof);
    EXPECT_EQ(first, again);
    // Emptied so that class tags noted during the round trip cannot alter the size counted next.
    ClearClassTagSet();
    EXPECT_EQ(static_cast<size_t>(roof.GetArchiveSize()), first.size());
}
