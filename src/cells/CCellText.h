#pragma once

#include "CCell.h"
#include "CFontData.h"
#include "CSize.h"

#include <array>
#include <string>

// One line of text centred on an anchor point, in the font, colours and
// display switches of a font description. With the XOR raster operation it
// draws only the turned frame of the text, for rubber bands. It has no record.
class CCellText : public CCell {
    KV_DECLARE_DYNAMIC(CCellText)

public:
    CCellText();
    CCellText(const CCellText& other) = default;
    ~CCellText() override = default;

    // Reads and writes nothing: element records keep their texts themselves.
    void Serialize(CArchive& archive) override;
    // Draws at pass 0 only.
    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    void DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset) override;
    std::unique_ptr<CCell> Clone() const override;
    // One TEXT entity at level 0 only, unturned, on layer 1.
    void WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset,
                  int level) override;
    // The turned frame of the text; it depends on the view's scale.
    void ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform& view, const CVector2F& offset,
                       int level) override;

    virtual void SetText(const std::string& text) { Text = text; }

    std::string Text;
    // Element builders assign the description directly.
    CFontData Font;

private:
    // The text turned on the device (y down): the cosine and sine of the font
    // angle taken clockwise, and of the direction a quarter turn on, across the text.
    struct Turn {
        double c;
        double s;
        double acrossC;
        double acrossS;
    };
    // Where the text is measured and output.
    struct Layout {
        LOGFONT font;
        CPoint anchor;
        CSize extent;
        CPoint topLeft;
    };

    // Whether the text's box lies where device arithmetic cannot overflow; a
    // text farther out than any screen, page or image reaches is not drawn.
    static bool isWithinReach(const Layout& placed);
    Turn turn() const;
    CPoint deviceAnchor(const CViewTransform& view, const CVector2F& offset) const;
    Layout layout(const CViewTransform& view, const CVector2F& offset) const;
    // F0 to F3 of the frame whose top-left corner is the point, turned with the text.
    std::array<CPoint, 4> turnedFrame(CPoint topLeft, int width, int height) const;
    void drawXorFrame(CDC& dc, const Layout& layout) const;
    void drawLetters(CDC& dc, const Layout& layout) const;
};
