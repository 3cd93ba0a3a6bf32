#include "CPlotColorDialog.h"

#include "ColorRefConversion.h"

#include <algorithm>

namespace {

// The basic palette of the colour dialog, in its order.
constexpr std::array<COLORREF, 48> kBasicColors = {
    0x8080FF, 0x80FFFF, 0x80FF80, 0x80FF00, 0xFFFF80, 0xFF8000, 0xC080FF, 0xFF80FF, 0x0000FF, 0x00FFFF,
    0x00FF80, 0x40FF00, 0xFFFF00, 0xC08000, 0xC08080, 0xFF00FF, 0x404080, 0x4080FF, 0x00FF00, 0x808000,
    0x804000, 0xFF8080, 0x400080, 0x8000FF, 0x000080, 0x0080FF, 0x008000, 0x408000, 0xFF0000, 0xA00000,
    0x800080, 0xFF0080, 0x000040, 0x004080, 0x004000, 0x404000, 0x800000, 0x400000, 0x400040, 0x800040,
    0x000000, 0x008080, 0x408080, 0x808080, 0x808040, 0xC0C0C0, 0x400040, 0xFFFFFF,
};

constexpr COLORREF kWhite = 0xFFFFFF;

// Swaps the process-wide custom colours with the array.
void swapCustomColors(std::array<COLORREF, CPlotColorDialog::kCustomColorCount>& colours)
{
    for (int i = 0; i < CPlotColorDialog::kCustomColorCount; ++i) {
        const COLORREF shared = FromQColor(QColorDialog::customColor(i));
        QColorDialog::setCustomColor(i, ToQColor(colours[static_cast<size_t>(i)]));
        colours[static_cast<size_t>(i)] = shared;
    }
}

} // namespace

CPlotColorDialog::CPlotColorDialog(COLORREF start, QWidget* parent) : QColorDialog(ToQColor(start), parent)
{
    if (IsBasicColor(start))
        return;
    m_bOwnCustomColors = true;
    m_customColors.fill(kWhite);
    m_customColors[0] = start;
}

bool CPlotColorDialog::IsBasicColor(COLORREF colour)
{
    return std::find(kBasicColors.begin(), kBasicColors.end(), colour) != kBasicColors.end();
}

bool CPlotColorDialog::Run(COLORREF& chosen)
{
    setWindowTitle(m_strCaption);
    // Qt keeps one set of custom colours for every colour dialog: lend it ours
    // for this run and take it back afterwards.
    if (m_bOwnCustomColors)
        swapCustomColors(m_customColors);
    const bool accepted = exec() == QDialog::Accepted;
    if (m_bOwnCustomColors)
        swapCustomColors(m_customColors);
    if (accepted)
        chosen = FromQColor(selectedColor());
    return accepted;
}
