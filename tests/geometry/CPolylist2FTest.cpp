/*
 * Checks a 2D outline that owns its points, keeps the corners of its bounding box and can be
 * stored as a tagged record. Adding, translating, appending and loading must leave the corners
 * right, while after a rotation the test calls RecomputeCorners. Several queries count the segment
 * from the last point back to the first, but NearestSegmentPoint leaves it out. The record tests
 * build bytes by hand to compare with what Serialize writes, or to make loading fail.
 */
#include "CPolylist2F.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CMemoryStream.h"
#include "CPlane3F.h"
#include "CPointPtrArray.h"
#include "TestPolylines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Serialize writes or reads according to the archive's mode. The bytes are taken while the archive
// still exists, so the record must have reached the stream by then.
std::string stored(CPolylist2F& polyline)
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::store);
    polyline.Serialize(archive);
    return stream.Bytes();
}

std::string le32(int32_t value)
{
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

std::string leDouble(double value)
{
    return std::string(reinterpret_cast<const char*>(&value), 8);
}

} // namespace

TEST(CPolylist2F, CornersFollowTheAddedPoints)
{
    CPolylist2F polyline;
    EXPECT_EQ(polyline.GetClosed(), 1);
    EXPECT_TRUE(SamePoints({polyline.GetMinCorner(), polyline.GetMaxCorner()}, {{0.0, 0.0}, {0.0, 0.0}}));
    // The first point must replace the corners at the origin instead of being merged with them, or
    // the box would stretch from (0, 0) to (5, 7).
    polyline.AddPoint(5.0, 7.0);
    EXPECT_TRUE(SamePoints({polyline.minCorner, polyline.maxCorner}, {{5.0, 7.0}, {5.0, 7.0}}));
    polyline.AddPoint(-1.0, 9.0);
    EXPECT_TRUE(SamePoints({polyline.minCorner, polyline.maxCorner}, {{-1.0, 7.0}, {5.0, 9.0}}));

    polyline.Translate({10.0, 0.0});
    EXPECT_TRUE(SamePoints(polyline.Values(), {{15.0, 7.0}, {9.0, 9.0}}));
    EXPECT_TRUE(SamePoints({polyline.minCorner, polyline.maxCorner}, {{9.0, 7.0}, {15.0, 9.0}}));

    CPolylist2F other;
    FillPolyline(other, {{100.0, 100.0}});
    polyline.AppendPolyline(other);
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_EQ(polyline.GetCount(), 3);
    EXPECT_TRUE(SamePoints({polyline.maxCorner}, {{100.0, 100.0}}));

    EXPECT_EQ(polyline.DeleteAllPoints(), 1);
    EXPECT_EQ(polyline.DeleteAllPoints(), 0);
}

TEST(CPolylist2F, RecordRoundTrip)
{
    CPolylist2F polyline;
    FillPolyline(polyline, {{1.0, 2.0}, {3.5, -4.0}, {0.0, 1e6}});
    std::string bytes = stored(polyline);
    // The size is 4 + 11 for the length and tag, 4 for the count, 3 * 16 for the points and 4 + 3
    // for the closing length and END. The closing part thus starts at 15 + 4 + 48 = 67.
    EXPECT_EQ(bytes.size(), 74u);
    EXPECT_EQ(polyline.GetArchiveSize(), 74);
    EXPECT_EQ(bytes.substr(0, 15), le32(11) + "CPolylist2F");
    EXPECT_EQ(bytes.substr(15, 4), le32(3));
    EXPECT_EQ(bytes.substr(67), le32(3) + "END");

    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::load);
    CPolylist2F loaded;
    // GetClosed gives a reference, so this sets the flag to 0, and a load that changed it would
    // show below.
    loaded.GetClosed() = 0;
    loaded.Serialize(archive);
    EXPECT_TRUE(SamePoints(loaded.Values(), polyline.Values(), 0.0));
    EXPECT_EQ(loaded.closed, 0); // not part of the record
    // The 74 bytes hold no corners, so loading has to work them out from the points.
    EXPECT_TRUE(SamePoints({loaded.minCorner, loaded.maxCorner}, {{0.0, -4.0}, {3.5, 1e6}}));
}

