#pragma once

#include "Colorref.h"

#include <QColorDialog>

#include <array>

// The program's colour dialog. A start colour among the 48 basic colours
// opens it with the shared custom colours; any other start colour opens it
// with that colour chosen and as the first of its own custom colours, the
// other fifteen white.
class CPlotColorDialog : public QColorDialog {
    Q_OBJECT

public:
    static constexpr int kCustomColorCount = 16;

    CPlotColorDialog(COLORREF start, QWidget* parent = nullptr);

    static bool IsBasicColor(COLORREF colour);

    // Set before the run; an empty caption gives an empty title.
    QString m_strCaption;
    // The dialog's own custom colours; used only for a start colour outside the basic ones.
    std::array<COLORREF, kCustomColorCount> m_customColors{};

    bool UsesOwnCustomColors() const { return m_bOwnCustomColors; }
    // Runs modally: true with the chosen colour on OK.
    bool Run(COLORREF& chosen);

private:
    bool m_bOwnCustomColors = false;
};
