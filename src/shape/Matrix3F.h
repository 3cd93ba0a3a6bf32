#pragma once

#include "CVector3F.h"

#include <array>
#include <vector>

// The 4 × 4 homogeneous transform of the solid shape library, row-major.
// Points are column vectors: (x, y, z, 1) is multiplied from the left and the
// first three components are the result (no division by the fourth).
class Matrix3F {
public:
    // All sixteen elements 0, not the identity.
    Matrix3F() = default;

    double& ElementAt(int row, int column) { return m_elements[Index(row, column)]; }
    double Get(int row, int column) const { return m_elements[Index(row, column)]; }
    void Set(const std::array<double, 16>& rowMajor) { m_elements = rowMajor; }

    bool SetIdentity();
    // The rotation that carries the direction onto +Z; false (and unchanged)
    // for a direction shorter than 0.01.
    bool SetAlignToZ(const CVector3F& direction);
    // A rotation by the angle (radians) about axis 0 (x), 1 (y) or 2 (z); false
    // for any other axis, leaving the identity.
    bool SetRotation(double angle, int axis);
    bool SetTranslation(const CVector3F& offset);
    // The identity times the factor, (3, 3) included.
    bool SetScale(double factor);

    bool TransformList(std::vector<CVector3F>& points) const;
    bool TransformArray(std::vector<CVector3F*>& points) const;
    CVector3F Apply(const CVector3F& point) const;
    CVector3F TransformPoint(const CVector3F& point) const { return Apply(point); }

    Matrix3F Plus(const Matrix3F& other) const;
    Matrix3F Minus(const Matrix3F& other) const;
    Matrix3F Times(double factor) const;
    // this × other: the other transform is applied to a point first.
    Matrix3F Product(const Matrix3F& other) const;

    void Add(const Matrix3F& other);
    void Subtract(const Matrix3F& other);
    void Scale(double factor);
    void Multiply(const Matrix3F& other);
    // Divides every element; a factor of 0 gives infinities, as the caller asked.
    void Divide(double factor);
    void Assign(const Matrix3F& other) { m_elements = other.m_elements; }

private:
    static int Index(int row, int column) { return (row & 3) * 4 + (column & 3); }

    std::array<double, 16> m_elements{};
};
