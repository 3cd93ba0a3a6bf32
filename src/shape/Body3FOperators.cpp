// The topological operators of Body3F: each makes or removes elements and
// relinks the wings around them so that face loops and spot rings stay closed.
#include "Body3F.h"

#include "CAlert.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "Field3F.h"
#include "Spot3F.h"

namespace {
constexpr const char* kCreateEdgeFailed = "Edge3F インスタンスの作成に失敗しました。";

// Null throws with the caller's line; otherwise the same pointer comes back, so that calls can be
// chained.
template <class T> T* Require(T* element, int line)
{
    if (!element)
        ThrowAlert(kBodySource, line, "EdgeとFaceの接続関係の異常");
    return element;
}

// Both ends are tested, so an edge that starts and ends at from is moved at both.
void Rename(Edge3F* edge, const Spot3F* from, const Spot3F* to)
{
    if (edge->GetHeadSpot() == from)
        edge->SetHeadSpot(to);
    if (edge->GetFootSpot() == from)
        edge->SetFootSpot(to);
}
} // namespace

// Starts a shape with one edge between two spots and a single face on both its sides. The wings
// are not set here; CreateSE and FitWing read an unset wing as an edge that is alone at its spot.
// An alert is swallowed, so the caller has to test the outputs for null.
void Body3F::CreateFirstEdge(const CVector3F& p1, const CVector3F& p2, Spot3F*& s1, Spot3F*& s2, Edge3F*& e,
                             Face3F*& f)
{
    s1 = s2 = nullptr;
    e = nullptr;
    f = nullptr;
    try {
        auto head = MakeSpot(p1);
        auto foot = MakeSpot(p2);
        auto edge = MakeEdge();
        auto face = MakeFace();
        face->SetEdge(edge.get());
        edge->SetHeadSpot(head.get());
        edge->SetFootSpot(foot.get());
        edge->SetRightFace(face.get());
        edge->SetLeftFace(face.get());
        head->SetEdge(edge.get());
        foot->SetEdge(edge.get());
        // The raw pointers are taken before the moves below, which empty the local owners.
        s1 = head.get();
        s2 = foot.get();
        e = edge.get();
        f = face.get();
        m_faces.push_back(std::move(face));
        m_edges.push_back(std::move(edge));
        m_spots.push_back(std::move(head));
        m_spots.push_back(std::move(foot));
    } catch (const CAlert&) {
        s1 = s2 = nullptr;
        e = nullptr;
        f = nullptr;
    }
}

// The positions are copied out before the spots are deleted. Where a spot is null, its position
// keeps the value the caller gave it.
bool Body3F::RemoveFirstEdge(Spot3F* s1, Spot3F* s2, Edge3F* e, Face3F* f, CVector3F& p1, CVector3F& p2)
{
    if (s1)
        p1 = s1->GetPosition();
    if (s2)
        p2 = s2->GetPosition();
    DeleteSpot(s1);
    DeleteSpot(s2);
    DeleteEdge(e);
    DeleteFace(f);
    return true;
}

// Grows a loose edge inside face, with its head at spot and its foot at a new spot. Around a spot,
// an edge that starts there is followed by its head-left wing, and one that ends there by its
// foot-right wing. The loop puts the new edge into that circle, in the corner that face fills.
// With a single edge A from 0 to 1 and a new edge B at 1, B gets A as head-left wing, A gets B as
// foot-right wing, and B has A's face on both sides.
void Body3F::CreateSE(Face3F* face, Spot3F* spot, const CVector3F& position, Spot3F*& newSpot,
                      Edge3F*& newEdge)
{
    newSpot = nullptr;
    newEdge = nullptr;
    try {
        // Taken before the new edge is linked, so the circle holds just the old edges.
        std::vector<Edge3F*> ring = RingOf(spot);
        auto e = MakeEdge();
        auto s = MakeSpot(position);
        s->SetEdge(e.get());
        e->SetHeadSpot(spot);
        e->SetFootSpot(s.get());
        for (Edge3F* g : ring) {
            bool atHead = g->GetHeadSpot() == spot;
            if (!atHead && g->GetFootSpot() != spot)
                ThrowAlert(kBodySource, __LINE__, "EdgeとSpotの結合関係の異常");
            // An edge with face on both sides counts as left, so at most one of the branches below
            // runs for it.
            bool onLeft = g->GetLeftFace() == face;
            bool onRight = !onLeft && g->GetRightFace() == face;
            if (atHead && onLeft) {
                // Face fills the corner between g and its head-left wing, so the new edge goes
                // between them: it takes over the old wing, then becomes the wing of g. Without an
                // old wing, g is alone here and follows the new edge itself.
                if (g->GetHeadLeftEdge()) {
                    e->SetHeadLeftEdge(g->GetHeadLeftEdge());
                } else {
                    e->SetHeadLeftEdge(g);
                    e->SetLeftFaceId(g->GetRightFaceId());
                }
                g->SetHeadLeftEdge(e.get());
                e->SetRightFaceId(g->GetLeftFaceId());
            } else if (atHead && onRight) {
                // Face lies on the other side of g than its wing, so the new edge comes before g,
                // and g keeps a wing it already has.
                e->SetHeadLeftEdge(g);
                e->SetLeftFaceId(g->GetRightFaceId());
                if (!g->GetHeadLeftEdge()) {
                    g->SetHeadLeftEdge(e.get());
                    e->SetRightFaceId(g->GetLeftFaceId());
                }
            } else if (onLeft) {
                // At the foot the sides swap: the foot-right wing borders the right face, so with
                // face on the left the new edge comes before g.
                e->SetHeadLeftEdge(g);
                e->SetLeftFaceId(g->GetLeftFaceId());
                if (!g->GetFootRightEdge()) {
                    g->SetFootRightEdge(e.get());
                    e->SetRightFaceId(g->GetRightFaceId());
                }
            } else if (onRight) {
                // This is the first case seen from the foot: the new edge goes between g and its
                // foot-right wing.
                if (g->GetFootRightEdge()) {
                    e->SetHeadLeftEdge(g->GetFootRightEdge());
                } else {
                    e->SetHeadLeftEdge(g);
                    e->SetLeftFaceId(g->GetLeftFaceId());
                }
                g->SetFootRightEdge(e.get());
                e->SetRightFaceId(g->GetRightFaceId());
            }
        }
        newSpot = s.get();
        newEdge = e.get();
        m_spots.push_back(std::move(s));
        m_edges.push_back(std::move(e));
    } catch (const CAlert& alert) {
        newSpot = nullptr;
        newEdge = nullptr;
        throw alert.WithMessage(kCreateEdgeFailed);
    }
}

