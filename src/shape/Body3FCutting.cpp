// Crossing, cutting, dividing, separating and cleaning of Body3F.
#include "Body3F.h"

#include "CAlert.h"
#include "CPlane3F.h"
#include "CVector3F.h"
#include "CrossPointArray.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "Field3F.h"
#include "PointArray3D.h"
#include "ShapeTolerance.h"
#include "Spot3F.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Points nearer than this are one point for the cutting operations.
constexpr double kCoincidence = 0.1;

double DistanceBetween(const CVector3F& a, const CVector3F& b)
{
    return (a - b).Length();
}

// Keeps the order of first appearance and drops null, so Separate can pass an edge's ends without
// testing them.
template <class T> void AppendOnce(std::vector<T*>& list, T* element)
{
    if (element && std::find(list.begin(), list.end(), element) == list.end())
        list.push_back(element);
}

template <class T> bool Contains(const std::vector<T*>& list, const T* element)
{
    return std::find(list.begin(), list.end(), element) != list.end();
}

// The first of the edges shorter than the coincidence distance, if any.
Edge3F* FirstShort(std::initializer_list<Edge3F*> edges)
{
    // Takes the first match in the order given, not the shortest: lengths 3.0, 0.05 and 0.0 give
    // the second edge.
    for (Edge3F* edge : edges)
        if (edge && edge->GetLength() < kCoincidence)
            return edge;
    return nullptr;
}
} // namespace

// Adds to crossings without emptying it. A null other adds nothing and still returns true.
bool Body3F::GetCrossPnt(CrossPointArray& crossings, Body3F* other)
{
    try {
        auto cross = [&crossings](const Body3F* facesOf, const Body3F* edgesOf) {
            for (const auto& face : facesOf->m_faces)
                for (const auto& edge : edgesOf->m_edges) {
                    CVector3F point;
                    if (edge->CrossFace(point, face.get()))
                        crossings.Add(point, face.get(), edge.get());
                }
        };
        // Both directions are needed. When a four-sided rod runs through the middle of a large
        // plate, the rod's four long edges cross the plate's two large faces, giving eight points,
        // while the plate's own edges cross no face of the rod.
        if (other) {
            cross(other, this);
            cross(this, other);
        }
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("GetCrossPntの失敗");
    }
}

bool Body3F::GetCrossPnt(CrossPointArray& crossings, const CPlane3F& plane, const CVector3F& direction)
{
    // Emptied first, so the return value speaks of this plane alone and not of results left from
    // an earlier call.
    crossings.Clear();
    try {
        for (const auto& edge : m_edges) {
            CVector3F point;
            if (!edge->IntersectPlane(point, plane))
                continue;
            Spot3F* head = edge->GetHeadSpot();
            Spot3F* foot = edge->GetFootSpot();
            if (!head || !foot)
                continue;
            // A crossing at one end counts only when the other end does not lie
            // on the side the direction points to.
            bool atHead = DistanceBetween(point, head->GetPosition()) < kCoincidence &&
                          plane.IsOnSideOf(direction, foot->GetPosition());
            bool atFoot = DistanceBetween(point, foot->GetPosition()) < kCoincidence &&
                          plane.IsOnSideOf(direction, head->GetPosition());
            // Take the plane at height 0 and the direction pointing up. An edge from 0 to 5 is
            // dropped, one from 0 to -5 is kept, and one from -5 to 5 is kept because its crossing
            // is at neither end. A spot lying on the plane is thus not recorded again by the edges
            // that leave it upwards.
            if (atHead || atFoot)
                continue;
            // The null face marks a crossing with a plane. GetSliceLine finds these points again
            // by that mark when its face argument is null.
            crossings.Add(point, nullptr, edge.get());
        }
        return !crossings.IsEmpty();
    } catch (const CAlert& alert) {
        throw alert.WithMessage(" GetCrossPnt失敗");
    }
}

