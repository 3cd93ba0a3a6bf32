#pragma once

#include "CDrawnFigure.h"
#include "CFontData.h"

#include <vector>

class CDrawLine;
class IDrawMeasureDlg;

// A chain dimension as drawings hold it: its measured points as the outline
// and its dimension lines and texts as children. It draws only a selection
// frame of its own; drawings bring it in and save it back whole.
class CDrawMeasure : public CDrawnFigure {
    KV_DECLARE_DYNCREATE(CDrawMeasure)

public:
    static constexpr const char* kRecordTag = "CDrawMeasure";

    CDrawMeasure() = default;
    CDrawMeasure(const CDrawMeasure& other) = default;

    void Serialize(CArchive& archive) override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    // Within the box of the points and children.
    bool ContainsPolyline(CPolylist2F* list) override;
    std::unique_ptr<CArchiBase> Clone() override;
    int GetArchiveSize() override;
    // The dimension dialog loaded with the dimension's values and texts.
    std::unique_ptr<CPropertyDlg> CreatePropertyDlg() override;
    // Takes the values back (not the orientation) and builds the children anew.
    bool ApplyPropertyDlg(CPropertyDlg* dialog) override;

    // Replaces the children by dimension lines between consecutive points, the
    // overall line, extension lines at every point and the dialog's texts.
    void RebuildChildren(const IDrawMeasureDlg& dialog);

    // The outline's box widened by every child's extents.
    void GetFullExtents(CVector2F& maximum, CVector2F& minimum);

    CFontData& Font() { return m_font; }

    // 0: along x, offsets in y; 1: along y, offsets in x.
    int orientation = 0;
    // 0: offsets toward +y (+x); 1: toward -y (-x).
    int side = 0;
    int overallFlag = 0;
    double overallOffset = 0.0;
    double headLength = 0.0;
    double footLength = 0.0;

private:
    void serializeOwnPart(CArchive& archive);
    int ownPartSize();
    // The point moved by d across the dimension, toward its side.
    CVector2F offsetPoint(const CVector2F& point, double d) const;
    void addLine(const CVector2F& from, const CVector2F& to, bool withMarks);
    void addTexts(const IDrawMeasureDlg& dialog, const std::vector<CVector2F>& points);

    CFontData m_font;
};
