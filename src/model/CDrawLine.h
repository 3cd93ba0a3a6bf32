#pragma once

#include "CDrawnFigure.h"

// An open polyline drawn on the plan, with its end marks as children.
class CDrawLine : public CDrawnFigure {
    KV_DECLARE_DYNCREATE(CDrawLine)

public:
    static constexpr const char* kRecordTag = "CDrawLine";
    // The name marks take.
    static constexpr const char* kMarkName = "矢印";

    CDrawLine() = default;
    CDrawLine(const CDrawLine& other) = default;

    void Serialize(CArchive& archive) override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    std::unique_ptr<CArchiBase> Clone() override;
    // Reshapes the points and marks; the points come out reversed when they
    // run counter-clockwise, which two points always do.
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    // The outline's box widened by the marks.
    void GetExtents(CVector2F& minimum, CVector2F& maximum) override;
    int GetArchiveSize() override;
    std::unique_ptr<CPropertyDlg> CreatePropertyDlg() override;
    bool ApplyPropertyDlg(CPropertyDlg* dialog) override;

    // Turns every mark by the degrees, and every child line's marks.
    virtual void RotateMarks(double degrees);
    // Add the mark at the first or the last point; nothing with fewer than two points.
    void AddStartArrow();
    void AddEndArrow();

private:
    void addMark(const CVector2F& tip, const CVector2F& inward, int endFlag, int kind);
    void serializeOwnPart(CArchive& archive);
    int ownPartSize();
};

// The radius corner of a circle about the centre through the point, widened
// by delta: centre + (r, r). True when the radius is above 1 mm.
bool MakeRadiusPoint(const CVector2F& centre, CVector2F& point, double delta);