bool Body3F::Slice(Body3F* other)
{
    try {
        CrossPointArray crossings;
        GetCrossPnt(crossings, other);
        SliceLineArray segments;
        if (other)
            for (const auto& face : other->m_faces)
                GetSliceLine(crossings, face.get(), segments);
        return false;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("Sliceの失敗");
    }
}

namespace {
// The positions of the wanted crossings, in ascending x, then y, then z.
std::vector<CVector3F> SortedPositions(const CrossPointArray& crossings,
                                       const std::function<bool(const CrossPoint3F&)>& wanted)
{
    // These pointers refer into crossings, which must stay unchanged until the positions are
    // copied out below.
    std::vector<const CVector3F*> sorted;
    for (std::size_t i = 0; i < crossings.Size(); ++i)
        if (wanted(*crossings.At(i)))
            sorted.push_back(&crossings.At(i)->GetPosition());
    // Points on one straight line come out in their order along that line, which lets the callers
    // pair neighbours. For example (2,1,0), (0,5,0), (2,0,0) become (0,5,0), (2,0,0), (2,1,0).
    SortPointsLexicographic(sorted);
    std::vector<CVector3F> positions;
    for (const CVector3F* position : sorted)
        positions.push_back(*position);
    return positions;
}
} // namespace

// Takes the crossings on each face in sorted order and makes a segment from a neighbouring pair
// when the stretch between them runs inside the face. New segments are added to those already in
// the list.
bool Body3F::GetSliceLine(const CrossPointArray& crossings, SliceLineArray& segments)
{
    try {
        for (const auto& held : m_faces) {
            Face3F* face = held.get();
            std::vector<CVector3F> positions =
                SortedPositions(crossings, [face](const CrossPoint3F& p) { return p.IsOn(face); });
            for (std::size_t i = 1; i < positions.size(); ++i) {
                const CVector3F& a = positions[i - 1];
                const CVector3F& b = positions[i];
                // The midpoint decides whether the stretch is inside. On a concave face with
                // crossings at x = 0, 2, 5 and 7, the midpoints 1 and 6 are inside and 3.5 is in
                // the gap, so 0 to 2 and 5 to 7 become segments. Pairs no more than 0.1 apart
                // count as one point.
                if (DistanceBetween(a, b) > kCoincidence && face->Contains((a + b) / 2.0))
                    segments.push_back(std::make_unique<SliceLine3F>(a, b, face, nullptr));
            }
        }
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("GetSliceLineの失敗");
    }
}

bool Body3F::GetSliceLine(const CrossPointArray& crossings, Face3F* other, SliceLineArray& segments)
{
    try {
        for (const auto& held : m_faces) {
            Face3F* face = held.get();
            std::vector<CVector3F> positions =
                SortedPositions(crossings, [face, other](const CrossPoint3F& p) {
                    // With a face given, the crossing must lie on both faces, so the points belong
                    // to the line where the two meet. Without one, only crossings made by a plane
                    // are taken.
                    return p.IsOn(face) && (other ? p.IsOn(other) : p.GetFace() == nullptr);
                });
            for (std::size_t i = 1; i < positions.size(); ++i) {
                const CVector3F& a = positions[i - 1];
                const CVector3F& b = positions[i];
                if (DistanceBetween(a, b) <= kCoincidence)
                    continue;
                CVector3F middle = (a + b) / 2.0;
                if (other && other->Contains(middle))
                    segments.push_back(std::make_unique<SliceLine3F>(a, b, other, face));
                // With a null other this is the only test that can apply, and the segment then
                // names just the body's own face.
                if (face->Contains(middle))
                    segments.push_back(std::make_unique<SliceLine3F>(a, b, other, face));
            }
        }
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage(" GetSliceLine失敗");
    }
}

