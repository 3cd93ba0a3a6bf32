#pragma once

#include "CPointPtrArray.h"

// A point array read as a closed polygon, with the polygon tests of the shared
// calculator g_GeomCalc.
class CPointArray2F : public CPointPtrArray {
public:
    CPointArray2F() = default;

    // 0.1 as stored in single precision: the tolerance the wall tools pass.
    static double GetTolerance() { return static_cast<double>(0.1f); }

    std::unique_ptr<CPointPtrArray> Clone() const override;

    // The first point closer than tol to p: out is set to it (not owned) and 1
    // returned; else out is null and 0 returned.
    virtual int FindPointNear(CVector2F*& out, const CVector2F& p, double tol) const;
    virtual bool ContainsPoint(const CVector2F& p) const;
    // 1 when segment a–b crosses the closed polygon.
    virtual int IsCrossedBySegment(const CVector2F& a, const CVector2F& b, double tol) const;
    virtual bool IsClockwise() const;
    // 1 when some edge crosses the polygon or is shorter than tol.
    virtual int HasBadEdge(double tol) const;
    virtual CVector2F& GetBoxCentre(CVector2F& out) const;
    virtual int Offset(double distance);
    // Appends to `points` the crossings of the line a–b with this polygon that lie
    // on the segment a–b, ordered from a to b together with the points already
    // there, leaving out any closer than tol to one kept before. Returns 1.
    virtual int ClipLine(CPointPtrArray& points, const CVector2F& a, const CVector2F& b, double tol) const;
    virtual void Reverse();
};