// Undoes CreateSE by taking off spot and its edge, and hands back the other end and the lost
// position. spot may be either end of the edge, but nothing else may hang on it, since only the
// circle of the remaining spot is relinked.
bool Body3F::RemoveSE(Face3F*, Spot3F* spot, Edge3F* edge, Spot3F*& remaining, CVector3F& position)
{
    try {
        Require(edge, __LINE__);
        Require(spot, __LINE__);
        bool spotIsHead = edge->GetHeadSpot() == spot;
        remaining = spotIsHead ? edge->GetFootSpot() : edge->GetHeadSpot();
        for (Edge3F* g : RingOf(remaining)) {
            // This is the edge that follows the removed one around the remaining spot.
            const Edge3F* replacement = spotIsHead ? edge->GetFootRightEdge() : edge->GetHeadLeftEdge();
            // If that follower is g itself, g ends up alone and gets no wing. With A from 0 to 1
            // and B from 1 to 2, removing spot 2 clears A's foot-right wing, as it was before
            // CreateSE.
            if (!spotIsHead && edge->GetHeadLeftEdge() == g)
                replacement = nullptr;
            if (g->GetHeadLeftEdge() == edge)
                g->SetHeadLeftEdge(replacement);
            if (g->GetFootRightEdge() == edge)
                g->SetFootRightEdge(replacement);
        }
        // Faces and the remaining spot must not keep naming the removed edge.
        Edge3F* neighbour = nullptr;
        // neighbour stays null when both wings are unset or name the edge itself; a face or spot
        // that named the edge then names none.
        for (Edge3F* wing : {edge->GetHeadLeftEdge(), edge->GetFootRightEdge()})
            if (!neighbour && wing && wing != edge)
                neighbour = wing;
        for (Face3F* side : {edge->GetLeftFace(), edge->GetRightFace()})
            if (side && side->GetEdge() == edge)
                side->SetEdge(neighbour);
        if (remaining && remaining->GetEdge() == edge)
            remaining->SetEdge(neighbour);
        if (spotIsHead)
            edge->SetHeadSpot(nullptr);
        else
            edge->SetFootSpot(nullptr);
        position = spot->GetPosition();
        DeleteEdge(edge);
        DeleteSpot(spot);
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("Edge3F インスタンスの削除に失敗しました。");
    }
}

// Links the new edge e with h, an old edge at the same spot. atStart tells that end is the head of
// e, and so which wing of e is set. onLeft tells on which side of h the split face lies; it is
// passed in because CreateEFF has already relabelled h by then. The four cases follow the same
// corner rule as CreateSE.
void Body3F::FitWing(Edge3F* e, Edge3F* h, const Spot3F* end, bool onLeft, bool atStart, const char* fault)
{
    bool atHead = h->GetHeadSpot() == end;
    if (!atHead && h->GetFootSpot() != end)
        ThrowAlert(kBodySource, __LINE__, fault);
    auto setWing = [&](const Edge3F* wing) {
        if (atStart)
            e->SetHeadLeftEdge(wing);
        else
            e->SetFootRightEdge(wing);
    };
    if (atHead && onLeft) {
        // The old wing goes to e before the wing of h is overwritten; the other way round e would
        // be linked to itself.
        setWing(h->GetHeadLeftEdge() ? h->GetHeadLeftEdge() : h);
        h->SetHeadLeftEdge(e);
    } else if (onLeft) {
        setWing(h);
        // e comes before h in the circle, so h gets a new wing only if it had none.
        if (!h->GetFootRightEdge())
            h->SetFootRightEdge(e);
    } else if (atHead) {
        setWing(h);
        if (!h->GetHeadLeftEdge())
            h->SetHeadLeftEdge(e);
    } else {
        setWing(h->GetFootRightEdge() ? h->GetFootRightEdge() : h);
        h->SetFootRightEdge(e);
    }
}

