/*
 * Drives the body operations that build, move and cut solids, and checks the resulting counts and
 * positions of faces, edges and spots. Many tests start from a square of side 100, either as a
 * two-sided lamina or raised to a prism. A cut is a chain whose order matters: GetCrossPnt finds
 * where a plane meets the edges, GetSliceLine joins these crossings into segments, SetCrack makes
 * crack edges from them, Divide splits the faces, and Separate moves one side into a new body.
 * CheckConsistency is called after operations that relink a body.
 */
#include "Body3F.h"
#include "CAlert.h"
#include "CPlane3F.h"
#include "CPointList2F.h"
#include "CPointPtrArray.h"
#include "CVector2F.h"
#include "CVector3F.h"
#include "CrossPointArray.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "Field3F.h"
#include "Spot3F.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// The corner order matters: the rotation test expects the second spot of a prism to come from
// (100, 0).
const std::vector<CVector2F> kSquare = {{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}};

// The square raised from z = 0 to the given height. The field comes first because it must exist
// before body is created from it.
struct Prism {
    Field3F field;
    Body3F* body = field.CreateBody();
    std::vector<Face3F*> faces;
    std::vector<Edge3F*> edges;

    // An EXPECT macro is used because the ASSERT macros return from the function, which GoogleTest
    // doesn't allow in a constructor. A failed build is therefore noted, but the test goes on.
    explicit Prism(double height = 2400.0) { EXPECT_TRUE(body->CreateOpper(kSquare, height, faces, edges)); }
};

// Heights are compared exactly, so this only suits values that come out without rounding. A spot
// at 1000.0000001 would not be counted for 1000.
int SpotsAt(const Body3F* body, double z)
{
    const auto& spots = body->GetSpotList();
    return static_cast<int>(
        std::count_if(spots.begin(), spots.end(), [z](const auto& s) { return s->GetPosition().z == z; }));
}

std::string MessageOf(const CAlert& alert)
{
    // The message can be null, which a std::string can't be built from.
    return alert.GetMessage() ? alert.GetMessage() : "";
}
} // namespace

TEST(MakerTest, CreateFaceOfASquareGivesALamina)
{
    Field3F field;
    Body3F* body = field.CreateBody();
    Face3F* f = nullptr;
    Face3F* g = nullptr;
    std::vector<Edge3F*> edges;
    ASSERT_TRUE(body->CreateFace(kSquare, f, g, edges));
    ASSERT_TRUE(f && g);
    // The two faces share their edges: there are four in all, although each face has a loop of
    // four.
    EXPECT_EQ(edges.size(), 4u);
    for (Face3F* face : {f, g}) {
        std::vector<Edge3F*> loop;
        face->GetEdgeLoop(loop);
        EXPECT_EQ(loop.size(), 4u);
        std::vector<Spot3F*> spots;
        face->GetSpotLoop(spots);
        EXPECT_EQ(spots.size(), 4u);
        // The sign of the area is left open, since it depends on the direction in which the loop
        // runs; its size is 100 × 100.
        EXPECT_DOUBLE_EQ(std::fabs(face->GetXYArea()), 10000.0);
        EXPECT_FALSE(face->IsSmall());
        EXPECT_TRUE(face->ContainsXY(CVector2F(50.0, 50.0)));
        EXPECT_FALSE(face->ContainsXY(CVector2F(150.0, 50.0)));
    }
    std::vector<Face3F*> found;
    CVector2F inside(50.0, 50.0);
    EXPECT_TRUE(field.FindFacesAt(&found, &inside));
    // Both sides of the lamina cover the point, so two faces are found.
    EXPECT_EQ(found.size(), 2u);
    // Without a list to fill, the search answers false even though faces lie at this point.
    EXPECT_FALSE(field.FindFacesAt(nullptr, &inside));
}

