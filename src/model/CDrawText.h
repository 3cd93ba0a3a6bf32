#pragma once

#include "AnnotationStyle.h"
#include "CArchiBase.h"
#include "CFontData.h"

#include <array>

// A single line of text on the plan, centred on its one outline point, in the
// size, angle, colours and style of its font description.
class CDrawText : public CArchiBase {
    KV_DECLARE_DYNCREATE(CDrawText)

public:
    static constexpr const char* kRecordTag = "CDrawText";

    CDrawText() = default;
    CDrawText(const CDrawText& other) = default;

    void Serialize(CArchive& archive) override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    bool ContainsPolyline(CPolylist2F* list) override;
    std::unique_ptr<CArchiBase> Clone() override;
    int GetArchiveSize() override;
    int GetSavePass() override;
    // The text settings dialog in its property form, loaded from the text.
    std::unique_ptr<CPropertyDlg> CreatePropertyDlg() override;
    // Takes the text, font, display flags and vertical choice back; the caller rebuilds the shape.
    bool ApplyPropertyDlg(CPropertyDlg* dialog) override;

    virtual void SetText(const std::string& text);
    virtual std::string GetText();
    // The font as a device font wants it: turned by its angle, frame colour left out.
    virtual void GetFont(CFontData& out);
    // The box of the text as drawn in the view.
    virtual void GetTextExtents(CViewTransform& view, CVector2F& minimum, CVector2F& maximum);

    // The corners of the turned text box, counter-clockwise from lower left
    // before turning; the box is as wide as the text's CP932 bytes.
    std::array<CVector2F, 4> TextBoxCorners();

    CFontData& Font() { return m_font; }
    AnnotationVisibility& Visibility() { return m_visibility; }
    int GetVertical() const { return m_nVertical; }
    void SetVertical(int vertical) { m_nVertical = vertical; }

private:
    void serializeOwnPart(CArchive& archive);
    int ownPartSize();

    std::string m_strText;
    CFontData m_font;
    AnnotationVisibility m_visibility;
    // The vertical-writing choice of the text settings; kept, not drawn.
    int m_nVertical = 0;
};