bool Body3F::SetCrack(const CrossPointArray& crossings, const SliceLineArray& segments,
                      std::vector<Edge3F*>& cracks)
{
    cracks.clear();
    try {
        // An edge is cracked only if segments refer to the faces on both its sides; otherwise the
        // cut would reach the edge from one side and stop there.
        auto referred = [&segments](const Face3F* face) {
            return std::any_of(segments.begin(), segments.end(),
                               [face](const auto& segment) { return segment->RefersTo(face); });
        };
        for (std::size_t i = 0; i < crossings.Size(); ++i) {
            const CrossPoint3F& crossing = *crossings.At(i);
            Edge3F* edge = crossing.GetEdge();
            if (!edge || !HasEdge(edge) || !referred(edge->GetLeftFace()) || !referred(edge->GetRightFace()))
                continue;
            const CVector3F& point = crossing.GetPosition();
            // The search has to come before InsertSpot, which would itself put a spot at this
            // point and make the search succeed each time.
            Spot3F* existing = nullptr;
            Spot3F::FindInList(m_spots, point, existing);
            Edge3F* split = nullptr;
            Spot3F* spot = nullptr;
            InsertSpot(edge, point, split, spot);
            Edge3F* crack = nullptr;
            // If the spot found is an end of this edge, the point lies at that end and a single
            // split already leaves a piece under 0.1.
            if (existing) {
                crack = FirstShort({edge, split});
            } else {
                // Splitting twice at the same point leaves an edge without length between two
                // spots. An edge of length 10 crossed at 4 becomes 4 and 6, then 4, 0 and 6. All
                // three pieces are tested, so it does not matter which pointer holds the short
                // one.
                Edge3F* again = nullptr;
                InsertSpot(split, point, again, spot);
                crack = FirstShort({edge, split, again});
            }
            if (crack)
                cracks.push_back(crack);
        }
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("SetCrackの失敗");
    }
}

namespace {
// The spot slots of one face while it is cut: a1/a2 for a segment's first
// point, b1/b2 for its second.
struct CutSlots {
    Spot3F* a1 = nullptr;
    Spot3F* a2 = nullptr;
    Spot3F* b1 = nullptr;
    Spot3F* b2 = nullptr;

    // Normally fills a1, then a2. When only b1 is filled the order turns round, because Divide
    // joins a1 with b2 and b1 with a2, and a single spot at each point has to land in one of those
    // pairs.
    void PlaceFirst(Spot3F* spot)
    {
        if (b1 && !b2)
            (a2 ? a1 : a2) = spot;
        else
            (a1 ? a2 : a1) = spot;
    }
    // The mirror of PlaceFirst. With P alone at the first point and R alone at the second, a1 is P
    // and R goes to b2, so the cut from a1 to b2 has both its ends.
    void PlaceSecond(Spot3F* spot)
    {
        if (a1 && !a2)
            (b2 ? b1 : b2) = spot;
        else
            (b1 ? b2 : b1) = spot;
    }
};
} // namespace

// Works in two stages: cut every face that a segment refers to, then take out the cracks so that
// the loops along the cut come apart. It expects the cracks SetCrack made from the same segments.
bool Body3F::Divide(const SliceLineArray& segments, const std::vector<Edge3F*>& cracks)
{
    if (cracks.empty())
        return false;
    try {
        // Faces made on the way are visited too, so walk by index.
        for (std::size_t i = 0; i < m_faces.size(); ++i) {
            // Fetched again on each round because CreateEF may enlarge m_faces, which would
            // invalidate an iterator or a reference into the vector.
            Face3F* face = m_faces[i].get();
            std::vector<Spot3F*> loop;
            face->GetSpotLoop(loop);
            CutSlots slots;
            for (const auto& segment : segments) {
                if (!segment->RefersTo(face))
                    continue;
                for (Spot3F* spot : loop)
                    if (DistanceBetween(spot->GetPosition(), *segment->GetPoint(0)) < kCoincidence)
                        slots.PlaceFirst(spot);
                for (Spot3F* spot : loop)
                    if (DistanceBetween(spot->GetPosition(), *segment->GetPoint(1)) < kCoincidence)
                        slots.PlaceSecond(spot);
                Edge3F* edge = nullptr;
                Face3F* made = nullptr;
                CreateEF(slots.a1, slots.b2, face, edge, made);
                Edge3F* wing = edge->GetHeadLeftEdge();
                // The first cut has split the face, and the second edge belongs in the part that
                // holds b1 and a2. The left edge at the new edge's head tells which: a length of 3
                // selects the old face, while a crack of length 0, or no edge at all, selects the
                // new one.
                Face3F* next = wing && wing->GetLength() >= kCoincidence ? face : made;
                Edge3F* second = nullptr;
                Face3F* secondMade = nullptr;
                CreateEF(slots.b1, slots.a2, next, second, secondMade);
            }
        }
        Face3F* survivor = nullptr;
        // Stops one short of the end: of four cracks the first three are removed here by merging
        // the faces beside them, and the fourth is kept for the last step.
        for (std::size_t i = 0; i + 1 < cracks.size(); ++i) {
            Spot3F* head = nullptr;
            Spot3F* foot = nullptr;
            RemoveEF(cracks[i], cracks[i]->GetRightFace(), head, foot, survivor);
        }
        Edge3F* last = cracks.back();
        // With a single crack no face has been merged yet: the crack's own face
        // is the one its two loops share.
        if (!survivor)
            survivor = last->GetLeftFace();
        Face3F* made = nullptr;
        Spot3F* head = nullptr;
        Spot3F* foot = nullptr;
        // The merges have left the last crack with one face on both sides. Removing it breaks that
        // face's loop in two, and the second loop needs a face of its own.
        RemoveEdgeCreateFace(last, survivor, made, head, foot);
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("Divideの失敗");
    }
}

