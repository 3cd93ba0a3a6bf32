// Face and prism makers, loop copies and moves of Body3F.
#include "Body3F.h"

#include "CAlert.h"
#include "CPlane3F.h"
#include "CPointList2F.h"
#include "CPointPtrArray.h"
#include "CVector2F.h"
#include "CVector3F.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "Spot3F.h"

#include <algorithm>

namespace {
// Order and count are kept, so index i of a lifted list still belongs to point i, which
// ExtrudePrism needs when it pairs bottom and top.
std::vector<CVector3F> AtHeight(const std::vector<CVector2F>& points, double z)
{
    std::vector<CVector3F> lifted;
    lifted.reserve(points.size());
    for (const CVector2F& p : points)
        lifted.emplace_back(p.x, p.y, z);
    return lifted;
}

// The first edge fails without throwing; a maker cannot go on without it.
void RequireFirstEdge(const Face3F* face, int line)
{
    if (!face)
        ThrowAlert(kBodySource, line, "Edge3F インスタンスの作成に失敗しました。");
}
} // namespace

// Draws an open chain of edges through the points inside one face, then closes it with CreateEF,
// which splits off a second face. Four points give three chain edges plus the closing one, and f
// and g lie on opposite sides of them. Fewer than two points return false with null faces and an
// empty list. f and g are set last, so they are still null if an alert is thrown.
bool Body3F::CreateFace(const std::vector<CVector3F>& points, Face3F*& f, Face3F*& g,
                        std::vector<Edge3F*>& edges)
{
    edges.clear();
    f = g = nullptr;
    if (points.size() < 2)
        return false;
    try {
        Spot3F* first = nullptr;
        Spot3F* last = nullptr;
        Edge3F* edge = nullptr;
        Face3F* face = nullptr;
        CreateFirstEdge(points[0], points[1], first, last, edge, face);
        RequireFirstEdge(face, __LINE__);
        edges.push_back(edge);
        for (std::size_t i = 2; i < points.size(); ++i) {
            Spot3F* spot = nullptr;
            CreateSE(face, last, points[i], spot, edge);
            edges.push_back(edge);
            // The next edge has to start at the spot just made, or the chain would fork.
            last = spot;
        }
        Face3F* other = nullptr;
        CreateEF(last, first, face, edge, other);
        // The closing edge was not pushed above, so the result relies on this walk to report it.
        face->GetEdgeLoop(edges);
        f = face;
        g = other;
        return true;
    } catch (const CAlert& alert) {
        throw alert.WithMessage(" CreateFaceの失敗");
    }
}

bool Body3F::CreateFace(const std::vector<CVector2F>& points, Face3F*& f, Face3F*& g,
                        std::vector<Edge3F*>& edges)
{
    return CreateFace(AtHeight(points, 0.0), f, g, edges);
}

bool Body3F::CreateOpper(const std::vector<CVector2F>& points, double height, std::vector<Face3F*>& faces,
                         std::vector<Edge3F*>& edges)
{
    // ExtrudePrism appends to the lists, so old content has to go first.
    faces.clear();
    edges.clear();
    if (points.size() < 2)
        return false;
    ExtrudePrism(AtHeight(points, 0.0), AtHeight(points, height), faces, edges);
    return true;
}

// Needs two lists of equal length with at least two points. For n points it adds n bottom edges, n
// uprights and n top edges in that order, and n + 2 faces. With n = 4 these are edges 0-3, 4-7 and
// 8-11 and six faces. faces[0] is the face that is cut again and again and ends as the top;
// faces[1] is the bottom, and the walls follow.
void Body3F::ExtrudePrism(const std::vector<CVector3F>& bottom, const std::vector<CVector3F>& top,
                          std::vector<Face3F*>& faces, std::vector<Edge3F*>& edges)
{
    try {
        std::vector<Spot3F*> bottomSpots(2, nullptr);
        Edge3F* edge = nullptr;
        Face3F* face = nullptr;
        Face3F* made = nullptr;
        Spot3F* spot = nullptr;
        CreateFirstEdge(bottom[0], bottom[1], bottomSpots[0], bottomSpots[1], edge, face);
        RequireFirstEdge(face, __LINE__);
        faces.push_back(face);
        edges.push_back(edge);
        for (std::size_t i = 2; i < bottom.size(); ++i) {
            CreateSE(face, bottomSpots.back(), bottom[i], spot, edge);
            edges.push_back(edge);
            bottomSpots.push_back(spot);
        }
        // CreateEF keeps face on the right of the new edge, so face remains the region in which
        // the uprights and the top edges are drawn.
        CreateEF(bottomSpots.back(), bottomSpots.front(), face, edge, made);
        edges.push_back(edge);
        faces.push_back(made);
        std::vector<Spot3F*> topSpots;
        for (std::size_t i = 0; i < bottomSpots.size(); ++i) {
            // An upright hangs loose inside face until the top edges tie the upper ends together.
            CreateSE(face, bottomSpots[i], top[i], spot, edge);
            edges.push_back(edge);
            topSpots.push_back(spot);
        }
        // A top edge cuts one wall off face, bounded by a bottom edge, two uprights and itself.
        // The last cut, from the last top spot back to the first, leaves face as the top.
        for (std::size_t i = 1; i < topSpots.size(); ++i) {
            CreateEF(topSpots[i - 1], topSpots[i], face, edge, made);
            edges.push_back(edge);
            faces.push_back(made);
        }
        CreateEF(topSpots.back(), topSpots.front(), face, edge, made);
        edges.push_back(edge);
        faces.push_back(made);
    } catch (const CAlert& alert) {
        throw alert.WithMessage("CreateOpperの失敗");
    }
}

