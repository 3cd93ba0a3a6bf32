#pragma once

#include "CPropertyDlg.h"
#include "Colorref.h"

// The pen, end marks and display switches a line, arc or dimension hands to
// its settings dialog and reads back after OK.
class ILineStyleDlg : public CPropertyDlg {
public:
    // The mode that captions the dialog as the properties of one element.
    static constexpr int kPropertyMode = 1;

    virtual void SetMode(int mode) = 0;
    // lineKind: 0 straight line, 1 polyline; chooses the caption only.
    virtual void SetLineStyle(int lineType, int widthCode, int startKind, int endKind, COLORREF colour,
                              int lineKind, int wallFirst) = 0;
    virtual void GetLineStyle(int& lineType, int& widthCode, int& startKind, int& endKind, COLORREF& colour,
                              int& wallFirst) const = 0;
    // The story-display and plan-display flags, handed back as they came.
    virtual void SetFlags(int storyDisplay, int planDisplay) = 0;
    virtual void GetFlags(int& storyDisplay, int& planDisplay) const = 0;
};