namespace {
// The walks that label a new face's loop cannot take more steps than the
// field has edges; more means the loop never returns to the new edge.
[[noreturn]] void ThrowEndlessLoop(int line)
{
    ThrowAlert(kFaceSource, line, "Faceのループの異常", 1, 1);
}
} // namespace

// Writes face along the loop on the left of e, starting at its head. An edge entered at its head
// has the loop on its right and is left through its foot-right wing; one entered at its foot has
// it on its left and is left through its head-left wing. For a triangle closed by e from 2 to 0,
// the walk passes 1-2, then 0-1, and is back at e after two steps. The sides of e itself are not
// written, so the caller sets them.
void Body3F::LabelLeftLoop(Edge3F* e, Face3F* face) const
{
    std::size_t limit = GetField()->WalkLimit();
    std::size_t steps = 0;
    Edge3F* a = e->GetHeadLeftEdge();
    Spot3F* b = e->GetHeadSpot();
    while (a != e) {
        // An unset wing means the loop is open, so it throws instead of being followed.
        Require(a, __LINE__);
        if (++steps > limit)
            ThrowEndlessLoop(__LINE__);
        if (a->GetHeadSpot() == b) {
            a->SetRightFace(face);
            b = a->GetFootSpot();
            a = a->GetFootRightEdge();
        } else {
            a->SetLeftFace(face);
            b = a->GetHeadSpot();
            a = a->GetHeadLeftEdge();
        }
    }
}

// Walks the loop on the right of e, starting at its foot, so the sides written are swapped.
// CreateEF does without it because its right side keeps the old face.
void Body3F::LabelRightLoop(Edge3F* e, Face3F* face) const
{
    std::size_t limit = GetField()->WalkLimit();
    std::size_t steps = 0;
    Edge3F* h = e->GetFootRightEdge();
    Spot3F* l = e->GetFootSpot();
    while (h != e) {
        Require(h, __LINE__);
        if (++steps > limit)
            ThrowEndlessLoop(__LINE__);
        if (h->GetFootSpot() == l) {
            h->SetLeftFace(face);
            l = h->GetHeadSpot();
            h = h->GetHeadLeftEdge();
        } else {
            h->SetRightFace(face);
            l = h->GetFootSpot();
            h = h->GetFootRightEdge();
        }
    }
}

// Splits face by an edge from a to b. What lies on the left goes to newFace and what lies on the
// right stays face, so the order of a and b decides which part keeps the old face. Both spots have
// to lie on the loop of face.
void Body3F::CreateEF(Spot3F* a, Spot3F* b, Face3F* face, Edge3F*& newEdge, Face3F*& newFace)
{
    newEdge = nullptr;
    newFace = nullptr;
    try {
        Require(face, __LINE__);
        std::vector<Edge3F*> ringA = RingOf(a);
        std::vector<Edge3F*> ringB = RingOf(b);
        auto e = MakeEdge();
        auto g = MakeFace();
        g->SetEdge(e.get());
        e->SetHeadSpot(a);
        e->SetFootSpot(b);
        // Edges that do not bound face are passed over, as the new edge runs through face and lies
        // between edges that do.
        for (Edge3F* h : ringA)
            if (h->IsOnFace(face))
                FitWing(e.get(), h, a, h->GetLeftFace() == face, true, "EdgeとFaceの接続関係の異常");
        for (Edge3F* h : ringB)
            if (h->IsOnFace(face))
                FitWing(e.get(), h, b, h->GetLeftFace() == face, false, "EdgeとSpotの接続関係の異常");
        e->SetLeftFace(g.get());
        e->SetRightFace(face);
        // The edge that face named before may now belong to the other part, while the new edge
        // bounds both.
        face->SetEdge(e.get());
        // The wings at both ends must be in place by now, or the walk would not come back to the
        // new edge.
        LabelLeftLoop(e.get(), g.get());
        newEdge = e.get();
        newFace = g.get();
        m_edges.push_back(std::move(e));
        m_faces.push_back(std::move(g));
    } catch (const CAlert& alert) {
        newEdge = nullptr;
        newFace = nullptr;
        throw alert.WithMessage(kCreateEdgeFailed);
    }
}