// Closes the spots into a ring in list order. The index wraps, so with four spots the last pair is
// 3 and 0. Two spots get two edges, one in each direction.
void Body3F::JoinSpotsInLoop(const std::vector<Spot3F*>& spots, Face3F* face)
{
    // A single spot has nothing to be joined to.
    if (spots.size() < 2)
        return;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        Edge3F* edge = nullptr;
        Face3F* made = nullptr;
        CreateEF(spots[i], spots[(i + 1) % spots.size()], face, edge, made);
    }
}

// Draws a copy of the outline inside the face, at the same positions. A loop of four spots gives
// four bridges from old spot to copy and four edges joining the copies; edges receives only the
// bridges.
bool Body3F::DuplicateLoop(Face3F* face, std::vector<Edge3F*>& edges)
{
    edges.clear();
    std::vector<Spot3F*> loop;
    // The loop is read before anything is added, or the new spots could turn up in it.
    face->GetSpotLoop(loop);
    std::vector<Spot3F*> copies;
    for (Spot3F* spot : loop) {
        Spot3F* copy = nullptr;
        Edge3F* edge = nullptr;
        CreateSE(face, spot, CVector3F(spot->GetPosition()), copy, edge);
        edges.push_back(edge);
        copies.push_back(copy);
    }
    JoinSpotsInLoop(copies, face);
    return true;
}

// Works like DuplicateLoop, but copies only the spots that have a record, shifted by its offset. A
// single match gives a bridge and no joining edge.
bool Body3F::OffsetFace(Face3F* face, std::vector<SpotOffset3F>& offsets, std::vector<Edge3F*>& edges)
{
    edges.clear();
    std::vector<Spot3F*> loop;
    face->GetSpotLoop(loop);
    std::vector<Spot3F*> made;
    for (Spot3F* spot : loop) {
        // Searching from the back lets the last record of a spot win; earlier duplicates keep
        // their made as it was.
        auto record = std::find_if(offsets.rbegin(), offsets.rend(),
                                   [spot](const SpotOffset3F& offset) { return offset.spot == spot; });
        if (record == offsets.rend())
            continue;
        Spot3F* copy = nullptr;
        Edge3F* edge = nullptr;
        CreateSE(face, spot, spot->GetPosition() + record->offset, copy, edge);
        record->made = copy;
        made.push_back(copy);
        edges.push_back(edge);
    }
    JoinSpotsInLoop(made, face);
    return true;
}

// Scales about the origin, not about the middle of the body. Going through the body's own spots
// moves a position once, however many edges share it.
void Body3F::Scale(double factor, bool scaleX, bool scaleY, bool scaleZ)
{
    for (const auto& spot : m_spots) {
        CVector3F& p = spot->GetPosition();
        if (scaleX)
            p.x *= factor;
        if (scaleY)
            p.y *= factor;
        if (scaleZ)
            p.z *= factor;
    }
}

void Body3F::Lift(double dz)
{
    for (const auto& spot : m_spots)
        spot->GetPosition().z += dz;
}

bool Body3F::Translate(const CVector3F& offset)
{
    for (const auto& spot : m_spots)
        spot->Translate(offset);
    return true;
}

bool Body3F::RotateXY(const CVector2F& from, const CVector2F& to)
{
    for (const auto& spot : m_spots)
        spot->RotateXY(from, to);
    return true;
}

// The planes give a point its own lower and upper z, so both ends may slope. Nothing here compares
// the two heights.
bool Body3F::CreateOpper(const std::vector<CVector2F>& points, const CPlane3F& bottom, const CPlane3F& top,
                         std::vector<Face3F*>& faces, std::vector<Edge3F*>& edges)
{
    faces.clear();
    edges.clear();
    if (points.size() < 2)
        return false;
    std::vector<CVector3F> lower;
    std::vector<CVector3F> upper;
    for (const CVector2F& p : points) {
        lower.emplace_back(p.x, p.y, bottom.SolveZAt(p));
        upper.emplace_back(p.x, p.y, top.SolveZAt(p));
    }
    ExtrudePrism(lower, upper, faces, edges);
    return true;
}

// The program's point containers; their null entries carry no point.

bool Body3F::CreateFace(const CPointList2F& points, Face3F*& f, Face3F*& g, std::vector<Edge3F*>& edges)
{
    // The minimum of two points is tested on what Values returns, not on the container's own
    // count.
    return CreateFace(points.Values(), f, g, edges);
}

bool Body3F::CreateFace(const CPointPtrArray& points, Face3F*& f, Face3F*& g, std::vector<Edge3F*>& edges)
{
    return CreateFace(points.Values(), f, g, edges);
}

bool Body3F::CreateOpper(const CPointPtrArray& points, double height, std::vector<Face3F*>& faces,
                         std::vector<Edge3F*>& edges)
{
    return CreateOpper(points.Values(), height, faces, edges);
}

bool Body3F::CreateOpper(const CPointList2F& points, double height, std::vector<Face3F*>& faces,
                         std::vector<Edge3F*>& edges)
{
    return CreateOpper(points.Values(), height, faces, edges);
}

bool Body3F::CreateOpper(const CPointList2F& points, const CPlane3F& bottom, const CPlane3F& top,
                         std::vector<Face3F*>& faces, std::vector<Edge3F*>& edges)
{
    return CreateOpper(points.Values(), bottom, top, faces, edges);
}
