/*
 * Checks the geometric answers of edges, faces and spots against values that can be worked out by
 * hand. LoneEdge links two spots with one edge, while Lamina lets a body build the faces f and g
 * from one outline. A plane is given by the factors of ax + by + cz + d = 0, so (0, 0, 1, 0) is
 * the ground.
 */
#include "Body3F.h"
#include "CPlane3F.h"
#include "CVector2F.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "Field3F.h"
#include "Spot3F.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
// A lone edge between two spots of a field.
struct LoneEdge {
    // Declared first, so that it is built before the spots and the edge that register with it and
    // is destroyed after them.
    Field3F field;
    Spot3F head;
    Spot3F foot;
    Edge3F edge;

    // The edge runs from foot to head, so the first argument goes to the foot spot.
    LoneEdge(const CVector3F& from, const CVector3F& to) : head(&field, to), foot(&field, from), edge(&field)
    {
        edge.SetHeadSpot(&head);
        edge.SetFootSpot(&foot);
    }
};

// A flat body with the two faces f and g made from one outline. The field must stay the first
// member, because the initialiser of body calls it.
struct Lamina {
    Field3F field;
    Body3F* body = field.CreateBody();
    Face3F* f = nullptr;
    Face3F* g = nullptr;
    std::vector<Edge3F*> edges;

    // The result of CreateFace is not kept, so the outline has to be one that yields faces before
    // a test uses f or g.
    explicit Lamina(const std::vector<CVector3F>& points) { body->CreateFace(points, f, g, edges); }
};
} // namespace

TEST(EdgeGeometryTest, CrossingAPlane)
{
    CPlane3F ground(0, 0, 1, 0);
    CVector3F point;
    LoneEdge through({0, 0, -10}, {0, 0, 10});
    EXPECT_TRUE(through.edge.IntersectPlane(point, ground));
    EXPECT_NEAR(point.z, 0.0, 1e-9);
    // Both ends lie above the ground. Only the prolonged line would meet the plane, and that does
    // not count as a crossing.
    LoneEdge above({0, 0, 1}, {0, 0, 10});
    EXPECT_FALSE(above.edge.IntersectPlane(point, ground));
    EXPECT_NEAR(point.z, 0.0, 1e-9);
    // An edge lying in the plane has no single crossing point, so the answer is false.
    LoneEdge flat({0, 0, 0}, {10, 0, 0});
    EXPECT_FALSE(flat.edge.IntersectPlane(point, ground));
}

TEST(EdgeGeometryTest, DistanceToAPoint)
{
    LoneEdge edge({0, 0, 0}, {100, 0, 0});
    EXPECT_NEAR(edge.edge.DistanceToPoint({50, 10, 0}), 10.0, 1e-9);
    // The foot of the perpendicular falls before the start of the edge, so the distance is taken
    // to the end (0, 0, 0): the root of 9 + 16 is 5, not 4.
    EXPECT_NEAR(edge.edge.DistanceToPoint({-3, 4, 0}), 5.0, 1e-9);
    EXPECT_NEAR(edge.edge.GetLength(), 100.0, 1e-9);
    EXPECT_TRUE(edge.edge.IsInBox({50, 0.05, 0}, 0.1));
    EXPECT_FALSE(edge.edge.IsInBox({50, 0.5, 0}, 0.1));
}

TEST(FaceGeometryTest, PlanesOfFewOrCollinearPoints)
{
    CPlane3F untouched(1, 2, 3, 4);
    // Two points fix no plane, and the caller's plane must keep its old factors.
    Lamina two({{0, 0, 0}, {100, 0, 0}});
    EXPECT_TRUE(two.f->IsSmall());
    EXPECT_FALSE(two.f->GetPlane(untouched));
    EXPECT_EQ(untouched.GetD(), 4.0);

    // Points on one line also give false, but here the plane is filled in: a level one through the
    // points, z = 50. Callers can't take false to mean that the plane was left alone.
    Lamina line({{0, 0, 50}, {100, 0, 50}, {200, 0, 50}});
    CPlane3F plane;
    EXPECT_FALSE(line.f->GetPlane(plane));
    EXPECT_NEAR(plane.GetA(), 0.0, 1e-9);
    EXPECT_NEAR(plane.GetB(), 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(plane.GetC()), 1.0, 1e-9);
    EXPECT_NEAR(plane.Evaluate({7, 7, 50}), 0.0, 1e-9);
}

