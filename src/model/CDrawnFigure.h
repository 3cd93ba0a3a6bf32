#pragma once

#include "AnnotationStyle.h"
#include "CArchiBaseEx.h"
#include "Colorref.h"

class CCell;
class CDrawMark;
class ILineStyleDlg;

// The pen and end marks of a drawn line, arc or dimension.
struct LineAttributes {
    int lineType = 0;
    int widthCode = 0;
    int startKind = 0;
    int endKind = 0;
    COLORREF colour = 0;
    // Copied into the marks; nothing draws with it.
    int markSize = 0;
    // The house draws the element early, before fixtures and walls.
    int wallFirst = 0;
};

// What drawn lines, arcs and dimensions share: pen, marks and display
// switches, children drawn through the display filter, and their place in
// the second saving pass.
class CDrawnFigure : public CArchiBaseEx {
    KV_DECLARE_DYNAMIC(CDrawnFigure)

public:
    CDrawnFigure() = default;
    CDrawnFigure(const CDrawnFigure& other) = default;

    // Living children that pass the display filter, then the element's own
    // cells; both at a zero offset, whatever offset is passed.
    int Draw(CDC* dc, CViewTransform* view, const CVector2F& offset) override;
    int GetSavePass() override;

    // Copies the pen, mark kinds and display switches into every child mark.
    virtual void SyncMarks();

    LineAttributes& Attributes() { return m_attributes; }
    AnnotationVisibility& Visibility() { return m_visibility; }

protected:
    // Every outline point p becomes (p - sourceOrigin) * scale + targetOrigin.
    void transformOutline(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                          const CVector2F& scale);
    void transformChildren(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                           const CVector2F& scale);
    void rebuildLivingChildren();
    // The shape of the pen the element draws with.
    void applyPen(CCell& cell) const;
    // The pen and end-mark fields every drawn figure's record carries, in
    // record order: line type, width code, start and end mark kinds, colour.
    void serializeLineAttributes(CArchive& archive);
    // Hands the pen, marks and display flags to a settings dialog, the
    // lineKind as its sixth value.
    void loadLineStyle(ILineStyleDlg& dialog, int lineKind) const;
    // Takes the pen, marks and display flags back; the mark size stays.
    void takeLineStyle(const ILineStyleDlg& dialog);
    // The line settings dialog of a line or an arc, in its property form.
    std::unique_ptr<CPropertyDlg> createLineDialog(int lineKind);
    // A line or an arc takes the dialog's style, gives it to every child of
    // its own type and brings its marks in step.
    bool applyLineDialog(CPropertyDlg* dialog);

    LineAttributes m_attributes;
    AnnotationVisibility m_visibility;
};
