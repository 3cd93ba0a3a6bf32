#pragma once

class CLineEq3F;

// The plane a·x + b·y + c·z + d = 0.
class CPlaneEq3F {
public:
    static constexpr double kTolerance = 0.001;

    CPlaneEq3F() = default;
    CPlaneEq3F(const CPlaneEq3F&) = default;
    CPlaneEq3F& operator=(const CPlaneEq3F&) = default;
    CPlaneEq3F(double a, double b, double c, double d) : a(a), b(b), c(c), d(d) {}
    virtual ~CPlaneEq3F() = default;

    virtual void Set(double a, double b, double c, double d);
    virtual void SetA(double value) { a = value; }
    virtual void SetB(double value) { b = value; }
    virtual void SetC(double value) { c = value; }
    virtual void SetD(double value) { d = value; }
    // a, b, c or d for 0 to 3; 0 for any other index.
    virtual double GetAt(int index) const;
    virtual void Get(double& outA, double& outB, double& outC, double& outD) const;
    virtual double GetA() const { return a; }
    virtual double GetB() const { return b; }
    virtual double GetC() const { return c; }
    virtual double GetD() const { return d; }
    virtual bool IsZero() const;
    // The three solves do not test their divisor.
    virtual double SolveX(double y, double z) const;
    virtual double SolveY(double x, double z) const;
    virtual double SolveZ(double x, double y) const;
    // Compares the slopes a/c and b/c; c is not tested.
    virtual bool IsParallel(const CPlaneEq3F& other) const;
    // The plane through (x, y, z) whose normal is the line's direction.
    virtual void SetNormalToLine(const CLineEq3F& line, double x, double y, double z);
    // Solves for (a, b, c) with d = 1, so a plane through the origin cannot be made this way.
    virtual void SetThrough3(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                             double y3, double z3);
    // The unnormalised magnitude when the normal is zero.
    virtual double Distance(double x, double y, double z) const;
    virtual void Scale(double k);
    // Leaves the plane unchanged for k = 0.
    virtual void Divide(double k);
    virtual void Copy(const CPlaneEq3F& other);

protected:
    double NormalLength() const;

    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
};