TEST(CPolylist2F, DamagedRecordsRaiseCauseFive)
{
    const std::string point = leDouble(1.0) + leDouble(2.0);
    const std::string cases[] = {
        le32(11) + "CPolyList2F" + le32(1) + point + le32(3) + "END",          // tag case differs
        le32(11) + "CPolylist2F" + le32(1) + point + le32(3) + "EDN",          // closing tag
        le32(11) + "CPolylist2F" + le32(-1) + le32(3) + "END",                 // negative count
        le32(11) + "CPolylist2F" + le32(0x7fffffff) + point + le32(3) + "END", // count beyond the data
    };
    for (const std::string& bytes : cases) {
        CMemoryStream stream(bytes);
        CArchive archive(stream, CArchive::load);
        CPolylist2F loaded;
        try {
            loaded.Serialize(archive);
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            // A wrong tag and an impossible count raise the same cause, even when 2147483647
            // points are announced and one is present. The file name field carries the class tag.
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
            EXPECT_EQ(e.m_strFileName, "CPolylist2F");
        }
    }
}

TEST(CPolylist2F, Orientation)
{
    CPolylist2F square;
    FillPolyline(square, {{0.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, {10.0, 0.0}});
    EXPECT_EQ(square.IsClockwise(), 1);
    square.Reverse();
    EXPECT_EQ(square.IsClockwise(), 0);
    EXPECT_TRUE(SamePoints(square.Values(), {{10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}, {0.0, 0.0}}));
    square.closed = 0;
    EXPECT_EQ(square.IsClockwise(), 0);
    // An empty closed outline counts as clockwise.
    EXPECT_EQ(CPolylist2F().IsClockwise(), 1);
}

// An outline whose first point is the origin used to lose that point in the
// containment test, and then contained nothing (or the wrong area).
TEST(CPolylist2F, ContainmentKeepsAFirstPointAtTheOrigin)
{
    struct Case {
        std::vector<CVector2F> outline;
        CVector2F p;
        bool inside;
    };
    const std::vector<CVector2F> square = {{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 1000.0}, {0.0, 1000.0}};
    const std::vector<CVector2F> triangle = {{0.0, 0.0}, {1000.0, 0.0}, {0.0, 1000.0}};
    const std::vector<CVector2F> ell = {{0.0, 0.0},   {20.0, 0.0},  {20.0, 10.0},
                                        {10.0, 10.0}, {10.0, 20.0}, {0.0, 20.0}};
    const std::vector<CVector2F> ellClockwise(ell.rbegin(), ell.rend());
    // (700, 700) lies in the triangle's box but beyond its slanted side, because 700 + 700 exceeds
    // 1000. (15, 15) likewise lies in the missing quarter of the L, so a box test alone would not
    // do.
    const Case cases[] = {
        {square, {500.0, 500.0}, true},
        {square, {100.0, 900.0}, true},
        {square, {1000.01, 500.0}, false}, // 0.01 outside the box, whatever the tolerance
        {triangle, {200.0, 200.0}, true},
        {triangle, {700.0, 700.0}, false},
        {{{1000.0, 0.0}, {0.0, 1000.0}, {0.0, 0.0}}, {200.0, 200.0}, true},
        {ell, {5.0, 15.0}, true},
        {ell, {15.0, 5.0}, true},
        {ell, {15.0, 15.0}, false},
        {ellClockwise, {5.0, 15.0}, true},
        {ellClockwise, {15.0, 15.0}, false},
    };
    for (const Case& c : cases) {
        CPolylist2F polyline;
        for (const CVector2F& p : c.outline)
            polyline.AddPoint(p.x, p.y);
        EXPECT_EQ(polyline.IsPointInside(c.p, 0.1), c.inside)
            << c.outline.size() << " points, (" << c.p.x << "," << c.p.y << ")";
    }
    // The tolerance is far larger than the outline, yet a point 0.01 outside the box is refused:
    // it does not widen the box.
    CPolylist2F huge;
    FillPolyline(huge, {{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 1000.0}, {0.0, 1000.0}});
    EXPECT_FALSE(huge.IsPointInside({1000.01, 500.0}, 1e6));
}

TEST(CPolylist2F, NearestPointsAndVertices)
{
    CPolylist2F polyline;
    FillPolyline(polyline, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}});
    CVector2F out;
    EXPECT_DOUBLE_EQ(polyline.NearestSegmentPoint(out, {3.0, 0.0}), 0.0);
    EXPECT_TRUE(SamePoints({out}, {{5.0, 0.0}})); // the midpoint of the segment it lies on
    // For a point off the outline, out is the foot of the perpendicular, here on the side x = 10.
    EXPECT_DOUBLE_EQ(polyline.NearestSegmentPoint(out, {13.0, 4.0}), 3.0);
    EXPECT_TRUE(SamePoints({out}, {{10.0, 4.0}}));
    // The closing segment (10,10)–(0,0) is not considered.
    EXPECT_DOUBLE_EQ(polyline.NearestSegmentPoint(out, {4.0, 5.0}), 5.0);

    CPolylist2F single;
    FillPolyline(single, {{1.0, 1.0}});
    CVector2F untouched(-7.0, -7.0);
    // One point makes no segment, so the largest double comes back and out is not written. A
    // caller has to look at the distance before using out.
    EXPECT_EQ(single.NearestSegmentPoint(untouched, {0.0, 0.0}), std::numeric_limits<double>::max());
    EXPECT_TRUE(SamePoints({untouched}, {{-7.0, -7.0}}));
    EXPECT_DOUBLE_EQ(single.DistanceToPoint({4.0, 5.0}, true), 5.0);
    // The flag adds the closing segment: (4, 5) is |4 - 5| / sqrt(2) = sqrt(0.5) from the line y =
    // x, but 5 from the bottom side, the nearer of the other two.
    EXPECT_DOUBLE_EQ(polyline.DistanceToPoint({4.0, 5.0}, true), std::sqrt(0.5));
    EXPECT_DOUBLE_EQ(polyline.DistanceToPoint({4.0, 5.0}, false), 5.0);

    CVector2F* found = nullptr;
    EXPECT_EQ(polyline.FindVertexNear(found, {10.0, 10.05}, 0.1), 1);
    EXPECT_EQ(found, polyline.GetAt(2));
    // The limit itself is out of range: a vertex exactly 0.1 away is not found, and found goes
    // back to null although it held a vertex.
    EXPECT_EQ(polyline.FindVertexNear(found, {0.0, 0.1}, 0.1), 0);
    EXPECT_EQ(found, nullptr);
}

