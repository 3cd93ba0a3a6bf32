#pragma once

#include "CVector2F.h"

#include <array>

// A projective mapping between a first frame (x, y) and a second frame (X, Y):
//   x = (c1·X + c2·Y + c3) / (1 − c7·X − c8·Y)
//   y = (c4·X + c5·Y + c6) / (1 − c7·X − c8·Y)
// Solved from four point pairs, it carries points of the first frame into the
// second through Apply.
class CProjectiveTransform {
public:
    using Quad = std::array<CVector2F, 4>;

    virtual ~CProjectiveTransform() = default;

    // Fits the coefficients so that every point of b maps onto its point of a.
    // False when the system is singular (the coefficients are then unusable).
    bool Solve(const Quad& a, const Quad& b);
    // The point of the second frame whose image is p. Where the mapping is
    // degenerate at p, both coordinates are NaN.
    CVector2F Apply(const CVector2F& p) const;
    // Applies the mapping to four points and gives the smallest and largest
    // coordinates of the results (NaN when the mapping is degenerate at one).
    Quad ApplyToQuad(const Quad& points, CVector2F& minimum, CVector2F& maximum) const;

    // Gauss-Jordan elimination with partial pivoting of an n × (n + 1) matrix
    // stored row after row; the solution is left in the last column. False on a
    // zero (or NaN) pivot.
    static bool Eliminate(double* matrix, int n);

    double c[8] = {};
};
