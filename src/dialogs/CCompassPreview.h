#pragma once

#include "Colorref.h"

#include <QFrame>

// Shows the compass design chosen in the compass dialog, in its colours.
class CCompassPreview : public QFrame {
    Q_OBJECT

public:
    explicit CCompassPreview(QWidget* parent = nullptr);

    void SetDesign(int design);
    void SetColors(COLORREF line, COLORREF fill);
    int GetDesign() const { return m_nDesign; }

    QSize sizeHint() const override { return QSize(96, 96); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nDesign = 0;
    COLORREF m_clrLine = 0;
    COLORREF m_clrFill = 0xFFFFFF;
};
