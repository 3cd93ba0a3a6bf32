#pragma once

#include "CCellPoly.h"

// Selection handles: an 8 x 8 pixel square at each point, whatever the zoom.
// Hidden until its element is selected; never written to DXF or measured.
class CCellPolySelect : public CCellPoly {
    KV_DECLARE_DYNAMIC(CCellPolySelect)

public:
    // Pixels from a point to each side of its square.
    static constexpr int kHandleHalf = 4;

    CCellPolySelect();
    CCellPolySelect(const CCellPolySelect& other) = default;
    ~CCellPolySelect() override = default;

    // Drawn whatever the visible flag: compounds skip invisible children.
    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    std::unique_ptr<CCell> Clone() const override;
    void ShowSelection(bool show) override { Visible = show ? 1 : 0; }
    bool IsSelectionShown() const override { return Visible != 0; }
    void WriteDxf(CDxfWriter&, const CViewTransform&, const CVector2F&, int) override {}
    void ExtendExtents(CVector2F&, CVector2F&, const CViewTransform&, const CVector2F&, int) override {}

    COLORREF HandleColor = 0xFFFFFF;
};