TEST(MakerTest, CreateFaceOfATriangleAndOfOnePoint)
{
    Field3F field;
    Body3F* body = field.CreateBody();
    Face3F* f = nullptr;
    Face3F* g = nullptr;
    std::vector<Edge3F*> edges;
    ASSERT_TRUE(body->CreateFace(std::vector<CVector2F>{{0, 0}, {100, 0}, {100, 100}}, f, g, edges));
    EXPECT_EQ(edges.size(), 3u);
    EXPECT_TRUE(std::all_of(edges.begin(), edges.end(), [f](Edge3F* e) { return e->IsOnFace(f); }));

    // f, g and edges still hold results of the first call, and the null entry is one more
    // leftover. The refused single point must reset all three, so a caller can't mistake old
    // elements for new ones.
    edges.push_back(nullptr);
    EXPECT_FALSE(body->CreateFace(std::vector<CVector2F>{{0, 0}}, f, g, edges));
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(g, nullptr);
    EXPECT_TRUE(edges.empty());
}

TEST(MakerTest, MakersFailCleanlyWhenIdentifiersRunOut)
{
    Field3F field;
    Body3F* body = field.CreateBody();
    // Each spot slot gets a non-null mark, the field's own address, so the makers fail as soon as
    // they need a spot.
    field.GetSpotArray().assign(Field3F::kSpotCapacity, reinterpret_cast<Spot3F*>(&field));
    Face3F* f = nullptr;
    Face3F* g = nullptr;
    std::vector<Edge3F*> edges;
    std::vector<Face3F*> faces;
    try {
        body->CreateFace(kSquare, f, g, edges);
        ADD_FAILURE();
    } catch (const CAlert& alert) {
        // A spot built on a full field throws another text, so the maker replaces it with its own.
        // The leading space belongs to the message.
        EXPECT_EQ(MessageOf(alert), " CreateFaceの失敗");
    }
    try {
        body->CreateOpper(kSquare, 100.0, faces, edges);
        ADD_FAILURE();
    } catch (const CAlert& alert) {
        EXPECT_EQ(MessageOf(alert), "CreateOpperの失敗");
    }
    // The marks are no real spots and must be gone before the field is destroyed.
    field.GetSpotArray().clear();
    // The failed calls may leave no half-built edges or faces behind in the body.
    EXPECT_TRUE(body->GetEdgeList().empty());
    EXPECT_TRUE(body->GetFaceList().empty());
}

TEST(MakerTest, CreateOpperOfASquareMakesAPrism)
{
    Prism prism;
    // Four corners at the bottom and four at the top make 8 spots. The two rings of four edges and
    // the four uprights make 12 edges, and four sides with two caps make 6 faces.
    EXPECT_EQ(prism.body->GetSpotList().size(), 8u);
    EXPECT_EQ(SpotsAt(prism.body, 0.0), 4);
    EXPECT_EQ(SpotsAt(prism.body, 2400.0), 4);
    EXPECT_EQ(prism.body->GetEdgeList().size(), 12u);
    EXPECT_EQ(prism.edges.size(), 12u);
    EXPECT_EQ(prism.faces.size(), 6u);
    EXPECT_EQ(prism.body->GetFaceList().size(), 6u);
    int facingDown = 0;
    for (Face3F* face : prism.faces) {
        std::vector<Edge3F*> loop;
        face->GetEdgeLoop(loop);
        EXPECT_EQ(loop.size(), 4u);
        CPlane3F plane;
        EXPECT_TRUE(face->GetPlane(plane));
        facingDown += face->FacesDown() ? 1 : 0;
    }
    // Normals point out of the prism: only the bottom faces down.
    EXPECT_EQ(facingDown, 1);
    // The point in the middle lies behind all six outward faces. At z = 3000 it is above the top
    // at 2400 and so in front of that face.
    EXPECT_TRUE(prism.body->IsBehindAll(CVector3F(50.0, 50.0, 1200.0)));
    EXPECT_FALSE(prism.body->IsBehindAll(CVector3F(50.0, 50.0, 3000.0)));
    EXPECT_TRUE(prism.body->CheckConsistency());
}