// Gathers the faces on the given side, then their edges, then the ends of those edges, and moves
// all three sets. An edge shared with a face that stays behind would move too, so the body must
// already be cut apart along the plane.
bool Body3F::Separate(const CPlane3F& plane, const CVector3F& direction, Body3F*& newBody)
{
    newBody = nullptr;
    try {
        std::vector<Face3F*> faces;
        for (const auto& face : m_faces)
            if (face->IsOnSide(plane, direction))
                AppendOnce(faces, face.get());
        // An edge between two chosen faces appears in both loops. It must be listed once, since a
        // second UnlistEdge would return null and that null would be passed on to the new body.
        std::vector<Edge3F*> edges;
        for (Face3F* face : faces) {
            std::vector<Edge3F*> loop;
            face->GetEdgeLoop(loop);
            for (Edge3F* edge : loop)
                AppendOnce(edges, edge);
        }
        std::vector<Spot3F*> spots;
        for (Edge3F* edge : edges) {
            AppendOnce(spots, edge->GetHeadSpot());
            AppendOnce(spots, edge->GetFootSpot());
        }
        Body3F* body = RequireField()->CreateBody();
        // The faces were gathered beforehand because taking one out of m_faces while walking that
        // list would invalidate the iterator.
        for (Face3F* face : faces)
            body->AdoptFace(UnlistFace(face));
        for (Edge3F* edge : edges)
            body->AdoptEdge(UnlistEdge(edge));
        for (Spot3F* spot : spots)
            body->AdoptSpot(UnlistSpot(spot));
        // Set only after everything has moved, so the caller sees null if a step throws.
        newBody = body;
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage("Separateの失敗");
    }
}

bool Body3F::SplitEdgesAtCrossPoints(const CrossPointArray& crossings)
{
    for (std::size_t i = 0; i < crossings.Size(); ++i) {
        const CrossPoint3F& crossing = *crossings.At(i);
        Edge3F* edge = crossing.GetEdge();
        // Crossings between two bodies name edges of both; those of the other body are passed over
        // here.
        if (!edge || !HasEdge(edge))
            continue;
        Spot3F* head = edge->GetHeadSpot();
        Spot3F* foot = edge->GetFootSpot();
        if (!head || !foot)
            continue;
        const CVector3F& point = crossing.GetPosition();
        // A point at an end needs no new spot, and inserting one would leave an edge of
        // practically no length.
        if (DistanceBetween(point, head->GetPosition()) > ShapeTolerance::BNZERO &&
            DistanceBetween(point, foot->GetPosition()) > ShapeTolerance::BNZERO) {
            Edge3F* made = nullptr;
            Spot3F* spot = nullptr;
            InsertSpot(edge, point, made, spot);
        }
    }
    return true;
}