// Undoes CreateEF by removing edge and merging face into the face across it, which comes back as
// survivor. face must be one of the two sides of edge; if it is not the right one, it is taken to
// be the left one.
bool Body3F::RemoveEF(Edge3F* edge, Face3F* face, Spot3F*& head, Spot3F*& foot, Face3F*& survivor)
{
    try {
        Require(edge, __LINE__);
        head = edge->GetHeadSpot();
        foot = edge->GetFootSpot();
        // With the same face on both sides there is nothing to merge. head and foot are already
        // filled in by then, but the body is unchanged.
        if (edge->GetLeftFaceId() == edge->GetRightFaceId())
            return false;
        std::vector<Edge3F*> headRing = RingOf(head);
        std::vector<Edge3F*> footRing = RingOf(foot);
        Face3F* kept = nullptr;
        if (face == edge->GetRightFace()) {
            kept = Require(edge->GetLeftFace(), __LINE__);
            // The head-left wing is the next edge on the left loop, as LabelLeftLoop walks it, so
            // it still bounds the kept face. On the right loop, below, that is the foot-right
            // wing.
            if (kept->GetEdge() == edge)
                kept->SetEdge(edge->GetHeadLeftEdge());
        } else {
            kept = Require(edge->GetRightFace(), __LINE__);
            if (kept->GetEdge() == edge)
                kept->SetEdge(edge->GetFootRightEdge());
        }
        survivor = kept;
        std::vector<Edge3F*> loop;
        // The loop is collected and relabelled before the wings change, because edge is still part
        // of it.
        Require(face, __LINE__)->GetEdgeLoop(loop);
        for (Edge3F* member : loop) {
            if (member->GetRightFace() == face)
                member->SetRightFace(kept);
            if (member->GetLeftFace() == face)
                member->SetLeftFace(kept);
        }
        ReplaceWings(headRing, edge, edge->GetHeadLeftEdge());
        ReplaceWings(footRing, edge, edge->GetFootRightEdge());
        if (head->GetEdge() == edge)
            head->SetEdge(edge->GetHeadLeftEdge());
        if (foot->GetEdge() == edge)
            foot->SetEdge(edge->GetFootRightEdge());
        DeleteEdge(edge);
        DeleteFace(face);
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("RemoveEFのしっぱい");
    }
}

// Splits spot in two and puts a new edge between the halves. In the circle around spot, the edges
// from e1 up to the one before e2 stay, and those from e2 up to the one before e1 move to the new
// spot. Both e1 and e2 have to touch spot.
void Body3F::CreateSEDIV(Edge3F* e1, Edge3F* e2, Spot3F* spot, const CVector3F& position, Spot3F*& newSpot,
                         Edge3F*& newEdge)
{
    newSpot = nullptr;
    newEdge = nullptr;
    try {
        Require(e1, __LINE__);
        Require(e2, __LINE__);
        std::vector<Edge3F*> ring = RingOf(spot);
        auto s = MakeSpot(position);
        auto e = MakeEdge();
        s->SetEdge(e.get());
        e->SetHeadSpot(spot);
        e->SetFootSpot(s.get());
        e->SetHeadLeftEdge(e1);
        e->SetFootRightEdge(e2);
        // On its left loop the new edge is followed by e1, which has that face on its right if it
        // starts at spot and on its left if it ends there; e2 follows in the same way on the right
        // loop. This is judged here, while both still name spot.
        e->SetLeftFaceId(e1->GetHeadSpot() == spot ? e1->GetRightFaceId() : e1->GetLeftFaceId());
        e->SetRightFaceId(e2->GetHeadSpot() == spot ? e2->GetRightFaceId() : e2->GetLeftFaceId());
        const Edge3F* firstMet = nullptr;
        for (Edge3F* r : ring) {
            // The edges that came just before e1 and e2 in the circle are now followed by the new
            // edge.
            if (r->GetHeadLeftEdge() == e1 || r->GetHeadLeftEdge() == e2)
                r->SetHeadLeftEdge(e.get());
            if (r->GetFootRightEdge() == e1 || r->GetFootRightEdge() == e2)
                r->SetFootRightEdge(e.get());
            if (!firstMet && (r == e1 || r == e2))
                firstMet = r;
        }
        // The list may begin anywhere in the circle, so the starting state depends on which of the
        // two is met first. For w, e1, x, e2, y it starts as true: w moves, e1 switches it off so
        // that e1 and x stay, and e2 switches it on so that e2 and y move.
        bool moving = firstMet == e1;
        for (Edge3F* r : ring) {
            if (r == e1 || r == e2)
                moving = !moving;
            if (moving)
                Rename(r, spot, s.get());
        }
        newSpot = s.get();
        newEdge = e.get();
        m_spots.push_back(std::move(s));
        m_edges.push_back(std::move(e));
    } catch (const CAlert& alert) {
        newSpot = nullptr;
        newEdge = nullptr;
        throw alert.WithMessage("CreateSEDIV失敗");
    }
}

