#pragma once

#include "CArchiBaseAccessory.h"

#include <vector>

class CVector3F;

// A door, window or other opening placed in a wall: draws its catalogue
// part's plan symbol scaled to its width along the wall and its depth across
// it (the wall's thickness), turned by its angle. The outline holds one
// point, the fitting's centre on the wall.
class CFittingEx : public CArchiBaseAccessory {
    KV_DECLARE_DYNCREATE(CFittingEx)

public:
    // Narrower than this an opening has no width along a wall: no wall can be
    // seen to hold it, and a move carries it off the one it stood on.
    static constexpr double kNarrowestWidth = 1.0;

    CFittingEx() = default;
    CFittingEx(const CFittingEx& other) = default;
    ~CFittingEx() override = default;

    void AddCornerPoints(CPointPtrArray& points, const CVector2F& direction) override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    bool IsInsideElement(CArchiBase* other) override;
    bool IsOnPolyline(CPolylist2F* list) override;
    bool IsOnElement(CArchiBase* other) override;
    std::unique_ptr<CArchiBase> Clone() override;
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    // Copies only from another fitting.
    CArchiBase* CopyFrom(CArchiBase* other) override;
    void GetExtents(CVector2F& minimum, CVector2F& maximum) override;
    std::unique_ptr<CPropertyDlg> CreatePropertyDlg() override;
    bool ApplyPropertyDlg(CPropertyDlg* dialog) override;

    // Parallel to the wall, with an end or the middle on its outline.
    virtual bool LiesOnWall(CArchiBase* wall);
    // The fitting keeps no values of its own beyond the accessory's.
    virtual bool CopyOwnValues(CArchiBase* other);
    // The accessory's values from any accessory, without a class test.
    virtual CFittingEx* CopyAccessoryFrom(CArchiBase* other);
    // The ends of the fitting's width along its angle from its centre.
    virtual void GetEndPoints(CVector2F& first, CVector2F& second);
    using CArchiBase::GetShapeExtents;
    // The box of the drawn cells, from an empty box.
    virtual void GetShapeExtents(CViewTransform* view, CVector2F& minimum, CVector2F& maximum);

    // Parallel to the wall, with an end and the middle on its outline.
    bool IsOnWall(CArchiBase* wall);
    // The box around the fitting's width segment.
    void GetWidthBox(CVector2F& minimum, CVector2F& maximum);
    // The direction (radians) of the unit normal of the line a-b that points
    // to the side the fitting's angle leans toward.
    double AngleToLine(const CVector2F& a, const CVector2F& b);
    // The four corners of the opening in three dimensions, facing the
    // direction: bottom two, then top two. Nothing without a point.
    void GetOpeningCorners(std::vector<CVector3F>& corners, const CVector2F& direction);

private:
    // The vector from the centre to the first end point.
    CVector2F halfWidthVector() const;
    bool isParallelToWall(const CVector2F& start, const CVector2F& end) const;
    bool getWallOutline(CArchiBase* wall, CVector2F& start, CVector2F& end);
};
