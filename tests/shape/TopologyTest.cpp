/*
 * Builds small shells of spots, edges and faces with the Body3F operators and checks the links,
 * ids and counts they leave behind. Some operators are followed by their inverse, after which the
 * earlier links or counts must be back. Other tests break links through the setters, or wire loose
 * parts by hand, and expect a CAlert instead of an endless walk or a half-made change. The
 * pointers used are raw, so the Field3F in a test is declared first and outlives their use.
 */
#include "Body3F.h"
#include "CAlert.h"
#include "CVector3F.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "Field3F.h"
#include "Spot3F.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
std::string MessageOf(const CAlert& alert)
{
    // A std::string cannot be built from a null pointer, so a missing message becomes an empty
    // text.
    return alert.GetMessage() ? alert.GetMessage() : "";
}

// The set drops order and repeats: an edge that the loop passes twice counts once, so sizes taken
// from it are numbers of different edges.
std::set<Edge3F*> LoopOf(const Face3F* face)
{
    std::vector<Edge3F*> loop;
    face->GetEdgeLoop(loop);
    return {loop.begin(), loop.end()};
}

// An open chain of three spots: the first edge and one edge added at its foot.
struct Chain {
    Field3F field;
    // Members are initialised in the order of declaration, so field has to stand before body.
    Body3F* body = field.CreateBody();
    Spot3F* s1 = nullptr;
    Spot3F* s2 = nullptr;
    Spot3F* s3 = nullptr;
    Edge3F* first = nullptr;
    Edge3F* second = nullptr;
    Face3F* face = nullptr;

    Chain()
    {
        // The spots lie at (0,0,0), (100,0,0) and (100,100,0). The chain encloses nothing, so one
        // face lies on both sides of both edges.
        body->CreateFirstEdge({0, 0, 0}, {100, 0, 0}, s1, s2, first, face);
        body->CreateSE(face, s2, {100, 100, 0}, s3, second);
    }
};
} // namespace

TEST(TopologyTest, CreateFirstEdgeWiresANewShell)
{
    Field3F field;
    Body3F* body = field.CreateBody();
    Spot3F* s1 = nullptr;
    Spot3F* s2 = nullptr;
    Edge3F* e = nullptr;
    Face3F* f = nullptr;
    body->CreateFirstEdge({0, 0, 0}, {100, 0, 0}, s1, s2, e, f);
    ASSERT_TRUE(s1 && s2 && e && f);
    // A fresh field is expected to number each kind from its own start: spots from 0x8000, edges
    // from 0x4000, faces from 0x2000. An id of 0 means no link.
    EXPECT_EQ(s1->GetId(), 0x8000);
    EXPECT_EQ(s2->GetId(), 0x8001);
    EXPECT_EQ(s1->GetPosition().x, 0.0);
    EXPECT_EQ(s2->GetPosition().x, 100.0);
    EXPECT_EQ(e->GetId(), 0x4000);
    EXPECT_EQ(e->GetHeadSpotId(), 0x8000);
    EXPECT_EQ(e->GetFootSpotId(), 0x8001);
    EXPECT_EQ(f->GetId(), 0x2000);
    // A single edge separates nothing, so both sides name the same face, and with no neighbour its
    // wings stay 0.
    EXPECT_EQ(e->GetLeftFace(), f);
    EXPECT_EQ(e->GetRightFace(), f);
    EXPECT_EQ(e->GetHeadLeftEdgeId(), 0);
    EXPECT_EQ(e->GetFootRightEdgeId(), 0);
    EXPECT_EQ(f->GetEdge(), e);
    EXPECT_EQ(s1->GetEdge(), e);
    EXPECT_EQ(s2->GetEdge(), e);
    EXPECT_EQ(body->GetFaceList().size(), 1u);
    EXPECT_EQ(body->GetEdgeList().size(), 1u);
    EXPECT_EQ(body->GetSpotList().size(), 2u);
}