// Undoes CreateSEDIV by closing edge up: spot goes, and its other edges pass to the spot at the
// far end.
bool Body3F::RemoveSEDIV(Edge3F* edge, Spot3F* spot, Edge3F*& first, Edge3F*& second)
{
    try {
        Require(edge, __LINE__);
        Require(spot, __LINE__);
        Spot3F* head = Require(edge->GetHeadSpot(), __LINE__);
        Spot3F* foot = Require(edge->GetFootSpot(), __LINE__);
        std::vector<Edge3F*> headRing = RingOf(head);
        std::vector<Edge3F*> footRing = RingOf(foot);
        Edge3F* headLeft = edge->GetHeadLeftEdge();
        Edge3F* footRight = edge->GetFootRightEdge();
        Spot3F* remaining = nullptr;
        if (spot == head) {
            remaining = foot;
            if (remaining->GetEdge() == edge)
                remaining->SetEdge(footRight);
            // first is the wing at the remaining end and second the one at the removed end. In
            // this order they can serve as e1 and e2 if CreateSEDIV is to split the remaining spot
            // again.
            first = footRight;
            second = headLeft;
        } else {
            remaining = head;
            if (remaining->GetEdge() == edge)
                remaining->SetEdge(headLeft);
            first = headLeft;
            second = footRight;
        }
        if (Face3F* left = edge->GetLeftFace(); left && left->GetEdge() == edge)
            left->SetEdge(headLeft);
        if (Face3F* right = edge->GetRightFace(); right && right->GetEdge() == edge)
            right->SetEdge(footRight);
        for (Edge3F* g : headRing) {
            if (g == edge)
                continue;
            // The two circles become one by crossing over: an edge that led to the removed one
            // around the head now goes on with the foot's neighbour, and around the foot with the
            // head's neighbour.
            if (g->GetHeadLeftEdge() == edge)
                g->SetHeadLeftEdge(footRight);
            if (g->GetFootRightEdge() == edge)
                g->SetFootRightEdge(footRight);
            // In the circle of the remaining spot this changes nothing, unless an edge there also
            // touches spot.
            Rename(g, spot, remaining);
        }
        for (Edge3F* g : footRing) {
            if (g == edge)
                continue;
            if (g->GetHeadLeftEdge() == edge)
                g->SetHeadLeftEdge(headLeft);
            if (g->GetFootRightEdge() == edge)
                g->SetFootRightEdge(headLeft);
            Rename(g, spot, remaining);
        }
        DeleteEdge(edge);
        DeleteSpot(spot);
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("RemoveSEDIVの失敗");
    }
}

// Cuts edge in two. The new edge takes the head part and edge keeps the foot part, so A to B
// becomes newEdge from A to S and edge from S to B. The faces on both sides stay the same, and
// their loops gain one edge.
void Body3F::InsertSpot(Edge3F* edge, const CVector3F& position, Edge3F*& newEdge, Spot3F*& newSpot)
{
    newEdge = nullptr;
    newSpot = nullptr;
    try {
        Require(edge, __LINE__);
        // The wing, the head and its circle are read first, because edge loses them below.
        Edge3F* headLeft = edge->GetHeadLeftEdge();
        Spot3F* head = Require(edge->GetHeadSpot(), __LINE__);
        std::vector<Edge3F*> ring = RingOf(head);
        auto e = MakeEdge();
        auto s = MakeSpot(position);
        Edge3F* made = e.get();
        Spot3F* spot = s.get();
        m_edges.push_back(std::move(e));
        m_spots.push_back(std::move(s));
        spot->SetEdge(made);
        ReplaceWings(ring, edge, made);
        made->SetHeadSpot(head);
        made->SetFootSpot(spot);
        made->SetHeadLeftEdge(headLeft);
        // At the new spot the two edges name each other as wings, so its circle holds just these
        // two.
        made->SetFootRightEdge(edge);
        made->SetLeftFaceId(edge->GetLeftFaceId());
        made->SetRightFaceId(edge->GetRightFaceId());
        // edge no longer touches head, so head must name the new edge instead.
        head->SetEdge(made);
        edge->SetHeadSpot(spot);
        edge->SetHeadLeftEdge(made);
        newEdge = made;
        newSpot = spot;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("InsertSpotの失敗");
    }
}

