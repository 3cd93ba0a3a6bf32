#pragma once

// Three linear equations in x, y, z as a 3 × 4 augmented matrix (column 3 is
// the right-hand side), solved by Gaussian elimination.
class CLinearSystem3 {
public:
    static constexpr double kTolerance = 0.001;

    CLinearSystem3();
    CLinearSystem3(const CLinearSystem3&) = default;
    CLinearSystem3& operator=(const CLinearSystem3&) = default;
    virtual ~CLinearSystem3() = default;

    virtual double* GetAt(int row, int col);
    // Reports no failure: a singular system yields non-finite values.
    virtual void Solve(double& x, double& y, double& z);
    // Exchanges row i with the lower row of the largest usable pivot.
    virtual void Pivot(int row);
    virtual void Set(double m00, double m01, double m02, double m03, double m10, double m11, double m12,
                     double m13, double m20, double m21, double m22, double m23);
    virtual void Copy(const CLinearSystem3& other);

private:
    double m[3][4];
};