bool Body3F::IsBehindAll(const CVector3F& point) const
{
    // A body without faces gives true, because all_of holds for an empty range.
    return std::all_of(m_faces.begin(), m_faces.end(),
                       [&point](const auto& face) { return face->IsBehind(point); });
}

bool Body3F::GetSelfCrossPoints(CrossPointArray& crossings, const std::vector<Face3F*>& skipped)
{
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        Face3F* first = m_faces[i].get();
        if (Contains(skipped, first))
            continue;
        // Starting at i + 1 takes each pair once and never a face with itself: four faces give at
        // most six pairs. The box test comes first to spare distant pairs the intersection.
        for (std::size_t j = i + 1; j < m_faces.size(); ++j) {
            Face3F* second = m_faces[j].get();
            if (Contains(skipped, second) || !first->BoxOverlapsFace(second))
                continue;
            CrossPointArray found;
            if (first->Intersect(found, second))
                crossings.TakeAll(found);
        }
    }
    return true;
}

// For each pair of faces, collects the points where an edge of one meets the other and links
// neighbouring points with segments. The points keep their order in crossings; they are not sorted
// as in GetSliceLine.
bool Body3F::GetSelfSliceLines(const CrossPointArray& crossings, SliceLineArray& segments,
                               const std::vector<Face3F*>& skipped)
{
    const double tolerance = ShapeTolerance::BNZERO;
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        Face3F* c = m_faces[i].get();
        if (Contains(skipped, c))
            continue;
        for (std::size_t j = i + 1; j < m_faces.size(); ++j) {
            Face3F* h = m_faces[j].get();
            if (Contains(skipped, h))
                continue;
            std::vector<const CVector3F*> positions;
            for (std::size_t k = 0; k < crossings.Size(); ++k) {
                const CrossPoint3F& p = *crossings.At(k);
                Edge3F* edge = p.GetEdge();
                bool between = edge && ((p.GetFace() == c && edge->IsOnFace(h)) ||
                                        (p.GetFace() == h && edge->IsOnFace(c)));
                // Several edges can meet the other face at one place, for example at a shared
                // corner. Keeping one point per place avoids segments without length.
                if (between && !HasPointNear3D(positions, p.GetPosition(), tolerance))
                    positions.push_back(&p.GetPosition());
            }
            // Three points p0, p1 and p2 give the segments p0 to p1 and p1 to p2; fewer than two
            // points give none.
            for (std::size_t k = 1; k < positions.size(); ++k)
                if (DistanceBetween(*positions[k - 1], *positions[k]) > tolerance * 0.01)
                    segments.push_back(std::make_unique<SliceLine3F>(*positions[k - 1], *positions[k], c, h));
        }
    }
    return true;
}

bool Body3F::SplitFaceEdgesAtSpots(Face3F* face, std::vector<Spot3F*>& newSpots)
{
    newSpots.clear();
    const double tolerance = ShapeTolerance::BNZERO;
    std::vector<Spot3F*> spots;
    face->GetSpotLoop(spots);
    std::vector<Edge3F*> loop;
    face->GetEdgeLoop(loop);
    // Positions are collected before any split, so the search runs on an unchanged loop. They are
    // copied by value and do not depend on the spots afterwards.
    std::vector<CVector3F> positions;
    for (Spot3F* spot : spots)
        for (Edge3F* edge : loop)
            if (!edge->EndsAt(spot) && edge->GetLength() > tolerance &&
                edge->DistanceToSpot(spot) < tolerance)
                positions.push_back(spot->GetPosition());
    face->GetEdgeLoop(loop);
    for (const CVector3F& point : positions) {
        // Walks by index because the loop list grows inside. Keeping the new piece in the list
        // matters: with an edge from 0 to 10 and points at 3 and 7, the second point lies on the
        // piece from 3 to 10, whichever pointer holds it.
        for (std::size_t i = 0; i < loop.size(); ++i) {
            Edge3F* edge = loop[i];
            Spot3F* head = edge->GetHeadSpot();
            Spot3F* foot = edge->GetFootSpot();
            // After a split both pieces end at the point, so the end distances reject them and the
            // same point is not inserted twice on one line.
            if (!head || !foot || edge->GetLength() <= tolerance ||
                DistanceBetween(point, head->GetPosition()) <= tolerance ||
                DistanceBetween(point, foot->GetPosition()) <= tolerance ||
                edge->DistanceToPoint(point) >= tolerance)
                continue;
            Edge3F* made = nullptr;
            Spot3F* spot = nullptr;
            InsertSpot(edge, point, made, spot);
            newSpots.push_back(spot);
            loop.push_back(made);
        }
    }
    return !newSpots.empty();
}

