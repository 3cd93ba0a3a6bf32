/*
 * Checks how a Body3F is edited and repaired: splitting and merging faces, removing short edges
 * and degenerate faces, finding self-crossings, bridging and walking a face's loop. Apart from the
 * prism and bridging tests, each case starts from a Lamina, a flat outline with the two faces f
 * and g, then cuts or distorts it, runs the operation and compares return values, element counts
 * and loop sizes. CheckConsistency is often asked as well, since matching counts alone do not show
 * that the elements still fit together.
 */
#include "Body3F.h"
#include "CAlert.h"
#include "CVector2F.h"
#include "CVector3F.h"
#include "CrossPointArray.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "Field3F.h"
#include "Spot3F.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Members are initialised in the order they are declared, so field has to stay above body, whose
// initialiser calls field.CreateBody().
struct Lamina {
    Field3F field;
    Body3F* body = field.CreateBody();
    Face3F* f = nullptr;
    Face3F* g = nullptr;
    std::vector<Edge3F*> edges;

    explicit Lamina(const std::vector<CVector2F>& points)
    {
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // constructor; after a failure here the test body still runs.
        EXPECT_TRUE(body->CreateFace(points, f, g, edges));
    }

    // Compares x and y exactly and ignores z. That works because callers ask with the same
    // literals the outline was built from; a position without a spot gives null.
    Spot3F* SpotAt(double x, double y) const
    {
        for (const auto& spot : body->GetSpotList())
            if (spot->GetPosition().x == x && spot->GetPosition().y == y)
                return spot.get();
        return nullptr;
    }
    std::size_t LoopSize(const Face3F* face) const
    {
        std::vector<Edge3F*> loop;
        face->GetEdgeLoop(loop);
        return loop.size();
    }
};

const std::vector<CVector2F> kSquare = {{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}};
} // namespace

TEST(CleanupTest, CreateEFFGivesBothSidesNewFaces)
{
    Lamina square(kSquare);
    Edge3F* edge = nullptr;
    Face3F* left = nullptr;
    Face3F* right = nullptr;
    // The cut from (0, 0) to (100, 100) leaves two triangles, hence three edges in each loop. Both
    // are new faces, so the list grows from 2 to 4: square.f stays in it, but no edge borders it
    // any more.
    square.body->CreateEFF(square.SpotAt(0, 0), square.SpotAt(100, 100), square.f, edge, left, right);
    ASSERT_TRUE(edge && left && right);
    EXPECT_EQ(square.LoopSize(left), 3u);
    EXPECT_EQ(square.LoopSize(right), 3u);
    EXPECT_EQ(square.body->GetFaceList().size(), 4u);
    for (const auto& e : square.body->GetEdgeList())
        EXPECT_FALSE(e->IsOnFace(square.f));
}

TEST(CleanupTest, MergeCoplanarFacesRemovesASplittingEdge)
{
    Lamina square(kSquare);
    Edge3F* diagonal = nullptr;
    Face3F* half = nullptr;
    // Here square.f survives as one of the triangles and only the other one, half, is new.
    square.body->CreateEF(square.SpotAt(0, 0), square.SpotAt(100, 100), square.f, diagonal, half);
    ASSERT_TRUE(diagonal && half);
    EXPECT_EQ(square.LoopSize(square.f), 3u);
    // The diagonal is listed twice on purpose: the merge has to cope with an entry whose edge is
    // already gone. The square is then back to 2 faces and 4 edges.
    EXPECT_TRUE(square.body->MergeCoplanarFaces({diagonal, diagonal}));
    EXPECT_EQ(square.body->GetFaceList().size(), 2u);
    EXPECT_EQ(square.body->GetEdgeList().size(), 4u);
    EXPECT_TRUE(square.body->CheckConsistency());
}

