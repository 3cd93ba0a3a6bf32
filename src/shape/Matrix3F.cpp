/*
 * Builds, combines and applies the 4 × 4 transforms. The rotation, translation and scale setters
 * start from the identity, while the alignment is composed from two separate turns. Plus, Minus
 * and Times work on a copy and leave the object as it was; Add, Subtract, Scale, Divide and
 * Multiply change it in place. Points pass through Apply, which reads the top three rows only.
 */
#include "Matrix3F.h"

#include <cmath>

namespace {
// Directions shorter than this have no usable orientation.
constexpr double kShortest = 0.01;
} // namespace

bool Matrix3F::SetIdentity()
{
    m_elements.fill(0.0);
    for (int i = 0; i < 4; ++i)
        ElementAt(i, i) = 1.0;
    return true;
}

bool Matrix3F::SetAlignToZ(const CVector3F& d)
{
    if (d.Length() < kShortest)
        return false;
    // Two turns are combined: the first, about z, brings d into the y-z plane, the second, about
    // x, tilts it onto +z. For d = (3, 0, 4), r is 3 and the turned vector is (0, 3, 4); with l =
    // 5 the tilt then gives (0, 0, 5).
    Matrix3F turn;
    double r = std::sqrt(d.x * d.x + d.y * d.y);
    if (r >= kShortest) {
        // Turns the horizontal part of d onto +y.
        turn.ElementAt(0, 0) = d.y / r;
        turn.ElementAt(0, 1) = -d.x / r;
        turn.ElementAt(1, 0) = d.x / r;
        turn.ElementAt(1, 1) = d.y / r;
        turn.ElementAt(2, 2) = 1.0;
        turn.ElementAt(3, 3) = 1.0;
    } else {
        // An almost vertical d has too little horizontal part to divide by, as r may be 0. For d =
        // (0, 0, -5) the tilt alone does the work, as a half turn about x.
        turn.SetIdentity();
    }
    CVector3F turned = turn.Apply(d);
    Matrix3F tilt;
    double l = turned.Length();
    if (l >= kShortest) {
        tilt.ElementAt(0, 0) = 1.0;
        tilt.ElementAt(1, 1) = turned.z / l;
        tilt.ElementAt(1, 2) = -turned.y / l;
        tilt.ElementAt(2, 1) = turned.y / l;
        tilt.ElementAt(2, 2) = turned.z / l;
        tilt.ElementAt(3, 3) = 1.0;
    } else {
        tilt.SetIdentity();
    }
    *this = tilt.Product(turn);
    return true;
}

bool Matrix3F::SetRotation(double angle, int axis)
{
    SetIdentity();
    double c = std::cos(angle);
    double s = std::sin(angle);
    int first = 0;
    int second = 0;
    switch (axis) {
    case 0:
        first = 1;
        second = 2;
        break;
    case 1:
        // About y the signs are the other way round: z turns towards x.
        first = 2;
        second = 0;
        break;
    case 2:
        first = 0;
        second = 1;
        break;
    default:
        return false;
    }
    // With axis 2 and a quarter turn, c is 0 and s is 1, so (1, 0, 0) goes to (0, 1, 0).
    ElementAt(first, first) = c;
    ElementAt(first, second) = -s;
    ElementAt(second, first) = s;
    ElementAt(second, second) = c;
    return true;
}

bool Matrix3F::SetTranslation(const CVector3F& offset)
{
    SetIdentity();
    ElementAt(0, 3) = offset.x;
    ElementAt(1, 3) = offset.y;
    ElementAt(2, 3) = offset.z;
    return true;
}

bool Matrix3F::SetScale(double factor)
{
    SetIdentity();
    Scale(factor);
    return true;
}

CVector3F Matrix3F::Apply(const CVector3F& p) const
{
    auto row = [&](int r) { return Get(r, 0) * p.x + Get(r, 1) * p.y + Get(r, 2) * p.z + Get(r, 3); };
    return {row(0), row(1), row(2)};
}

bool Matrix3F::TransformList(std::vector<CVector3F>& points) const
{
    for (CVector3F& point : points)
        point = Apply(point);
    return true;
}

// Null entries are skipped; a point listed twice is transformed twice.
bool Matrix3F::TransformArray(std::vector<CVector3F*>& points) const
{
    for (CVector3F* point : points)
        if (point)
            *point = Apply(*point);
    return true;
}

Matrix3F Matrix3F::Plus(const Matrix3F& other) const
{
    Matrix3F sum(*this);
    sum.Add(other);
    return sum;
}

Matrix3F Matrix3F::Minus(const Matrix3F& other) const
{
    Matrix3F difference(*this);
    difference.Subtract(other);
    return difference;
}

Matrix3F Matrix3F::Times(double factor) const
{
    Matrix3F scaled(*this);
    scaled.Scale(factor);
    return scaled;
}

Matrix3F Matrix3F::Product(const Matrix3F& other) const
{
    // The sums go into a separate matrix because both operands are read until the end; this lets
    // Multiply take its own object as the argument.
    Matrix3F product;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += Get(i, k) * other.Get(k, j);
            product.ElementAt(i, j) = sum;
        }
    return product;
}

void Matrix3F::Add(const Matrix3F& other)
{
    for (int i = 0; i < 16; ++i)
        m_elements[i] += other.m_elements[i];
}

void Matrix3F::Subtract(const Matrix3F& other)
{
    for (int i = 0; i < 16; ++i)
        m_elements[i] -= other.m_elements[i];
}

void Matrix3F::Scale(double factor)
{
    for (double& element : m_elements)
        element *= factor;
}

void Matrix3F::Divide(double factor)
{
    for (double& element : m_elements)
        element /= factor;
}

void Matrix3F::Multiply(const Matrix3F& other)
{
    *this = Product(other);
}