// Splits a face where its loop passes through the same place twice, by joining the two spots there
// with an edge. In the loop A B C B' D, with B and B' at one place, the new face gets B and C, and
// the old one keeps A, B' and D.
bool Body3F::SplitFaceAtCoincidentSpots(Face3F* face, std::vector<Face3F*>& newFaces,
                                        std::vector<Edge3F*>& newEdges)
{
    const double tolerance = ShapeTolerance::BNZERO;
    std::vector<Spot3F*> spots;
    face->GetSpotLoop(spots);
    // Records which face holds each spot at the moment. It starts with the original face and is
    // updated after each split, so that later cuts go into the right part.
    std::vector<Face3F*> assigned(spots.size(), face);
    std::vector<bool> cleared(spots.size(), false);
    for (std::size_t g = 0; g < spots.size(); ++g) {
        if (cleared[g])
            continue;
        const CVector3F& here = spots[g]->GetPosition();
        std::size_t m = g + 1;
        for (; m < spots.size(); ++m) {
            if (DistanceBetween(spots[m]->GetPosition(), here) >= tolerance)
                continue;
            std::vector<Edge3F*> ring;
            spots[m]->GetEdgeRing(ring);
            // Two spots already linked by an edge need no second one between them, so the search
            // goes on to later spots.
            bool joined = std::any_of(ring.begin(), ring.end(), [&](const Edge3F* edge) {
                return edge->GetOtherSpot(spots[m]) == spots[g];
            });
            if (!joined)
                break;
        }
        if (m >= spots.size())
            continue;
        // Marks the spots of this group before m as done. Spot m stays open and can start its own
        // search for a third spot at the same place.
        for (std::size_t k = g; k < m; ++k)
            if (DistanceBetween(spots[k]->GetPosition(), here) < tolerance)
                cleared[k] = true;
        Edge3F* edge = nullptr;
        Face3F* made = nullptr;
        CreateEF(spots[g], spots[m], assigned[m], edge, made);
        // The spots from g up to but not including m now belong to the new face; m and those after
        // it stay where they were.
        for (std::size_t k = g; k < m; ++k)
            assigned[k] = made;
        newFaces.push_back(made);
        newEdges.push_back(edge);
    }
    return true;
}

bool Body3F::ConnectCoincidentSpots(Face3F* face, const std::vector<Spot3F*>& spots,
                                    std::vector<Face3F*>& newFaces, std::vector<Edge3F*>& newEdges)
{
    if (spots.empty())
        return false;
    // Grows with each new face, so a later spot is matched against whichever part now holds its
    // partner.
    std::vector<Face3F*> working{face};
    for (Spot3F* spot : spots) {
        Face3F* bestFace = nullptr;
        Spot3F* bestSpot = nullptr;
        for (Face3F* candidate : working) {
            std::vector<Spot3F*> loop;
            candidate->GetSpotLoop(loop);
            for (Spot3F* other : loop) {
                if (other != spot &&
                    DistanceBetween(other->GetPosition(), spot->GetPosition()) < ShapeTolerance::BNZERO) {
                    // The search does not stop at a match, so the last one found is used.
                    bestFace = candidate;
                    bestSpot = other;
                }
            }
        }
        // A spot without a partner is passed over. The method returns false only for an empty
        // list.
        if (!bestSpot)
            continue;
        Edge3F* edge = nullptr;
        Face3F* made = nullptr;
        CreateEF(spot, bestSpot, bestFace, edge, made);
        newFaces.push_back(made);
        working.push_back(made);
        newEdges.push_back(edge);
    }
    return true;
}