// Undoes InsertSpot by removing edge together with spot. Other edges at spot are pulled over to
// the far end of edge, and position tells where the spot was.
bool Body3F::RemoveSpot(Edge3F* edge, Spot3F* spot, CVector3F& position)
{
    try {
        Require(edge, __LINE__);
        Require(spot, __LINE__);
        bool spotIsHead = edge->GetHeadSpot() == spot;
        // The first of these is the neighbour of edge at spot, the second its neighbour at the
        // remaining end. If A to B was cut at S and the part A to S is removed, the first is the
        // part S to B and the second is what follows around A.
        Edge3F* towardRemaining = spotIsHead ? edge->GetHeadLeftEdge() : edge->GetFootRightEdge();
        Edge3F* towardSpot = spotIsHead ? edge->GetFootRightEdge() : edge->GetHeadLeftEdge();
        Spot3F* remaining = Require(spotIsHead ? edge->GetFootSpot() : edge->GetHeadSpot(), __LINE__);
        std::vector<Edge3F*> remainingRing = RingOf(remaining);
        std::vector<Edge3F*> spotRing = RingOf(spot);
        if (remaining->GetEdge() == edge)
            remaining->SetEdge(towardSpot);
        // Around the remaining spot, the neighbour from the spot's end steps into the place of
        // edge; the loop below does the reverse around spot.
        ReplaceWings(remainingRing, edge, towardRemaining);
        for (Edge3F* g : spotRing) {
            Rename(g, spot, remaining);
            if (g->GetHeadLeftEdge() == edge)
                g->SetHeadLeftEdge(towardSpot);
            if (g->GetFootRightEdge() == edge)
                g->SetFootRightEdge(towardSpot);
        }
        if (Face3F* right = edge->GetRightFace(); right && right->GetEdge() == edge)
            right->SetEdge(towardSpot);
        if (Face3F* left = edge->GetLeftFace(); left && left->GetEdge() == edge)
            left->SetEdge(towardRemaining);
        position = spot->GetPosition();
        DeleteEdge(edge);
        DeleteSpot(spot);
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("RemoveSpot失敗");
    }
}

// Removes a bridge, an edge with face on both sides, so that one loop falls into two. The part at
// the head goes to newFace and the part at the foot stays with face. If edge is no such bridge, or
// a wing is unset or not on face, it returns false with newFace null and head and foot untouched.
bool Body3F::RemoveEdgeCreateFace(Edge3F* edge, Face3F* face, Face3F*& newFace, Spot3F*& head, Spot3F*& foot)
{
    newFace = nullptr;
    if (!edge || !face || edge->GetRightFace() != face || edge->GetLeftFace() != face)
        return false;
    Edge3F* headLeft = edge->GetHeadLeftEdge();
    Edge3F* footRight = edge->GetFootRightEdge();
    if (!headLeft || !footRight || !headLeft->IsOnFace(face) || !footRight->IsOnFace(face))
        return false;
    try {
        std::vector<Edge3F*> headRing = RingOf(edge->GetHeadSpot());
        std::vector<Edge3F*> footRing = RingOf(edge->GetFootSpot());
        head = edge->GetHeadSpot();
        foot = edge->GetFootSpot();
        ReplaceWings(headRing, edge, headLeft);
        ReplaceWings(footRing, edge, footRight);
        // face is pointed at the head part just for a while, so that GetEdgeLoop collects that
        // part for relabelling. Afterwards it is given the foot part. The wings have to lead past
        // edge before this walk, or both parts would still be one loop.
        face->SetEdge(headLeft);
        std::vector<Edge3F*> loop;
        face->GetEdgeLoop(loop);
        auto g = MakeFace();
        g->SetEdge(headLeft);
        newFace = g.get();
        m_faces.push_back(std::move(g));
        for (Edge3F* member : loop) {
            if (member->GetLeftFace() == face)
                member->SetLeftFace(newFace);
            if (member->GetRightFace() == face)
                member->SetRightFace(newFace);
        }
        face->SetEdge(footRight);
        DeleteEdge(edge);
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("RemoveEdgeCreateFaceの失敗");
    }
}

