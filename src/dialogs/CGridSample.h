#pragma once

#include "Colorref.h"

#include <QWidget>

// The grid dialog's sample: a sheet of the drawing colour with its shadow on
// the background colour, dotted with grid points.
class CGridSample : public QWidget {
    Q_OBJECT

public:
    explicit CGridSample(QWidget* parent = nullptr);
    void SetColors(COLORREF grid, COLORREF background, COLORREF drawing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF m_grid = 0;
    COLORREF m_background = 0;
    COLORREF m_drawing = 0;
};