bool Body3F::RemoveDegenerateFaces(std::vector<Face3F*>& faces)
{
    std::vector<Face3F*> small;
    std::vector<Face3F*> others;
    for (Face3F* face : faces)
        (face->IsSmall() ? small : others).push_back(face);
    for (Face3F* x : small) {
        // An earlier merge or edge removal may have deleted this face, so it is checked before its
        // loop is read.
        if (!HasFace(x))
            continue;
        std::vector<Edge3F*> loop;
        x->GetEdgeLoop(loop);
        Edge3F* candidate = nullptr;
        for (Edge3F* edge : loop)
            if (edge->GetLength() > ShapeTolerance::BNZERO)
                candidate = edge;
        // Every edge of the face is shorter than the tolerance, so length cannot choose. The first
        // edge with a face of normal size beyond it is taken instead.
        if (!candidate) {
            for (Edge3F* edge : loop) {
                Face3F* beyond = edge->GetLeftFace() == x ? edge->GetRightFace() : edge->GetLeftFace();
                if (beyond && !beyond->IsSmall()) {
                    candidate = edge;
                    break;
                }
            }
        }
        if (!candidate)
            continue;
        Face3F* y = nullptr;
        if (candidate->GetLeftFace() == x)
            y = candidate->GetRightFace();
        else if (candidate->GetRightFace() == x)
            y = candidate->GetLeftFace();
        else
            return false;
        // Merging only into a face that is not small keeps two small faces from being joined into
        // another one.
        if (y && !y->IsSmall()) {
            Spot3F* head = nullptr;
            Spot3F* foot = nullptr;
            Face3F* survivor = nullptr;
            RemoveEF(candidate, x, head, foot, survivor);
        }
        if (y)
            RemoveShortEdges(y);
    }
    // The null argument extends the cleaning to all edges of the body, beyond the neighbours
    // handled in the loop.
    RemoveShortEdges(nullptr);
    // The small faces may have been merged away, so the caller's list keeps only those that were
    // not small on entry.
    faces = others;
    return true;
}

bool Body3F::MergeCoplanarFaces(const std::vector<Edge3F*>& edges)
{
    std::vector<Edge3F*> flat;
    for (Edge3F* edge : edges) {
        Face3F* left = edge ? edge->GetLeftFace() : nullptr;
        Face3F* right = edge ? edge->GetRightFace() : nullptr;
        // Parallel is enough here: the two faces share this edge, and parallel planes with a
        // common line are the same plane.
        if (left && right && left->IsParallel(right))
            flat.push_back(edge);
    }
    for (Edge3F* edge : flat) {
        // An earlier merge may have removed it.
        if (!HasEdge(edge))
            continue;
        Spot3F* head = nullptr;
        Spot3F* foot = nullptr;
        Face3F* survivor = nullptr;
        RemoveEF(edge, edge->GetLeftFace(), head, foot, survivor);
    }
    return true;
}

bool Body3F::RemoveCollinearSpots()
{
    std::vector<Spot3F*> spots;
    GetSpots(spots);
    for (Spot3F* spot : spots) {
        if (!HasSpot(spot) || !spot->IsStraight(10.0))
            continue;
        // Ends the whole pass with false; spots removed before this one stay removed.
        if (!spot->GetEdge())
            return false;
        CVector3F position;
        RemoveSpot(spot->GetEdge(), spot, position);
    }
    return true;
}