TEST(FaceGeometryTest, SlopesOfLevelAndTiltedFaces)
{
    double slope = 0.0;
    double top = 0.0;
    double bottom = 0.0;
    Lamina level({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
    EXPECT_FALSE(level.f->GetSlope(slope, top, bottom));
    EXPECT_EQ(level.f->SolveZ(CVector2F(10.0, 10.0)), 0.0);

    // The height rises from 0 to 100 while y goes from 0 to 100, so z equals y on this face and y
    // = 30 gives the height 30.
    Lamina tilted({{0, 0, 0}, {100, 0, 0}, {100, 100, 100}, {0, 100, 100}});
    ASSERT_TRUE(tilted.f->GetSlope(slope, top, bottom));
    EXPECT_NEAR(std::fabs(slope), 1.0, 1e-9);
    EXPECT_EQ(top, 100.0);
    EXPECT_EQ(bottom, 0.0);
    EXPECT_NEAR(tilted.f->SolveZ(CVector2F(50.0, 30.0)), 30.0, 1e-9);
    CVector2F a;
    CVector2F b;
    // The face has level edges at y = 0 and y = 100. The one at y = 0 is lower, so both ends have
    // y = 0.
    ASSERT_TRUE(tilted.f->GetLowestLevelEdge(a, b));
    EXPECT_EQ(a.y, 0.0);
    EXPECT_EQ(b.y, 0.0);
    Edge3F* level_edge = nullptr;
    EXPECT_TRUE(tilted.f->FindLevelEdge(level_edge));
}

TEST(FaceGeometryTest, ContainmentAndSidesOfAVerticalFace)
{
    Lamina wall({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    // The wall stands in the plane y = 0. The second point is in that plane but beyond the
    // outline, and the third is 5 off the plane.
    EXPECT_TRUE(wall.f->Contains({50, 0, 50}));
    EXPECT_FALSE(wall.f->Contains({150, 0, 50}));
    EXPECT_FALSE(wall.f->Contains({50, 5, 50}));
    EXPECT_TRUE(wall.f->IsParallel(wall.g));
    EXPECT_FALSE(wall.f->FacesDown());
    // Every spot lies above the plane z = -1.
    EXPECT_TRUE(wall.f->IsOnSide(CPlane3F(0, 0, 1, 1), CVector3F(0, 0, 1)));
    // The plane is the same, but the reversed direction asks for the other side, where no spot
    // lies.
    EXPECT_FALSE(wall.f->IsOnSide(CPlane3F(0, 0, 1, 1), CVector3F(0, 0, -1)));
    EXPECT_EQ(wall.f->GetSpotCount(), 4);
    std::vector<Spot3F*> spots;
    wall.f->GetSpotLoop(spots);
    EXPECT_TRUE(wall.f->HasSpot(spots[2]));
    // Opposite corners of a rectangle bend the same way, so the two answers must agree, whichever
    // they are.
    EXPECT_TRUE(wall.f->IsConvexAt(spots[2]) == wall.f->IsConvexAt(spots[0]));
    EXPECT_FALSE(wall.f->IsPointLike());
}

TEST(SpotGeometryTest, StraightnessNeedsExactlyTwoEdges)
{
    // The second point lies 3 off the line between its neighbours, a slight bend that passes with
    // the limit 10 and fails with 1.
    Lamina bent({{0, 0, 0}, {50, 3, 0}, {100, 0, 0}, {100, 100, 0}});
    std::vector<Spot3F*> spots;
    bent.f->GetSpotLoop(spots);
    Spot3F* middle = nullptr;
    for (Spot3F* spot : spots)
        if (spot->GetPosition().x == 50.0)
            middle = spot;
    ASSERT_NE(middle, nullptr);
    EXPECT_TRUE(middle->IsStraight(10.0));
    EXPECT_FALSE(middle->IsStraight(1.0));

    // Only one edge meets at this spot, so even the wide limit of 10 can't make it straight.
    LoneEdge single({0, 0, 0}, {10, 0, 0});
    single.head.SetEdge(&single.edge);
    EXPECT_FALSE(single.head.IsStraight(10.0));

    Spot3F* found = nullptr;
    // A spot matches when it is near enough: 0.05 away is found, 0.2 away is not, and a failed
    // search sets found to null.
    EXPECT_TRUE(Spot3F::FindInList(bent.body->GetSpotList(), {50.05, 3, 0}, found));
    EXPECT_EQ(found, middle);
    EXPECT_FALSE(Spot3F::FindInList(bent.body->GetSpotList(), {50.2, 3, 0}, found));
    EXPECT_EQ(found, nullptr);
}

TEST(FaceGeometryTest, BadOutlines)
{
    Lamina square({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
    EXPECT_FALSE(square.f->HasBadOutline());
    // In this order the edges (0, 0)–(100, 100) and (100, 0)–(0, 100) cross each other at (50,
    // 50).
    Lamina bowTie({{0, 0, 0}, {100, 100, 0}, {100, 0, 0}, {0, 100, 0}});
    EXPECT_TRUE(bowTie.f->HasBadOutline());
    // Nothing crosses here, but the second edge is only 0.05 long, which is enough to make the
    // outline bad.
    Lamina shortEdge({{0, 0, 0}, {100, 0, 0}, {100, 0.05, 0}, {0, 100, 0}});
    EXPECT_TRUE(shortEdge.f->HasBadOutline());
}