// Splits face as CreateEF does, but gives new faces to both parts: left lies on the left of the
// edge from a to b, right on its right. face itself is not deleted here.
void Body3F::CreateEFF(Spot3F* a, Spot3F* b, Face3F* face, Edge3F*& newEdge, Face3F*& left, Face3F*& right)
{
    newEdge = nullptr;
    left = right = nullptr;
    try {
        Require(face, __LINE__);
        std::vector<Edge3F*> ringA = RingOf(a);
        std::vector<Edge3F*> ringB = RingOf(b);
        auto e = MakeEdge();
        auto g1 = MakeFace();
        auto g2 = MakeFace();
        e->SetHeadSpot(a);
        e->SetFootSpot(b);
        // The sides are judged before relabelling, which takes the face away.
        for (Edge3F* h : ringA) {
            bool onLeft = h->GetLeftFace() == face;
            bool onRight = h->GetRightFace() == face;
            if (onLeft) {
                // This label is provisional; the two walks further down write the final face along
                // both loops.
                h->SetLeftFace(g1.get());
                g1->SetEdge(h);
            }
            if (onRight)
                h->SetRightFace(g2.get());
            if (onLeft || onRight)
                FitWing(e.get(), h, a, onLeft, true, "EdgeとFaceの接続関係の異常");
        }
        for (Edge3F* h : ringB) {
            bool onLeft = h->GetLeftFace() == face;
            bool onRight = h->GetRightFace() == face;
            if (onLeft) {
                h->SetLeftFace(g2.get());
                g2->SetEdge(h);
            }
            if (onRight)
                h->SetRightFace(g1.get());
            if (onLeft || onRight)
                FitWing(e.get(), h, b, onLeft, false, "EdgeとSpotの接続関係の異常");
        }
        e->SetLeftFace(g1.get());
        e->SetRightFace(g2.get());
        // When the face lay only on one side of the ring edges, a new face has
        // no edge yet; the new edge bounds both.
        if (!g1->GetEdge())
            g1->SetEdge(e.get());
        if (!g2->GetEdge())
            g2->SetEdge(e.get());
        // Neither part keeps the old face, so both loops have to be walked, and only after the
        // wings are fitted at both ends.
        LabelLeftLoop(e.get(), g1.get());
        LabelRightLoop(e.get(), g2.get());
        newEdge = e.get();
        left = g1.get();
        right = g2.get();
        m_edges.push_back(std::move(e));
        m_faces.push_back(std::move(g1));
        m_faces.push_back(std::move(g2));
    } catch (const CAlert& alert) {
        newEdge = nullptr;
        left = right = nullptr;
        throw alert.WithMessage(kCreateEdgeFailed);
    }
}

// Runs an edge from a to b without making a face. The circle of a is not walked: the caller names
// g, the neighbour there. If g does not touch a or does not bound face, the new edge gets neither
// head-left wing nor faces from it.
void Body3F::CreateEdgeBetween(Spot3F* a, Spot3F* b, Edge3F* g, Face3F* face, Edge3F*& newEdge)
{
    newEdge = nullptr;
    try {
        Require(g, __LINE__);
        Require(b, __LINE__);
        auto e = MakeEdge();
        e->SetHeadSpot(a);
        e->SetFootSpot(b);
        if (g->GetHeadSpot() == a) {
            if (g->GetLeftFace() == face) {
                if (g->GetHeadLeftEdge()) {
                    e->SetHeadLeftEdge(g->GetHeadLeftEdge());
                } else {
                    e->SetHeadLeftEdge(g);
                    e->SetLeftFaceId(g->GetRightFaceId());
                }
                g->SetHeadLeftEdge(e.get());
                e->SetRightFaceId(g->GetLeftFaceId());
            } else if (g->GetRightFace() == face) {
                e->SetHeadLeftEdge(g);
                e->SetRightFaceId(g->GetRightFaceId());
                e->SetLeftFaceId(g->GetLeftFaceId());
                if (Edge3F* wing = g->GetHeadLeftEdge())
                    wing->SetFootRightEdge(e.get());
                else
                    g->SetHeadLeftEdge(e.get());
            }
        }
        if (g->GetFootSpot() == a) {
            if (g->GetLeftFace() == face) {
                e->SetHeadLeftEdge(g);
                e->SetLeftFaceId(g->GetLeftFaceId());
                if (!g->GetFootRightEdge()) {
                    g->SetFootRightEdge(e.get());
                    e->SetRightFaceId(g->GetRightFaceId());
                }
            } else if (g->GetRightFace() == face) {
                if (g->GetFootRightEdge()) {
                    e->SetHeadLeftEdge(g->GetFootRightEdge());
                } else {
                    e->SetHeadLeftEdge(g);
                    e->SetLeftFaceId(g->GetLeftFaceId());
                }
                g->SetFootRightEdge(e.get());
                e->SetLeftFaceId(g->GetRightFaceId());
                e->SetRightFaceId(g->GetLeftFaceId());
            }
        }
        // A spot without an edge takes the new one as its own; otherwise the new edge and the
        // spot's edge name each other as foot-right wings.
        if (Edge3F* other = b->GetEdge()) {
            e->SetFootRightEdge(other);
            other->SetFootRightEdge(e.get());
        } else {
            b->SetEdge(e.get());
        }
        newEdge = e.get();
        m_edges.push_back(std::move(e));
    } catch (const CAlert& alert) {
        newEdge = nullptr;
        throw alert.WithMessage(kCreateEdgeFailed);
    }
}