TEST(MakerTest, CreateOpperBetweenTwoPlanesMatchesTheHeightForm)
{
    Prism byHeight;
    Field3F field;
    Body3F* body = field.CreateBody();
    std::vector<Face3F*> faces;
    std::vector<Edge3F*> edges;
    // The second plane means z - 2400 = 0, so the last factor is the height with its sign turned.
    ASSERT_TRUE(body->CreateOpper(kSquare, CPlane3F(0, 0, 1, 0), CPlane3F(0, 0, 1, -2400), faces, edges));
    ASSERT_EQ(body->GetSpotList().size(), byHeight.body->GetSpotList().size());
    // Spots are compared index by index, so both forms must also create them in the same order.
    for (std::size_t i = 0; i < body->GetSpotList().size(); ++i) {
        const CVector3F& a = body->GetSpotList()[i]->GetPosition();
        const CVector3F& b = byHeight.body->GetSpotList()[i]->GetPosition();
        EXPECT_DOUBLE_EQ(a.x, b.x);
        EXPECT_DOUBLE_EQ(a.y, b.y);
        EXPECT_DOUBLE_EQ(a.z, b.z);
    }
    EXPECT_EQ(faces.size(), 6u);
}

TEST(MakerTest, TranslateAndRotateMoveEverySpot)
{
    Prism prism;
    EXPECT_TRUE(prism.body->Translate(CVector3F(10.0, 0.0, 0.0)));
    EXPECT_EQ(prism.body->GetSpotList()[0]->GetPosition().x, 10.0);
    // Moved back first, because the expected result of the turn holds only if the prism starts at
    // the origin again.
    EXPECT_TRUE(prism.body->Translate(CVector3F(-10.0, 0.0, 0.0)));
    EXPECT_TRUE(prism.body->RotateXY(CVector2F(1.0, 0.0), CVector2F(0.0, 1.0)));
    // (100, 0, z) turns into (0, 100, z).
    const CVector3F& turned = prism.body->GetSpotList()[1]->GetPosition();
    EXPECT_NEAR(turned.x, 0.0, 1e-9);
    EXPECT_NEAR(turned.y, 100.0, 1e-9);
    // The lift puts the bottom at 5 and the top at 2405. Doubling z alone then gives 10 and 4810,
    // so four spots are at 10.
    prism.body->Lift(5.0);
    prism.body->Scale(2.0, false, false, true);
    EXPECT_EQ(SpotsAt(prism.body, 10.0), 4);
}

TEST(MakerTest, DuplicateLoopAndOffsetFaceMakeAnInnerLoop)
{
    Prism prism;
    Face3F* top = prism.faces.back();
    std::vector<Edge3F*> edges;
    EXPECT_TRUE(prism.body->DuplicateLoop(top, edges));
    EXPECT_EQ(edges.size(), 4u);
    // The copied loop brings four spots of its own: 8 + 4 = 12.
    EXPECT_EQ(prism.body->GetSpotList().size(), 12u);
    EXPECT_TRUE(prism.body->CheckConsistency());

    // A fresh prism is needed, since the first one already has an added loop.
    Prism other;
    Face3F* face = other.faces.back();
    std::vector<Spot3F*> spots;
    face->GetSpotLoop(spots);
    std::vector<SpotOffset3F> offsets;
    // Each entry names a spot and its shift. The last field starts as null and is filled by
    // OffsetFace with the new spot.
    for (Spot3F* spot : spots)
        offsets.push_back({spot, CVector3F(0.0, 0.0, 100.0), nullptr});
    EXPECT_TRUE(other.body->OffsetFace(face, offsets, edges));
    EXPECT_EQ(edges.size(), 4u);
    for (const SpotOffset3F& offset : offsets) {
        ASSERT_TRUE(offset.made);
        EXPECT_DOUBLE_EQ(offset.made->GetPosition().z, offset.spot->GetPosition().z + 100.0);
    }
    EXPECT_TRUE(other.body->CheckConsistency());
}