TEST(TopologyTest, CreateSEAtTheFootContinuesTheLoop)
{
    Chain chain;
    ASSERT_TRUE(chain.second);
    // The two edges meet at s2, the foot of the first and the head of the second, so the links
    // there must be set in both directions.
    EXPECT_EQ(chain.second->GetHeadLeftEdge(), chain.first);
    EXPECT_EQ(chain.second->GetLeftFace(), chain.face);
    EXPECT_EQ(chain.second->GetRightFace(), chain.face);
    EXPECT_EQ(chain.first->GetFootRightEdge(), chain.second);
    EXPECT_EQ(chain.second->GetHeadSpot(), chain.s2);
    EXPECT_EQ(chain.second->GetFootSpot(), chain.s3);
    EXPECT_EQ(chain.s3->GetEdge(), chain.second);
}

TEST(TopologyTest, CreateEFClosesATwoSidedTriangleAndRemoveEFUndoesIt)
{
    Chain chain;
    Edge3F* closing = nullptr;
    Face3F* other = nullptr;
    // The new edge runs from s3 back to s1 and splits the single face. Both loops then hold the
    // same three edges, being the two sides of one flat triangle.
    chain.body->CreateEF(chain.s3, chain.s1, chain.face, closing, other);
    ASSERT_TRUE(closing && other);
    std::set<Edge3F*> all = {chain.first, chain.second, closing};
    EXPECT_EQ(LoopOf(chain.face), all);
    EXPECT_EQ(LoopOf(other), all);
    EXPECT_EQ(chain.body->GetFaceList().size(), 2u);
    EXPECT_TRUE(chain.body->CheckConsistency());

    Spot3F* head = nullptr;
    Spot3F* foot = nullptr;
    Face3F* survivor = nullptr;
    // The face passed in is the one to go. What bordered it must be handed to the survivor, so
    // both remaining edges are checked for chain.face on either side.
    EXPECT_TRUE(chain.body->RemoveEF(closing, other, head, foot, survivor));
    EXPECT_EQ(head, chain.s3);
    EXPECT_EQ(foot, chain.s1);
    EXPECT_EQ(survivor, chain.face);
    EXPECT_EQ(chain.body->GetFaceList().size(), 1u);
    for (Edge3F* edge : {chain.first, chain.second}) {
        EXPECT_EQ(edge->GetLeftFace(), chain.face);
        EXPECT_EQ(edge->GetRightFace(), chain.face);
    }
}

TEST(TopologyTest, RemoveEFOfAnEdgeWithOneFaceChangesNothing)
{
    Chain chain;
    Spot3F* head = nullptr;
    Spot3F* foot = nullptr;
    Face3F* survivor = nullptr;
    // The edge has the same face on both sides, so there is no second face to merge with. The
    // refusal is a false result, not an alert, and the counts stay at 2 edges and 1 face.
    EXPECT_FALSE(chain.body->RemoveEF(chain.first, chain.face, head, foot, survivor));
    EXPECT_EQ(chain.body->GetEdgeList().size(), 2u);
    EXPECT_EQ(chain.body->GetFaceList().size(), 1u);
}

TEST(TopologyTest, InsertSpotAndRemoveSpotRestoreTheEdge)
{
    Field3F field;
    Body3F* body = field.CreateBody();
    Face3F* f = nullptr;
    Face3F* g = nullptr;
    std::vector<Edge3F*> edges;
    ASSERT_TRUE(body->CreateFace(std::vector<CVector2F>{{0, 0}, {100, 0}, {100, 100}}, f, g, edges));
    Edge3F* edge = edges.front();
    // The ids are copied now because InsertSpot changes this very edge, and they are compared
    // again after RemoveSpot.
    int head = edge->GetHeadSpotId(), foot = edge->GetFootSpotId(), left = edge->GetLeftFaceId(),
        right = edge->GetRightFaceId(), headLeft = edge->GetHeadLeftEdgeId(),
        footRight = edge->GetFootRightEdgeId();
    CVector3F headPosition = edge->GetHeadSpot()->GetPosition();

    Edge3F* made = nullptr;
    Spot3F* spot = nullptr;
    CVector3F middle = (edge->GetHeadSpot()->GetPosition() + edge->GetFootSpot()->GetPosition()) / 2.0;
    body->InsertSpot(edge, middle, made, spot);
    ASSERT_TRUE(made && spot);
    // The existing edge is the one cut short at its head. Both faces border it, so each loop grows
    // from 3 to 4 edges.
    EXPECT_EQ(edge->GetHeadSpot(), spot);
    EXPECT_EQ(LoopOf(f).size(), 4u);
    EXPECT_EQ(LoopOf(g).size(), 4u);
    EXPECT_TRUE(body->CheckConsistency());

    CVector3F removed;
    // Removing the made edge with its spot must give the old edge its head and wings back, and the
    // position of the removed spot is handed out.
    EXPECT_TRUE(body->RemoveSpot(made, spot, removed));
    EXPECT_DOUBLE_EQ(removed.x, middle.x);
    EXPECT_EQ(edge->GetHeadSpotId(), head);
    EXPECT_EQ(edge->GetFootSpotId(), foot);
    EXPECT_EQ(edge->GetLeftFaceId(), left);
    EXPECT_EQ(edge->GetRightFaceId(), right);
    EXPECT_EQ(edge->GetHeadLeftEdgeId(), headLeft);
    EXPECT_EQ(edge->GetFootRightEdgeId(), footRight);
    EXPECT_DOUBLE_EQ(edge->GetHeadSpot()->GetPosition().y, headPosition.y);
    EXPECT_EQ(LoopOf(f).size(), 3u);
    EXPECT_TRUE(body->CheckConsistency());
}