// Lays a second path beside edge, through spot: for an edge from A to B, headSide runs from A to
// spot and footSide from spot to B, both with the faces of edge. One is made for each edge that
// starts or ends at spot, so with several the outputs name the last one made, and without a match
// they stay null.
void Body3F::BridgeSpotToEdge(Spot3F* spot, Edge3F* edge, Edge3F*& headSide, Edge3F*& footSide)
{
    headSide = footSide = nullptr;
    try {
        Require(edge, __LINE__);
        std::vector<Edge3F*> ring = RingOf(spot);
        for (Edge3F* g : ring) {
            if (g->GetHeadSpot() == spot) {
                // Checked before anything is linked to the new edge.
                Edge3F* headLeft = Require(edge->GetHeadLeftEdge(), __LINE__);
                auto p = MakeEdge();
                p->SetHeadSpotId(edge->GetHeadSpotId());
                p->SetFootSpot(spot);
                p->SetHeadLeftEdge(headLeft);
                p->SetFootRightEdge(g);
                p->SetLeftFaceId(edge->GetLeftFaceId());
                p->SetRightFaceId(edge->GetRightFaceId());
                // The new edge sits between headLeft and g, so both have to name it in turn.
                g->SetHeadLeftEdge(p.get());
                headLeft->SetFootRightEdge(p.get());
                headSide = p.get();
                m_edges.push_back(std::move(p));
            }
            if (g->GetFootSpot() == spot) {
                Edge3F* footRight = Require(edge->GetFootRightEdge(), __LINE__);
                auto q = MakeEdge();
                q->SetHeadSpot(spot);
                q->SetFootSpotId(edge->GetFootSpotId());
                q->SetHeadLeftEdge(g);
                q->SetFootRightEdge(footRight);
                q->SetLeftFaceId(edge->GetLeftFaceId());
                q->SetRightFaceId(edge->GetRightFaceId());
                g->SetFootRightEdge(q.get());
                footRight->SetHeadLeftEdge(q.get());
                footSide = q.get();
                m_edges.push_back(std::move(q));
            }
        }
    } catch (const CAlert& alert) {
        throw alert.WithMessage(kCreateEdgeFailed);
    }
}

// Both spots are made before either is stored, so a failure adds neither. The alert is not passed
// on; the caller has to test for null.
void Body3F::CreateTwoSpots(const CVector3F& p1, const CVector3F& p2, Spot3F*& s1, Spot3F*& s2)
{
    s1 = s2 = nullptr;
    try {
        auto first = MakeSpot(p1);
        auto second = MakeSpot(p2);
        s1 = first.get();
        s2 = second.get();
        m_spots.push_back(std::move(first));
        m_spots.push_back(std::move(second));
    } catch (const CAlert&) {
        s1 = s2 = nullptr;
    }
}

// Makes an edge from the head of edge to spot, with the same faces. With ParallelEdgeAtFoot it
// lays the path A, S, B beside an edge from A to B. If S starts without an edge, the two calls may
// come in either order: the first one made becomes the edge of S, and the second finds it there
// and links both ways.
void Body3F::ParallelEdgeAtHead(Spot3F* spot, Edge3F* edge, Edge3F*& newEdge)
{
    newEdge = nullptr;
    try {
        Require(spot, __LINE__);
        // The inner check comes first, so a null edge throws before its wing is asked for.
        Edge3F* headLeft = Require(Require(edge, __LINE__)->GetHeadLeftEdge(), __LINE__);
        auto e = MakeEdge();
        e->SetHeadSpotId(edge->GetHeadSpotId());
        e->SetFootSpot(spot);
        if (Edge3F* other = spot->GetEdge()) {
            e->SetFootRightEdge(other);
            // An edge already at spot has to start there, since its head-left wing is the one set.
            other->SetHeadLeftEdge(e.get());
        } else {
            spot->SetEdge(e.get());
        }
        e->SetHeadLeftEdge(headLeft);
        e->SetLeftFaceId(edge->GetLeftFaceId());
        e->SetRightFaceId(edge->GetRightFaceId());
        headLeft->SetFootRightEdge(e.get());
        newEdge = e.get();
        m_edges.push_back(std::move(e));
    } catch (const CAlert& alert) {
        throw alert.WithMessage(kCreateEdgeFailed);
    }
}

// Makes the other half of the path, from spot to the foot of edge. Here an edge already at spot
// has to end there, since its foot-right wing is set.
void Body3F::ParallelEdgeAtFoot(Spot3F* spot, Edge3F* edge, Edge3F*& newEdge)
{
    newEdge = nullptr;
    try {
        Require(spot, __LINE__);
        Edge3F* footRight = Require(Require(edge, __LINE__)->GetFootRightEdge(), __LINE__);
        auto e = MakeEdge();
        e->SetHeadSpot(spot);
        e->SetFootSpotId(edge->GetFootSpotId());
        if (Edge3F* other = spot->GetEdge()) {
            e->SetHeadLeftEdge(other);
            other->SetFootRightEdge(e.get());
        } else {
            spot->SetEdge(e.get());
        }
        e->SetFootRightEdge(footRight);
        e->SetLeftFaceId(edge->GetLeftFaceId());
        e->SetRightFaceId(edge->GetRightFaceId());
        footRight->SetHeadLeftEdge(e.get());
        newEdge = e.get();
        m_edges.push_back(std::move(e));
    } catch (const CAlert& alert) {
        throw alert.WithMessage(kCreateEdgeFailed);
    }
}