TEST(CPolylist2F, OutlineAndCrossingTests)
{
    CPolylist2F square;
    FillPolyline(square, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    EXPECT_TRUE(square.IsPointOnOutline({5.0, 0.05}, 0.1));
    EXPECT_TRUE(square.IsPointOnOutline({0.0, 5.0}, 0.1)); // closing segment
    EXPECT_FALSE(square.IsPointOnOutline({5.0, 5.0}, 0.1));
    EXPECT_EQ(square.IsCrossedBySegment({5.0, 5.0}, {15.0, 5.0}, 0.1), 1);
    EXPECT_EQ(square.IsCrossedBySegment({2.0, 2.0}, {8.0, 8.0}, 0.1), 0);

    // The second outline shares just the quarter from 5 to 10 with the square, so it crosses the
    // square and is not contained.
    CPolylist2F inner, crossing;
    FillPolyline(inner, {{2.0, 2.0}, {8.0, 2.0}, {8.0, 8.0}, {2.0, 8.0}});
    FillPolyline(crossing, {{5.0, 5.0}, {15.0, 5.0}, {15.0, 15.0}, {5.0, 15.0}});
    EXPECT_TRUE(square.ContainsPolyline(inner, 0.1));
    EXPECT_FALSE(square.ContainsPolyline(crossing, 0.1));
    EXPECT_EQ(square.CrossesPolyline(inner, 0.1), 0);
    EXPECT_EQ(square.CrossesPolyline(crossing, 0.1), 1);
    EXPECT_TRUE(square.ExtentsOverlap(crossing));
    EXPECT_TRUE(square.ExtentContainsPoint({10.0, 10.0}));

    CVector2F first, second;
    // The crossings do not run from the segment's start: it begins at x -5, yet first is the one
    // at x 10.
    EXPECT_EQ(square.FindSegmentCrossings({-5.0, 5.0}, {15.0, 5.0}, first, second, 0.1), 2);
    EXPECT_TRUE(SamePoints({first, second}, {{10.0, 5.0}, {0.0, 5.0}}));
    EXPECT_EQ(square.FindSegmentCrossings({0.0, 5.0}, {5.0, 5.0}, first, second, 0.1), 0); // at an end
}

// A line whose ends lie on an outline and which crosses none of its edges may
// still run outside it, across a notch; one from edge to edge inside stays in.
TEST(CPolylist2F, ContainsNoLineAcrossANotch)
{
    // The notch spans x 4 to 6 from y 4 up to the open top at 10, so the middle of the first line
    // below, (5, 7), lies outside.
    CPolylist2F notched;
    FillPolyline(notched, {{0.0, 0.0},
                           {10.0, 0.0},
                           {10.0, 10.0},
                           {6.0, 10.0},
                           {6.0, 4.0},
                           {4.0, 4.0},
                           {4.0, 10.0},
                           {0.0, 10.0}});
    struct Row {
        CVector2F from, to;
        bool inside;
    };
    const Row rows[] = {
        {{4.0, 7.0}, {6.0, 7.0}, false},   // across the notch
        {{4.0, 10.0}, {6.0, 10.0}, false}, // closing the notch's mouth
        {{0.0, 2.0}, {10.0, 2.0}, true},   // from edge to edge below the notch
        {{2.0, 2.0}, {8.0, 2.0}, true},    // wholly inside
    };
    for (const Row& row : rows) {
        CPolylist2F line;
        FillPolyline(line, {row.from, row.to});
        // Left closed, the two points would also count as joined by a segment back to the start.
        line.closed = 0;
        EXPECT_EQ(notched.ContainsPolyline(line, 0.1), row.inside)
            << row.from.x << "," << row.from.y << " - " << row.to.x << "," << row.to.y;
    }
}

TEST(CPolylist2F, InsertPointOnOutline)
{
    CPolylist2F square;
    FillPolyline(square, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    square.InsertPointOnOutline({5.0, 0.0}, 0.1);
    // In a closed ring, before the head and after the tail are the same place. The point goes in
    // front, so the outline now starts at (0, 5).
    square.InsertPointOnOutline({0.0, 5.0}, 0.1);   // closing segment: to the head
    square.InsertPointOnOutline({10.0, 10.0}, 0.1); // a vertex: nothing
    square.InsertPointOnOutline({5.0, 5.0}, 0.1);   // not on the outline: nothing
    EXPECT_TRUE(SamePoints(square.Values(),
                           {{0.0, 5.0}, {0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}));
}

TEST(CPolylist2F, CutPlanes)
{
    CPolylist2F square;
    FillPolyline(square, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    // The sides at (10, 10) lead to (10, 0) and (0, 10), so the bisector is the diagonal y = x.
    // The plane stands upright, so a height of 300 or 0 makes no difference.
    CPlane3F plane;
    // At a corner: the vertical plane along the bisector.
    ASSERT_EQ(square.GetCutPlaneAt(plane, {10.0, 10.0}), 1);
    EXPECT_TRUE(plane.ContainsPoint(CVector3F(5.0, 5.0, 300.0)));
    EXPECT_TRUE(plane.ContainsPoint(CVector3F(10.0, 10.0, 0.0)));
    // On an edge: across the edge.
    ASSERT_EQ(square.GetCutPlaneAt(plane, {4.0, 0.0}), 1);
    // The expected plane is x = 4: y and z are free, and (5, 0, 0), one unit further along the
    // edge, is off it.
    EXPECT_TRUE(plane.ContainsPoint(CVector3F(4.0, 50.0, -20.0)));
    EXPECT_FALSE(plane.ContainsPoint(CVector3F(5.0, 0.0, 0.0)));
    ASSERT_EQ(square.GetCutPlaneAt(plane, {0.0, 7.0}), 1); // closing segment
    EXPECT_TRUE(plane.ContainsPoint(CVector3F(3.0, 7.0, 0.0)));
    EXPECT_EQ(square.GetCutPlaneAt(plane, {5.0, 5.0}), 0);

    // A straight corner: the plane across the line.
    CPolylist2F withStraight;
    // At (5, 0) the two sides point in opposite directions, whose sum is zero and gives no
    // bisector. The plane x = 5 is expected instead.
    FillPolyline(withStraight, {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}});
    ASSERT_EQ(withStraight.GetCutPlaneAt(plane, {5.0, 0.0}), 1);
    EXPECT_TRUE(plane.ContainsPoint(CVector3F(5.0, 8.0, 1.0)));
}

TEST(CPolylist2F, CopiesTakeOverAndTransforms)
{
    // A point handed over to the array as a heap object is taken over as it is.
    CPointPtrArray points;
    auto handedOver = std::make_unique<CVector2F>(1.0, 1.0);
    CVector2F* first = handedOver.get();
    points.Add(std::move(handedOver));
    points.Add(CVector2F(2.0, 1.0));
    CPolylist2F polyline;
    polyline.closed = 0;
    // Taking hands over the point objects themselves and empties the source, so the head is still
    // the object made above.
    EXPECT_EQ(polyline.TakePoints(points), 1);
    EXPECT_EQ(polyline.GetHead(), first);
    EXPECT_TRUE(SamePoints(polyline.Values(), {{1.0, 1.0}, {2.0, 1.0}}));
    EXPECT_TRUE(points.IsEmpty());

    CPolylist2F copy;
    copy.Assign(polyline);
    EXPECT_EQ(copy.closed, 0);
    EXPECT_NE(copy.GetHead(), polyline.GetHead());
    EXPECT_TRUE(SamePoints(copy.Values(), polyline.Values()));

    CPointPtrArray source = MakeArray({{3.0, 3.0}});
    // CopyFrom replaces the old points, leaves the source as it was and does not change closed.
    EXPECT_EQ(copy.CopyFrom(source), 1);
    EXPECT_EQ(copy.closed, 0);
    EXPECT_EQ(source.GetSize(), 1);
    EXPECT_TRUE(SamePoints(copy.Values(), {{3.0, 3.0}}));

    // A quarter turn about (1, 1): the centre stays, and (2, 1), one unit to its right, goes to
    // (1, 2), one unit above.
    polyline.Rotate({1.0, 1.0}, std::numbers::pi / 2);
    EXPECT_TRUE(SamePoints(polyline.Values(), {{1.0, 1.0}, {1.0, 2.0}}));
    // The corners are worked out anew before they are read, since the points have been rotated.
    polyline.RecomputeCorners();
    EXPECT_TRUE(SamePoints({polyline.minCorner, polyline.maxCorner}, {{1.0, 1.0}, {1.0, 2.0}}));
}

TEST(CPolylist2F, MovesKeepThePointObjects)
{
    CPolylist2F polyline;
    FillPolyline(polyline, {{1.0, 2.0}, {3.0, 4.0}});
    // This differs from the default of 1, so the 0 in moved must have come from the source.
    polyline.closed = 0;
    CVector2F* head = polyline.GetHead();
    CPolylist2F moved(std::move(polyline));
    EXPECT_EQ(moved.GetHead(), head);
    EXPECT_EQ(moved.closed, 0);
    EXPECT_TRUE(SamePoints({moved.maxCorner}, {{3.0, 4.0}}));
}
