#pragma once

#include "CCell.h"
#include "Colorref.h"

// The drawing sheet: it paints the whole client area in the background
// colour, the sheet from the model origin to the cell's size (the site size)
// in the drawing colour, and a white frame. The plan's options holder draws
// it first, so it also clears the view.
class CCellColor : public CCell {
public:
    // The plan's three colours, in the order of its colour record.
    struct Colours {
        COLORREF Grid = 0xC0C0C0;
        COLORREF Background = 0x808080;
        COLORREF Drawing = 0xFFFFFF;
    };

    CCellColor() = default;
    CCellColor(const CCellColor& other) = default;
    ~CCellColor() override = default;

    void SetColor(const Colours& colours) { m_colours = colours; }
    const Colours& GetColor() const { return m_colours; }

    // The offset, the pass, the origin and the rotation are not used.
    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    void DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset) override;
    // A copy, so that a copied display group keeps its sheet.
    std::unique_ptr<CCell> Clone() const override;

private:
    Colours m_colours;
};