bool Body3F::CollapseShortestEdge(Face3F* face)
{
    if (!face || !face->GetEdge())
        return false;
    std::vector<Edge3F*> loop;
    face->GetEdgeLoop(loop);
    Edge3F* shortest = nullptr;
    double shortestLength = 0.0;
    double longest = 0.0;
    for (Edge3F* edge : loop) {
        double length = edge->GetLength();
        if (!shortest || length < shortestLength) {
            shortest = edge;
            shortestLength = length;
        }
        longest = std::max(longest, length);
    }
    // With a longest edge of 10, a shortest of 0.4 gives 0.04 and is collapsed, while 0.6 gives
    // 0.06 and is kept. The test on longest comes first to avoid dividing by zero when all edges
    // have no length.
    if (!shortest || !(longest > 0.0) || shortestLength / longest > static_cast<double>(0.05f))
        return false;
    Edge3F* first = nullptr;
    Edge3F* second = nullptr;
    return RemoveSEDIV(shortest, shortest->GetHeadSpot(), first, second);
}

// Returns true once the first collapse succeeds; a later failure only ends the repeats. The ratio
// is worked out again each time because the loop has changed.
bool Body3F::CollapseShortEdges(Face3F* face)
{
    if (!CollapseShortestEdge(face))
        return false;
    // Every collapse removes an edge, so the body's edge count bounds the repeats.
    for (std::size_t left = m_edges.size(); left > 0 && CollapseShortestEdge(face); --left) {
    }
    return true;
}

bool Body3F::RemoveShortEdges(Face3F* face)
{
    std::vector<Edge3F*> edges;
    if (face)
        face->GetEdgeLoop(edges);
    else
        GetEdges(edges);
    for (Edge3F* edge : edges) {
        // HasEdge must come first: the list was copied before the removals, and asking a deleted
        // edge for its length would be undefined.
        if (!HasEdge(edge) || edge->GetLength() >= ShapeTolerance::BNZERO)
            continue;
        // A wing that leads back to the edge itself marks a dead end: that end
        // goes with the edge instead of taking over the other end's edges.
        Edge3F* headLeft = edge->GetHeadLeftEdge() == edge ? nullptr : edge->GetHeadLeftEdge();
        Edge3F* footRight = edge->GetFootRightEdge() == edge ? nullptr : edge->GetFootRightEdge();
        // Other edges hang on both ends, so the two spots are drawn together into one.
        if (headLeft && footRight) {
            Edge3F* first = nullptr;
            Edge3F* second = nullptr;
            RemoveSEDIV(edge, edge->GetHeadSpot(), first, second);
        } else {
            // If the head leads on to another edge, the foot is the dead end; otherwise the head
            // goes. An edge with a dead end has the same face on both sides, so its left face
            // serves for the call below.
            Spot3F* end = headLeft ? edge->GetFootSpot() : edge->GetHeadSpot();
            Spot3F* remaining = nullptr;
            CVector3F position;
            RemoveSE(edge->GetLeftFace(), end, edge, remaining, position);
        }
    }
    return true;
}

bool Body3F::CheckConsistency() const
{
    // There is no try block here, so a CAlert raised while walking a loop reaches the caller and
    // is not turned into false.
    for (const auto& face : m_faces) {
        std::vector<Edge3F*> edges;
        face->GetEdgeLoop(edges);
        std::vector<CVector3F*> points;
        face->GetPointLoop(points);
    }
    // The next edge stored at an end has to meet the edge in that very spot. A mismatch would lead
    // a walk round the loop onto an edge it is not joined to.
    for (const auto& edge : m_edges) {
        // An empty wing has nothing to agree with.
        if (Edge3F* wing = edge->GetHeadLeftEdge(); wing && !wing->EndsAt(edge->GetHeadSpot()))
            return false;
        if (Edge3F* wing = edge->GetFootRightEdge(); wing && !wing->EndsAt(edge->GetFootSpot()))
            return false;
    }
    // Checks the links from the other direction: each edge in a spot's ring must have that spot as
    // one of its ends. The first mismatch gives false.
    for (const auto& spot : m_spots) {
        std::vector<Edge3F*> ring;
        spot->GetEdgeRing(ring);
        for (Edge3F* edge : ring)
            if (!edge->EndsAt(spot.get()))
                return false;
    }
    return true;
}
