/*
 * Reads the array's points as the corners of a closed polygon and tests, offsets or clips against
 * it. The walks over edges use a copy from Values(), which has no null entries, and close the
 * outline by wrapping the index. ClipLine empties the caller's array into a pool, adds the
 * crossings, sorts by a tree and moves the accepted points back.
 */
#include "CPointArray2F.h"

#include "CGeomCalc.h"
#include "CLine2F.h"
#include "CPointTreeNodeX.h"
#include "CPointTreeNodeY.h"

#include <algorithm>
#include <cmath>

std::unique_ptr<CPointPtrArray> CPointArray2F::Clone() const
{
    auto copy = std::make_unique<CPointArray2F>();
    CopyTo(*copy);
    return copy;
}

int CPointArray2F::FindPointNear(CVector2F*& out, const CVector2F& p, double tol) const
{
    for (const auto& point : m_points) {
        if (point && (*point - p).Length() < tol) {
            out = point;
            return 1;
        }
    }
    out = nullptr;
    return 0;
}

bool CPointArray2F::ContainsPoint(const CVector2F& p) const
{
    return g_GeomCalc.IsPointInPolygon(*this, p);
}

int CPointArray2F::IsCrossedBySegment(const CVector2F& a, const CVector2F& b, double tol) const
{
    std::vector<CVector2F> outline = Values();
    for (size_t i = 0; i < outline.size(); ++i) {
        const CVector2F& q = outline[i];
        // The modulus leads the last point back to the first: with four points, edge 3 runs from
        // point 3 to point 0.
        const CVector2F& s = outline[(i + 1) % outline.size()];
        if (g_GeomCalc.SegmentCrossesEdge(q, s, a, b, tol, CGeomCalc::kTouchingTriesCrossing))
            return 1;
    }
    return 0;
}

bool CPointArray2F::IsClockwise() const
{
    return g_GeomCalc.IsClockwise(*this);
}

int CPointArray2F::HasBadEdge(double tol) const
{
    std::vector<CVector2F> outline = Values();
    for (size_t i = 0; i < outline.size(); ++i) {
        const CVector2F& a = outline[i];
        const CVector2F& b = outline[(i + 1) % outline.size()];
        if (IsCrossedBySegment(a, b, tol) || g_GeomCalc.Distance(a, b) < tol)
            return 1;
    }
    return 0;
}

CVector2F& CPointArray2F::GetBoxCentre(CVector2F& out) const
{
    out = g_GeomCalc.GetBoxCentre(*this);
    return out;
}

int CPointArray2F::Offset(double distance)
{
    return g_GeomCalc.OffsetPolygon(*this, distance);
}

int CPointArray2F::ClipLine(CPointPtrArray& points, const CVector2F& a, const CVector2F& b, double tol) const
{
    // Along x unless the line is (nearly) vertical, then along y.
    const bool alongX = std::fabs(a.x - b.x) >= tol;
    auto along = [alongX](const CVector2F& p) { return alongX ? p.x : p.y; };
    auto across = [alongX](const CVector2F& p) { return alongX ? p.y : p.x; };

    // Releasing empties the caller's array, so that the last loop can add back just the accepted
    // points.
    std::vector<std::unique_ptr<CVector2F>> pool = points.ReleaseAll();
    std::erase(pool, nullptr);
    std::unique_ptr<CPointTreeNode> tree;
    if (alongX)
        tree = std::make_unique<CPointTreeNodeX>();
    else
        tree = std::make_unique<CPointTreeNodeY>();
    for (const auto& point : pool)
        tree->Insert(point.get());

    CLine2F line;
    line.SetThrough(a, b);
    std::vector<CVector2F> outline = Values();
    for (size_t i = 0; i < outline.size(); ++i) {
        const CVector2F& p = outline[i];
        const CVector2F& q = outline[(i + 1) % outline.size()];
        CLine2F edge;
        edge.SetThrough(p, q);
        CVector2F crossing;
        if (line.IsParallel(edge) || !line.IntersectWithin(crossing, edge, tol))
            continue;
        double low = std::min(across(p), across(q));
        double high = std::max(across(p), across(q));
        if (low < across(crossing) && across(crossing) < high) {
            // Growing the pool moves the owning pointers but not the points, so the addresses
            // already in the tree stay valid.
            pool.push_back(std::make_unique<CVector2F>(crossing));
            tree->Insert(pool.back().get());
        }
    }

    std::vector<CVector2F*> ordered;
    tree->Collect(ordered);
    tree.reset();
    if (along(a) > along(b))
        std::reverse(ordered.begin(), ordered.end());

    for (CVector2F* c : ordered) {
        // The tree held plain pointers, so the owner has to be looked up in the pool before the
        // point can be moved.
        auto owner = std::find_if(pool.begin(), pool.end(), [c](const auto& p) { return p.get() == c; });
        bool nearKept = false;
        // The pool was cleared of nulls, so each entry added back can be dereferenced.
        for (int i = 0; i < points.GetSize() && !nearKept; ++i)
            nearKept = (*points.GetAt(i) - *c).Length() < tol;
        // Negative between the ends, positive beyond them: with a = (0, 0) and b = (10, 0), a
        // point at (12, 0) gives (-12)·(-2) = 24 and is rejected.
        double product = (a - *c).Dot(b - *c);
        bool outsideSegment = product > 0.0 && std::fabs(product) > tol;
        if (!nearKept && !outsideSegment)
            points.Add(std::move(*owner));
    }
    return 1; // the rejected points go with the pool
}

void CPointArray2F::Reverse()
{
    std::reverse(m_points.begin(), m_points.end());
}
