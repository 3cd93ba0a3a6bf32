#pragma once

#include "CDrawnFigure.h"

#include <vector>

// An arc or full circle drawn on the plan: the centre and the radius corner
// centre + (rx, ry) as its two outline points, running counter-clockwise from
// the start to the end angle (degrees).
class CDrawArc : public CDrawnFigure {
    KV_DECLARE_DYNCREATE(CDrawArc)

public:
    static constexpr const char* kRecordTag = "CDrawArc";

    CDrawArc() = default;
    CDrawArc(const CDrawArc& other) = default;

    void Serialize(CArchive& archive) override;
    // Angles that are not finite cannot be drawn or measured.
    bool IsValid() override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    // Compares the arc's sample points with a copy of the list.
    bool CrossesPolyline(CPolylist2F* list) override;
    std::unique_ptr<CArchiBase> Clone() override;
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    // The box of the sample points.
    void GetExtents(CVector2F& minimum, CVector2F& maximum) override;
    // Turns the centre; the radii and the angles stay.
    void Rotate(const CVector2F& centre, double angle) override;
    int GetArchiveSize() override;
    std::unique_ptr<CPropertyDlg> CreatePropertyDlg() override;
    bool ApplyPropertyDlg(CPropertyDlg* dialog) override;
    void MirrorHorizontal(const CVector2F& point) override;
    void MirrorVertical(const CVector2F& point) override;

    // Points along the arc every 5 degrees, with extra points near the
    // horizontal directions; the end angle itself is not sampled. Empty for
    // fewer than two points or angles that are not finite.
    std::vector<CVector2F> SamplePoints();

    double startAngle = 0.0;
    double endAngle = 360.0;
    // Saved and loaded; used by nothing.
    double reserved = 0.0;

private:
    CVector2F centre();
    CVector2F radii();
    void mirrorPoints(CVector2F (*mirror)(const CVector2F&, const CVector2F&), const CVector2F& about);
    void serializeOwnPart(CArchive& archive);
    int ownPartSize();
};
