/*
 * Checks an array that owns its points through pointers and may hold null entries. Copies must get
 * points of their own, while moving the array or calling ReleaseAll hands over the same objects.
 * Values leaves null entries out, whereas GetSize counts them. Other tests cover thinning an
 * outline and the bounding box built from an array.
 */
#include "CPointPtrArray.h"
#include "CRect2F.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

TEST(CPointPtrArray, IsRectilinear)
{
    // Neighbouring points must share x or y. A single point has no pair that could fail, but an
    // empty array is refused.
    EXPECT_TRUE(MakeArray({{0, 0}, {10, 0}, {10, 5}, {0, 5}}).IsRectilinear());
    EXPECT_FALSE(MakeArray({{0, 0}, {10, 1}}).IsRectilinear());
    EXPECT_FALSE(CPointPtrArray().IsRectilinear());
    EXPECT_TRUE(MakeArray({{3, 3}}).IsRectilinear());
    // The closing pair is not tested.
    EXPECT_TRUE(MakeArray({{0, 0}, {10, 0}, {10, 5}}).IsRectilinear());
}

TEST(CPointPtrArray, RemoveCollinear)
{
    struct Case {
        std::vector<CVector2F> in, out;
    };
    // The points are treated as a closed ring: in the second case (0, 0), (5, 0) and (10, 0) lie
    // on one line across the end of the array, so the last point takes the first place.
    const Case cases[] = {
        {{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        // first point in the middle of a side: the wrap merge replaces it
        {{{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        // collinear only up to rounding: directions compare exactly, so the point stays
        {{{0, 0}, {0.7, 0.3}, {0.7 * 7, 0.3 * 7}, {-5, 5}},
         {{0, 0}, {0.7, 0.3}, {0.7 * 7, 0.3 * 7}, {-5, 5}}},
        {{{0, 0}, {10, 0}}, {{0, 0}, {10, 0}}},
    };
    for (const Case& c : cases) {
        CPointPtrArray array;
        for (const CVector2F& p : c.in)
            array.Add(p);
        array.RemoveCollinear();
        EXPECT_TRUE(SamePoints(array.Values(), c.out));
    }
}

TEST(CPointPtrArray, RemoveCollinearKeepsTheGivenPoints)
{
    CPointPtrArray array = MakeArray({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    // (100, 100) matches no point, so just (5, 0) is protected here.
    array.RemoveCollinearKeeping({5, 0}, {100, 100});
    EXPECT_TRUE(SamePoints(array.Values(), {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}));

    CPointPtrArray wrapped = MakeArray({{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    wrapped.RemoveCollinearKeeping({5, 0}, {100, 100});
    EXPECT_TRUE(SamePoints(wrapped.Values(), {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
}

TEST(CPointPtrArray, CopiesAreDeepAndNullEntriesSurvive)
{
    CPointPtrArray array = MakeArray({{1, 2}, {3, 4}});
    array.Add(nullptr);
    std::unique_ptr<CPointPtrArray> clone = array.Clone();
    ASSERT_EQ(clone->GetSize(), 3);
    EXPECT_NE(clone->GetAt(0), array.GetAt(0));
    EXPECT_EQ(clone->GetAt(2), nullptr);
    clone->GetAt(0)->x = 99;
    EXPECT_DOUBLE_EQ(array.GetAt(0)->x, 1.0);
    array.DeleteAll();
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(clone->Values().size(), 2u);
}

TEST(CPointPtrArray, BoundingRectangle)
{
    CPointPtrArray points = MakeArray({{5.0, 7.0}, {-1.0, 9.0}, {3.0, -2.0}});
    points.Add(nullptr);
    // With y pointing up, top is the largest y and bottom the smallest. The null entry adds
    // nothing to the box.
    CRect2F box(points);
    EXPECT_DOUBLE_EQ(box.left, -1.0);
    EXPECT_DOUBLE_EQ(box.right, 5.0);
    EXPECT_DOUBLE_EQ(box.top, 9.0);
    EXPECT_DOUBLE_EQ(box.bottom, -2.0);
    CRect2F single(MakeArray({{4.0, 4.0}}));
    EXPECT_DOUBLE_EQ(single.SquaredDiagonal(), 0.0);
    EXPECT_DOUBLE_EQ(single.left, 4.0);
}

// Callers keep the addresses of points while they add further ones.
TEST(CPointPtrArray, PointsKeepTheirAddressesWhileTheArrayGrowsAndMoves)
{
    CPointPtrArray array;
    // Room for 3 is soon outgrown by 100 points, so the pointers may be moved to new storage while
    // the points themselves must stay put.
    array.Reserve(3);
    std::vector<CVector2F*> addresses;
    for (int i = 0; i < 100; ++i) {
        if (i == 50)
            array.Add(std::make_unique<CVector2F>(i, -i));
        else
            array.Add(CVector2F(i, -i));
        addresses.push_back(array.GetAt(i));
    }
    // Adding a copy of one of its own points, as the outline operations do.
    array.Add(*array.GetAt(0));

    // The move must pass on the point objects themselves, so the noted addresses still hold. Entry
    // 100 is the copy of point 0.
    CPointPtrArray moved = std::move(array);
    EXPECT_TRUE(array.IsEmpty());
    array.Add(CVector2F(7, 7)); // the moved-from array is usable again
    ASSERT_EQ(moved.GetSize(), 101);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(moved.GetAt(i), addresses[i]) << i;
        EXPECT_EQ(*moved.GetAt(i), CVector2F(i, -i)) << i;
    }
    EXPECT_EQ(*moved.GetAt(100), CVector2F(0, 0));
    EXPECT_EQ(*array.GetAt(0), CVector2F(7, 7));
}

TEST(CPointPtrArray, ReleaseAndRemoveKeepOrderNullEntriesAndHandedOverPoints)
{
    CPointPtrArray array = MakeArray({{1, 1}, {2, 2}});
    auto handedOver = std::make_unique<CVector2F>(3, 3);
    CVector2F* third = handedOver.get();
    // The points 1, 2 become 1, 3, 2; then a null entry and 4 follow, and removing index 0 leaves
    // 3, 2, null, 4.
    array.InsertAt(1, std::move(handedOver));
    array.Add(std::unique_ptr<CVector2F>());
    array.Add(CVector2F(4, 4));
    array.RemoveAt(0);

    // The caller owns the points from here on. The null entry keeps its place, so positions match
    // those in the array.
    std::vector<std::unique_ptr<CVector2F>> released = array.ReleaseAll();
    EXPECT_TRUE(array.IsEmpty());
    ASSERT_EQ(released.size(), 4u);
    EXPECT_EQ(released[0].get(), third);
    EXPECT_EQ(*released[1], CVector2F(2, 2));
    EXPECT_EQ(released[2], nullptr);
    EXPECT_EQ(*released[3], CVector2F(4, 4));
}