TEST(CuttingTest, CrossingAPrismAtOneThousand)
{
    Prism prism;
    CrossPointArray crossings;
    // The plane z = 1000 meets only the four uprights. The other eight edges lie level at 0 or
    // 2400 and give no crossing.
    ASSERT_TRUE(prism.body->GetCrossPnt(crossings, CPlane3F(0, 0, 1, -1000), CVector3F(0, 0, 0)));
    ASSERT_EQ(crossings.Size(), 4u);
    for (std::size_t i = 0; i < crossings.Size(); ++i) {
        const CrossPoint3F& crossing = *crossings.At(i);
        EXPECT_NEAR(crossing.GetPosition().z, 1000.0, 1e-9);
        // A crossing found on an edge carries that edge and no face.
        EXPECT_EQ(crossing.GetFace(), nullptr);
        EXPECT_EQ(crossing.GetValue(), 0);
        // The length 2400 proves that the edge is an upright, since the level edges measure 100.
        EXPECT_DOUBLE_EQ(crossing.GetEdge()->GetLength(), 2400.0);
    }
    EXPECT_TRUE(prism.field.CrossBodyWithPlane(prism.body, CPlane3F(0, 0, 1, -1000)));
    EXPECT_FALSE(prism.field.CrossBodyWithPlane(prism.body, CPlane3F(0, 0, 1, -5000)));
}

TEST(CuttingTest, CrossingsAtAnEndDependOnTheDirection)
{
    Prism prism;
    CrossPointArray crossings;
    // The plane touches the uprights just at their lower ends. Whether such a touch counts depends
    // on the direction: upwards gives no crossing, downwards gives all four.
    EXPECT_FALSE(prism.body->GetCrossPnt(crossings, CPlane3F(0, 0, 1, 0), CVector3F(0, 0, 1)));
    EXPECT_TRUE(crossings.IsEmpty());
    EXPECT_TRUE(prism.body->GetCrossPnt(crossings, CPlane3F(0, 0, 1, 0), CVector3F(0, 0, -1)));
    EXPECT_EQ(crossings.Size(), 4u);
}

TEST(CuttingTest, CutSegmentsOnTheSidesOfAPrism)
{
    Prism prism;
    CrossPointArray crossings;
    // Each upright belongs to two side faces, so each side face holds two of the four crossings
    // and one segment joins them.
    prism.body->GetCrossPnt(crossings, CPlane3F(0, 0, 1, -1000), CVector3F(0, 0, 0));
    SliceLineArray segments;
    EXPECT_TRUE(prism.body->GetSliceLine(crossings, segments));
    // One segment across each of the four side faces.
    EXPECT_EQ(segments.size(), 4u);
    for (const auto& segment : segments) {
        EXPECT_NEAR(segment->GetPoint(0)->z, 1000.0, 1e-9);
        // A segment has exactly the points 0 and 1; asking for another index gives null.
        EXPECT_TRUE(segment->HasPoint(segment->GetPoint(1)));
        EXPECT_EQ(segment->GetOtherPoint(segment->GetPoint(0)), segment->GetPoint(1));
        EXPECT_EQ(segment->GetPoint(2), nullptr);
    }
    // Divide needs the crack edges as well as the segments. Without them it refuses and leaves the
    // six faces as they were.
    EXPECT_FALSE(prism.body->Divide(segments, {}));
    EXPECT_EQ(prism.body->GetFaceList().size(), 6u);
}

TEST(CuttingTest, SplittingEdgesAtTheCrossingsAddsASpotToEachUpright)
{
    Prism prism;
    CrossPointArray crossings;
    prism.body->GetCrossPnt(crossings, CPlane3F(0, 0, 1, -1000), CVector3F(0, 0, 0));
    EXPECT_TRUE(prism.body->SplitEdgesAtCrossPoints(crossings));
    // Each of the four uprights is split at its crossing, so 8 spots become 12.
    EXPECT_EQ(prism.body->GetSpotList().size(), 12u);
    EXPECT_EQ(SpotsAt(prism.body, 1000.0), 4);
    EXPECT_TRUE(prism.body->CheckConsistency());
}