TEST(TopologyTest, CreateSEDIVAndRemoveSEDIVKeepTheStructureConsistent)
{
    Field3F field;
    Body3F* body = field.CreateBody();
    std::vector<Face3F*> faces;
    std::vector<Edge3F*> edges;
    // A square raised by 100 gives a box with 8 spots and 12 edges, where three edges meet at each
    // corner.
    ASSERT_TRUE(body->CreateOpper({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 100, faces, edges));
    Spot3F* spot = body->GetSpotList().front().get();
    std::vector<Edge3F*> ring;
    spot->GetEdgeRing(ring);
    ASSERT_EQ(ring.size(), 3u);
    Spot3F* made = nullptr;
    Edge3F* bridge = nullptr;
    // The new spot is put at the position of the old one, so the structure must be consistent even
    // with two spots in one place.
    body->CreateSEDIV(ring[0], ring[1], spot, spot->GetPosition(), made, bridge);
    ASSERT_TRUE(made && bridge);
    EXPECT_TRUE(body->CheckConsistency());
    Edge3F* first = nullptr;
    Edge3F* second = nullptr;
    EXPECT_TRUE(body->RemoveSEDIV(bridge, made, first, second));
    EXPECT_TRUE(body->CheckConsistency());
    // The counts of the plain box again, which shows that RemoveSEDIV took away as many spots and
    // edges as CreateSEDIV added.
    EXPECT_EQ(body->GetSpotList().size(), 8u);
    EXPECT_EQ(body->GetEdgeList().size(), 12u);
}

TEST(TopologyTest, OperatorsReportDamageWithTheirOwnTexts)
{
    Chain chain;
    // The spot's edge no longer ends at it.
    chain.s3->SetEdge(chain.first);
    // Counted before the failing call, to show afterwards that no edge was left in the body.
    std::size_t edges = chain.body->GetEdgeList().size();
    try {
        Spot3F* spot = nullptr;
        Edge3F* edge = nullptr;
        chain.body->CreateSE(chain.face, chain.s3, {0, 100, 0}, spot, edge);
        // Reached only if the call did not throw.
        ADD_FAILURE();
    } catch (const CAlert& alert) {
        EXPECT_EQ(MessageOf(alert), "Edge3F インスタンスの作成に失敗しました。");
        EXPECT_STREQ(alert.GetFile(), "src\\shape\\BODY3F");
    }
    EXPECT_EQ(chain.body->GetEdgeList().size(), edges);
    // The field keeps its own array, whose slots may be null. Only the chain's two edges may be in
    // it, so the failed edge must not linger there either.
    const auto& slots = chain.field.GetEdgeArray();
    EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](Edge3F* e) { return e != nullptr; }), 2);

    // A removed spot leaves the edge without a head.
    chain.first->SetHeadSpotId(0);
    try {
        Spot3F* head = nullptr;
        Spot3F* foot = nullptr;
        Face3F* survivor = nullptr;
        // With one face on both sides RemoveEF just returns false, as an earlier test expects.
        // Clearing the left one makes the sides differ, and an alert is expected instead.
        chain.first->SetLeftFaceId(0);
        chain.body->RemoveEF(chain.first, chain.face, head, foot, survivor);
        ADD_FAILURE();
    } catch (const CAlert& alert) {
        EXPECT_EQ(MessageOf(alert), "RemoveEFのしっぱい");
    }
}

