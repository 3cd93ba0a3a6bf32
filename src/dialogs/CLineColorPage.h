#pragma once

#include "Colorref.h"

#include <QWidget>

#include <functional>

class CColorButton;

// The "線色" page: the line colour on a colour button.
class CLineColorPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kColorButtonId = 1722;
    // Picks a colour starting from the given one; false when cancelled.
    using ColorPicker = std::function<bool(COLORREF&)>;

    explicit CLineColorPage(QWidget* parent = nullptr);

    void SetValues(COLORREF colour, int lineKind);
    COLORREF GetColor() const { return m_clrLine; }
    // The program's colour dialog unless a test gives its own.
    void SetColorPicker(ColorPicker picker) { m_picker = std::move(picker); }
    void PickColor();

private:
    COLORREF m_clrLine = 0;
    int m_nLineKind = 0;
    CColorButton* m_pButton;
    ColorPicker m_picker;
};