TEST(CuttingTest, SeparateWithNothingOnTheSideGivesAnEmptyBody)
{
    Prism prism;
    Body3F* separated = nullptr;
    // Nothing lies above z = 5000. That is no failure: the call succeeds and hands back a new,
    // empty body, so callers must not take true to mean that something was moved.
    EXPECT_TRUE(prism.body->Separate(CPlane3F(0, 0, 1, -5000), CVector3F(0, 0, 1), separated));
    ASSERT_TRUE(separated);
    EXPECT_NE(separated, prism.body);
    EXPECT_TRUE(separated->GetFaceList().empty());
    EXPECT_TRUE(separated->GetEdgeList().empty());
    EXPECT_TRUE(separated->GetSpotList().empty());
    EXPECT_EQ(prism.body->GetFaceList().size(), 6u);

    // Everything lies below z = 5000.
    EXPECT_TRUE(prism.body->Separate(CPlane3F(0, 0, 1, -5000), CVector3F(0, 0, -1), separated));
    // Now the whole prism is on the chosen side. Its elements are moved and not copied, which
    // leaves the old body empty.
    EXPECT_EQ(separated->GetFaceList().size(), 6u);
    EXPECT_EQ(separated->GetEdgeList().size(), 12u);
    EXPECT_EQ(separated->GetSpotList().size(), 8u);
    EXPECT_TRUE(prism.body->GetFaceList().empty());
    EXPECT_TRUE(separated->CheckConsistency());
}

TEST(CuttingTest, CollapseShortestEdgeNeedsARatioOfAtMostOneTwentieth)
{
    struct Case {
        double shortSide;
        bool collapses;
    };
    // Against the long side of 100, a short side of 1 is 1/100 and collapses, while 10 is 1/10,
    // above the limit of 1/20, and stays.
    for (Case c : {Case{1.0, true}, Case{10.0, false}}) {
        Field3F field;
        Body3F* body = field.CreateBody();
        Face3F* f = nullptr;
        Face3F* g = nullptr;
        std::vector<Edge3F*> edges;
        ASSERT_TRUE(body->CreateFace(
            std::vector<CVector2F>{{0.0, 0.0}, {100.0, 0.0}, {100.0, c.shortSide}, {0.0, c.shortSide}}, f, g,
            edges));
        EXPECT_EQ(body->CollapseShortestEdge(f), c.collapses) << c.shortSide;
        // Collapsing an edge joins its two ends, so the four-sided outline becomes a triangle.
        EXPECT_EQ(body->GetEdgeList().size(), c.collapses ? 3u : 4u);
        EXPECT_TRUE(body->CheckConsistency());
    }
}

TEST(CuttingTest, RemoveCollinearSpotsDropsTheMiddleSpot)
{
    Field3F field;
    Body3F* body = field.CreateBody();
    Face3F* f = nullptr;
    Face3F* g = nullptr;
    std::vector<Edge3F*> edges;
    // (50, 0) lies on the line from (0, 0) to (100, 0), so it can go without changing the shape,
    // and the five spots become four.
    ASSERT_TRUE(body->CreateFace(
        std::vector<CVector2F>{{0.0, 0.0}, {50.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}}, f, g,
        edges));
    EXPECT_TRUE(body->RemoveCollinearSpots());
    EXPECT_EQ(body->GetSpotList().size(), 4u);
    for (const auto& spot : body->GetSpotList())
        EXPECT_NE(spot->GetPosition().x, 50.0);
    // The loop is walked again to show that the links of the face now pass from (0, 0) straight to
    // (100, 0).
    std::vector<Edge3F*> loop;
    f->GetEdgeLoop(loop);
    EXPECT_EQ(loop.size(), 4u);
    EXPECT_TRUE(body->CheckConsistency());
}