TEST(TopologyTest, DamagedRingsAndLoopsEndWithAnAlert)
{
    Field3F field;
    // These edges belong to the test and not to a body. Declared after the field, they are
    // destroyed before it.
    std::vector<std::unique_ptr<Edge3F>> edges;
    for (int i = 0; i < 3; ++i)
        edges.push_back(std::make_unique<Edge3F>(&field));
    Spot3F spot(&field);
    Spot3F far(&field);
    Face3F face(&field);
    for (auto& edge : edges) {
        edge->SetHeadSpot(&spot);
        edge->SetFootSpot(&far);
        edge->SetLeftFace(&face);
    }
    // The wings around the spot run e0 -> e1 -> e2 -> e1 and never back to e0.
    edges[0]->SetHeadLeftEdge(edges[1].get());
    edges[1]->SetHeadLeftEdge(edges[2].get());
    edges[2]->SetHeadLeftEdge(edges[1].get());
    spot.SetEdge(edges[0].get());
    face.SetEdge(edges[0].get());
    std::vector<Edge3F*> ring;
    // A walk that stopped only on meeting e0 again would circle between e1 and e2 for ever.
    EXPECT_THROW(spot.GetEdgeRing(ring), CAlert);

    // The face's loop follows the same wings from head to head.
    for (auto& edge : edges)
        edge->SetFootSpot(nullptr);
    edges[1]->SetHeadSpot(&far);
    edges[2]->SetHeadSpot(&far);
    std::vector<Edge3F*> loop;
    try {
        face.GetEdgeLoop(loop);
        ADD_FAILURE();
    } catch (const CAlert& alert) {
        EXPECT_EQ(MessageOf(alert), "FaceとEdgeの参照関係の異常");
        // A failed walk must not hand out the edges it had gathered so far.
        EXPECT_TRUE(loop.empty());
    }
    // A face that was never given an edge has nowhere to start, which must be reported and not
    // taken for an empty loop.
    Face3F lonely(&field);
    EXPECT_THROW(lonely.GetEdgeLoop(loop), CAlert);
    std::vector<Spot3F*> spots;
    EXPECT_THROW(lonely.GetSpotLoop(spots), CAlert);
}

TEST(TopologyTest, RingOfASpotHoldsEachEdgeOnce)
{
    Field3F field;
    Body3F* body = field.CreateBody();
    std::vector<Face3F*> faces;
    std::vector<Edge3F*> edges;
    ASSERT_TRUE(body->CreateOpper({{0, 0}, {100, 0}, {100, 100}}, 100, faces, edges));
    for (const auto& spot : body->GetSpotList()) {
        std::vector<Edge3F*> ring;
        spot->GetEdgeRing(ring);
        ASSERT_EQ(ring.size(), 3u);
        // The ring starts with the spot's own edge, and the set of the same size shows that no
        // edge comes twice.
        EXPECT_EQ(ring.front(), spot->GetEdge());
        EXPECT_EQ(std::set<Edge3F*>(ring.begin(), ring.end()).size(), 3u);
    }
}

TEST(TopologyTest, CreateTwoSpotsAndParallelEdges)
{
    Chain chain;
    Spot3F* a = nullptr;
    Spot3F* b = nullptr;
    chain.body->CreateTwoSpots({0, 0, 10}, {0, 0, 20}, a, b);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(chain.body->GetSpotList().size(), 5u);
    // The first edge has no HEADLEFTEDGE: following it is refused, not guessed.
    Edge3F* made = nullptr;
    try {
        chain.body->ParallelEdgeAtHead(a, chain.first, made);
        ADD_FAILURE();
    } catch (const CAlert& alert) {
        EXPECT_EQ(MessageOf(alert), "Edge3F インスタンスの作成に失敗しました。");
    }
    // The second edge has a wing at its head, the first edge, so this call can succeed.
    chain.body->ParallelEdgeAtHead(a, chain.second, made);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetHeadSpot(), chain.s2);
    EXPECT_EQ(made->GetFootSpot(), a);
    EXPECT_EQ(a->GetEdge(), made);
    // This link named the second edge before: the new edge has been put between the two in the
    // order around s2.
    EXPECT_EQ(chain.first->GetFootRightEdge(), made);
}
