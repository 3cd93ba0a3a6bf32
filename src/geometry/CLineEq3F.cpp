/*
 * Represents a 3D line as a base point and a direction, builds it from two points or two planes,
 * and intersects it with a plane. FromPlanes takes the cross product of the normals as direction
 * and solves two equations for a base point. IntersectPlane goes through CLinearSystem3 unless the
 * line runs along an axis. SetThrough and FromPlanes normalise the direction, whereas Set keeps
 * what it is given.
 */
#include "CLineEq3F.h"

#include "CLinearSystem3.h"
#include "CPlaneEq3F.h"

#include <cmath>

namespace {

bool isSmall(double value)
{
    return std::fabs(value) < CLineEq3F::kTolerance;
}

// Two equations p·u + q·v = r and s·u + t·v = w.
void solve2(double p, double q, double r, double s, double t, double w, double& u, double& v)
{
    // Both results are divided by det, so the caller has to pass two independent equations.
    double det = p * t - s * q;
    u = (r * t - w * q) / det;
    v = (p * w - s * r) / det;
}

} // namespace

void CLineEq3F::Set(double px, double py, double pz, double vx, double vy, double vz)
{
    x0 = px;
    y0 = py;
    z0 = pz;
    dx = vx;
    dy = vy;
    dz = vz;
}

void CLineEq3F::GetPoint(double& x, double& y, double& z) const
{
    x = x0;
    y = y0;
    z = z0;
}

void CLineEq3F::GetDirection(double& outDx, double& outDy, double& outDz) const
{
    outDx = dx;
    outDy = dy;
    outDz = dz;
}

void CLineEq3F::SetThrough(double x1, double y1, double z1, double x2, double y2, double z2)
{
    double vx = x1 - x2, vy = y1 - y2, vz = z1 - z2;
    double length = std::sqrt(vx * vx + vy * vy + vz * vz);
    // Two equal points skip the division and store a zero direction.
    if (length != 0.0) {
        vx /= length;
        vy /= length;
        vz /= length;
    }
    Set(x1, y1, z1, vx, vy, vz);
}

bool CLineEq3F::FromPlanes(const CPlaneEq3F& plane1, const CPlaneEq3F& plane2)
{
    double a1, b1, c1, d1, a2, b2, c2, d2;
    plane1.Get(a1, b1, c1, d1);
    plane2.Get(a2, b2, c2, d2);
    double vx = b1 * c2 - b2 * c1;
    double vy = c1 * a2 - c2 * a1;
    double vz = a1 * b2 - a2 * b1;
    if (isSmall(vx) && isSmall(vy) && isSmall(vz))
        return false;

    double px = 0.0, py = 0.0, pz = 0.0;
    // One coordinate stays 0 and the planes give the other two. The component tested is, up to
    // sign, the determinant solve2 divides by. For z = 0 and x = 2, vy is 1, so y stays 0 and the
    // point is (2, 0, 0).
    if (std::fabs(vz) > kTolerance)
        solve2(a1, b1, -d1, a2, b2, -d2, px, py);
    else if (std::fabs(vy) > kTolerance)
        solve2(a1, c1, -d1, a2, c2, -d2, px, pz);
    else
        solve2(b1, c1, -d1, b2, c2, -d2, py, pz);

    double length = std::sqrt(vx * vx + vy * vy + vz * vz);
    Set(px, py, pz, vx / length, vy / length, vz / length);
    return true;
}

CLineEq2F CLineEq3F::ProjectXY() const
{
    CLineEq2F line(dy, -dx, dx * y0 - dy * x0);
    // Divide ignores 0, so a vertical line comes back as (0, 0, 0).
    line.Divide(std::sqrt(dx * dx + dy * dy));
    return line;
}

void CLineEq3F::IntersectPlane(const CPlaneEq3F& plane, double& x, double& y, double& z) const
{
    bool fixedX = isSmall(dx), fixedY = isSmall(dy), fixedZ = isSmall(dz);
    x = x0;
    y = y0;
    z = z0;
    // Along an axis two coordinates stay at the base point, and the plane equation alone gives the
    // third.
    if (fixedX && fixedY) {
        z = plane.SolveZ(x, y);
        return;
    }
    if (fixedX && fixedZ) {
        y = plane.SolveY(x, z);
        return;
    }
    if (fixedY && fixedZ) {
        x = plane.SolveX(y, z);
        return;
    }

    // The plane and two equations that keep the point on the line.
    CLinearSystem3 system;
    double a, b, c, d;
    plane.Get(a, b, c, d);
    const double rowXY[4] = {dy, -dx, 0.0, dy * x0 - dx * y0};
    const double rowXZ[4] = {dz, 0.0, -dx, dz * x0 - dx * z0};
    const double rowYZ[4] = {0.0, dz, -dy, dz * y0 - dy * z0};
    const double* first = rowYZ;
    const double* second = rowXZ;
    // Both rows must share a direction component that is not near zero. With dx near 0, rowXY and
    // rowXZ would each only fix x, leaving the position along the line open.
    if (std::fabs(dx) > kTolerance) {
        first = rowXY;
        second = rowXZ;
    } else if (std::fabs(dy) > kTolerance) {
        first = rowXY;
        second = rowYZ;
    }
    system.Set(a, b, c, -d, first[0], first[1], first[2], first[3], second[0], second[1], second[2],
               second[3]);
    system.Solve(x, y, z);
}

bool CLineEq3F::IsParallelToPlane(const CPlaneEq3F& plane) const
{
    return std::fabs(plane.GetA() * dx + plane.GetB() * dy + plane.GetC() * dz) < kTolerance;
}