// Runs the whole chain of a cut. Each step uses what the step before it filled in, so none can be
// left out or moved.
TEST(CuttingTest, CuttingAPrismAtOneThousandGivesTwoBodies)
{
    Prism prism;
    CPlane3F plane(0, 0, 1, -1000);
    CrossPointArray crossings;
    ASSERT_TRUE(prism.body->GetCrossPnt(crossings, plane, CVector3F(0, 0, 0)));
    SliceLineArray segments;
    prism.body->GetSliceLine(crossings, segments);
    std::vector<Edge3F*> cracks;
    EXPECT_TRUE(prism.body->SetCrack(crossings, segments, cracks));
    // One crack edge is made for each of the four segments.
    EXPECT_EQ(cracks.size(), 4u);
    EXPECT_TRUE(prism.body->Divide(segments, cracks));
    EXPECT_TRUE(prism.body->CheckConsistency());
    Body3F* upper = nullptr;
    // The part above the plane moves to the new body, and the lower part stays in the prism's own
    // body.
    EXPECT_TRUE(prism.body->Separate(plane, CVector3F(0, 0, 1), upper));
    ASSERT_TRUE(upper);
    // Each half has four shortened sides, one old cap and one new cap at the cut.
    EXPECT_EQ(upper->GetFaceList().size(), 6u);
    EXPECT_EQ(prism.body->GetFaceList().size(), 6u);
    // The cut doubles the four crossing spots: one ring for each half, and each
    // half keeps the cap that closes it.
    EXPECT_EQ(upper->GetSpotList().size(), 8u);
    EXPECT_EQ(prism.body->GetSpotList().size(), 8u);
    // A spot that a face uses must be in the list of the same half. This would fail if the halves
    // still shared spots along the cut.
    for (const Body3F* half : {upper, prism.body})
        for (const auto& face : half->GetFaceList()) {
            std::vector<Spot3F*> loop;
            face->GetSpotLoop(loop);
            for (Spot3F* spot : loop)
                EXPECT_TRUE(half->HasSpot(spot));
        }
    // Spots on the cut are computed, so a tiny rounding error on either side of 1000 is allowed.
    for (const auto& spot : upper->GetSpotList())
        EXPECT_GE(spot->GetPosition().z, 1000.0 - 1e-9);
    for (const auto& spot : prism.body->GetSpotList())
        EXPECT_LE(spot->GetPosition().z, 1000.0 + 1e-9);
    EXPECT_TRUE(upper->CheckConsistency());
}

TEST(MakerTest, ThePointContainerFormsMatchTheVectorForms)
{
    CPointPtrArray array;
    for (const CVector2F& p : kSquare)
        array.Add(p);
    Field3F field;
    Body3F* body = field.CreateBody();
    std::vector<Face3F*> faces;
    std::vector<Edge3F*> edges;
    ASSERT_TRUE(body->CreateOpper(array, 2400.0, faces, edges));
    EXPECT_EQ(faces.size(), 6u);
    EXPECT_EQ(edges.size(), 12u);
    Face3F* f = nullptr;
    Face3F* g = nullptr;
    CPointList2F empty;
    // An empty container must be refused like too few points in a vector.
    EXPECT_FALSE(body->CreateFace(empty, f, g, edges));
    EXPECT_FALSE(body->CreateOpper(empty, CPlane3F(0, 0, 1, 0), CPlane3F(0, 0, 1, -10), faces, edges));
    // The list held six faces from the first call, so the refused call must have emptied it.
    EXPECT_TRUE(faces.empty());
    // The body already holds the prism. The list still receives just the four edges of the new
    // face.
    EXPECT_TRUE(body->CreateFace(array, f, g, edges));
    EXPECT_EQ(edges.size(), 4u);
}