TEST(CleanupTest, SplittingAtASpotThatTouchesAnotherEdge)
{
    // The fourth corner almost touches the bottom edge.
    Lamina pinched({{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {50.0, 0.5}});
    std::vector<Spot3F*> made;
    // The corner (50, 0.5) lies half a unit above the bottom edge, so that edge gets one new spot
    // at x = 50. This only prepares the outline; the face is divided by the next call.
    EXPECT_TRUE(pinched.body->SplitFaceEdgesAtSpots(pinched.f, made));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetPosition().x, 50.0);
    EXPECT_TRUE(pinched.body->CheckConsistency());

    std::vector<Face3F*> faces;
    std::vector<Edge3F*> edges;
    EXPECT_TRUE(pinched.body->SplitFaceAtCoincidentSpots(pinched.f, faces, edges));
    EXPECT_EQ(faces.size(), 1u);
    EXPECT_TRUE(pinched.body->CheckConsistency());

    Lamina other({{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {50.0, 0.5}});
    // A fresh outline, as the first one is already divided. ConnectCoincidentSpots works from the
    // spots it is given: with an empty list it returns false, with the spot just made it adds one
    // face.
    other.body->SplitFaceEdgesAtSpots(other.f, made);
    faces.clear();
    edges.clear();
    EXPECT_FALSE(other.body->ConnectCoincidentSpots(other.f, {}, faces, edges));
    EXPECT_TRUE(other.body->ConnectCoincidentSpots(other.f, made, faces, edges));
    EXPECT_EQ(faces.size(), 1u);
    EXPECT_TRUE(other.body->CheckConsistency());
}

TEST(CleanupTest, ShortEdgesAreRemovedOrCollapsed)
{
    Lamina square(kSquare);
    Edge3F* bottom = square.edges.front();
    Edge3F* made = nullptr;
    Spot3F* spot = nullptr;
    CVector3F nearEnd = bottom->GetHeadSpot()->GetPosition();
    // Moves half a unit inwards from whichever end the head is: 100 becomes 99.5, 0 becomes 0.5.
    // Only x changes, so the first edge must run along x.
    nearEnd.x += nearEnd.x > 50 ? -0.5 : 0.5;
    square.body->InsertSpot(bottom, nearEnd, made, spot);
    EXPECT_EQ(square.body->GetEdgeList().size(), 5u);
    EXPECT_TRUE(square.body->RemoveShortEdges(nullptr));
    EXPECT_EQ(square.body->GetEdgeList().size(), 4u);
    EXPECT_TRUE(square.body->CheckConsistency());

    // A strip 100 long and 1 high: its two end edges are the short ones. The test leaves open how
    // many edges remain, as long as there are fewer than 4.
    Lamina thin({{0.0, 0.0}, {100.0, 0.0}, {100.0, 1.0}, {0.0, 1.0}});
    EXPECT_TRUE(thin.body->CollapseShortEdges(thin.f));
    EXPECT_TRUE(thin.body->CheckConsistency());
    EXPECT_LT(thin.body->GetEdgeList().size(), 4u);
}

TEST(CleanupTest, DegenerateFacesMergeIntoTheirNeighbours)
{
    Lamina square(kSquare);
    // With nothing degenerate the call still returns true and leaves both faces in the list.
    std::vector<Face3F*> faces = {square.f, square.g};
    EXPECT_TRUE(square.body->RemoveDegenerateFaces(faces));
    EXPECT_EQ(faces.size(), 2u);

    Lamina sliver({{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}, {0.0, 0.005}});
    Edge3F* edge = nullptr;
    Face3F* small = nullptr;
    // Cuts off a triangle 100 long and 0.005 high, with an area of 0.25.
    sliver.body->CreateEF(sliver.SpotAt(0.0, 0.005), sliver.SpotAt(100.0, 0.0), sliver.f, edge, small);
    ASSERT_TRUE(small);
    // Either side of the cut may have become the new face, so IsSmall decides which one is
    // expected to vanish.
    Face3F* tiny = small->IsSmall() ? small : sliver.f;
    ASSERT_TRUE(tiny->IsSmall());
    faces = {sliver.f, small};
    // The list is updated too: the removed face is taken out of it, leaving 1 of 2.
    EXPECT_TRUE(sliver.body->RemoveDegenerateFaces(faces));
    EXPECT_EQ(faces.size(), 1u);
    EXPECT_FALSE(sliver.body->HasFace(tiny));
    EXPECT_TRUE(sliver.body->CheckConsistency());
}

TEST(CleanupTest, SelfCrossingsOfAPrism)
{
    Field3F field;
    Body3F* body = field.CreateBody();
    std::vector<Face3F*> faces;
    std::vector<Edge3F*> edges;
    ASSERT_TRUE(body->CreateOpper(kSquare, 100.0, faces, edges));
    CrossPointArray crossings;
    EXPECT_TRUE(body->GetSelfCrossPoints(crossings, {}));
    SliceLineArray segments;
    EXPECT_TRUE(body->GetSelfSliceLines(crossings, segments, {}));
    CrossPointArray none;
    // The second argument names faces to leave out; with all the prism's faces in it, no crossing
    // is left to find.
    EXPECT_TRUE(body->GetSelfCrossPoints(none, faces));
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(body->Slice(body));
    EXPECT_TRUE(body->CheckConsistency());
}

TEST(CleanupTest, BridgingNeedsBothWingsOfTheEdge)
{
    Field3F field;
    Body3F* body = field.CreateBody();
    Spot3F* a = nullptr;
    Spot3F* b = nullptr;
    Edge3F* first = nullptr;
    Face3F* face = nullptr;
    body->CreateFirstEdge({0, 0, 0}, {100, 0, 0}, a, b, first, face);
    Spot3F* c = nullptr;
    Edge3F* second = nullptr;
    // a-b and b-c form an open chain, not yet a closed outline.
    body->CreateSE(face, b, {100, 100, 0}, c, second);
    Edge3F* p = nullptr;
    Edge3F* q = nullptr;
    try {
        // Has to throw; the edge count of 2 checked below shows that the failed attempt left no
        // edge behind.
        body->BridgeSpotToEdge(c, second, p, q);
        ADD_FAILURE();
    } catch (const CAlert& alert) {
        EXPECT_STREQ(alert.GetMessage(), "Edge3F インスタンスの作成に失敗しました。");
    }
    EXPECT_EQ(body->GetEdgeList().size(), 2u);

    Edge3F* between = nullptr;
    // Joining c to a does work on the same chain, and the new edge runs in argument order, from
    // head c to foot a.
    body->CreateEdgeBetween(c, a, second, face, between);
    ASSERT_TRUE(between);
    EXPECT_EQ(between->GetHeadSpot(), c);
    EXPECT_EQ(between->GetFootSpot(), a);
}

TEST(CleanupTest, NeighbourEdgesFollowTheLoop)
{
    Lamina square(kSquare);
    for (Face3F* face : {square.f, square.g}) {
        std::vector<Edge3F*> loop;
        face->GetEdgeLoop(loop);
        for (Edge3F* edge : loop) {
            // Asking at both ends covers both directions round the loop.
            for (Spot3F* end : {edge->GetHeadSpot(), edge->GetFootSpot()}) {
                Edge3F* next = face->GetNeighbourEdge(edge, end);
                ASSERT_NE(next, nullptr);
                EXPECT_NE(next, edge);
                EXPECT_TRUE(next->EndsAt(end));
                EXPECT_TRUE(next->IsOnFace(face));
            }
        }
    }
    Spot3F* other = square.SpotAt(100, 100);
    EXPECT_EQ(square.f->GetNeighbourEdge(square.edges[0], nullptr), nullptr);
    // The order of edges is not assumed: (100, 100) is a valid question only if it is not an end
    // of this edge.
    if (!square.edges[0]->EndsAt(other)) {
        EXPECT_EQ(square.f->GetNeighbourEdge(square.edges[0], other), nullptr);
    }
}
