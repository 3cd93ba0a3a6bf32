#pragma once

class CPlaneEq3F;

// The 2D line a·x + b·y + c = 0.
class CLineEq2F {
public:
    static constexpr double kTolerance = 0.001;

    CLineEq2F() = default;
    CLineEq2F(const CLineEq2F&) = default;
    CLineEq2F& operator=(const CLineEq2F&) = default;
    CLineEq2F(double a, double b, double c) : a(a), b(b), c(c) {}
    virtual ~CLineEq2F() = default;

    virtual void Set(double a, double b, double c);
    virtual double GetA() const { return a; }
    virtual double GetB() const { return b; }
    virtual double GetC() const { return c; }
    virtual void Get(double& outA, double& outB, double& outC) const;
    // a, b or c for 0, 1, 2; 0 for any other index.
    virtual double GetAt(int index) const;
    virtual bool IsZero() const;
    // The line perpendicular to this one through (x, y).
    virtual CLineEq2F Perpendicular(double x, double y) const;
    // The line parallel to this one through (x, y).
    virtual CLineEq2F Parallel(double x, double y) const;
    // The x on the line at y; a horizontal line answers the given y itself.
    virtual double SolveX(double y) const;
    // The y on the line at x; a vertical line answers the given x itself.
    virtual double SolveY(double x) const;
    // The XY projection of the line where two planes meet; (0, 0, 0) for parallel planes.
    virtual void SetFromPlanes(const CPlaneEq3F& plane1, const CPlaneEq3F& plane2);
    // Normalised so that a² + b² = 1; two equal points give (0, 0, 0).
    virtual void SetThrough(double x1, double y1, double x2, double y2);
    virtual bool IsOnLine(double x, double y) const;
    // |c| when a and b are both 0.
    virtual double Distance(double x, double y) const;
    virtual void Scale(double k);
    // Leaves the line unchanged for k = 0.
    virtual void Divide(double k);
    virtual void Copy(const CLineEq2F& other);

protected:
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};
