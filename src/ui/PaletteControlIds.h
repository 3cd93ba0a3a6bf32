#pragma once

#include <array>

// Control ids of the parts palette bar. They name its controls (each control's
// object name is its id) and are the command ids the bar's buttons send to its owner.
namespace PaletteControl {
constexpr int kGroupCount = 9;
constexpr int kPartCount = 10;

// Group buttons 0-8, top to bottom.
constexpr std::array<int, kGroupCount> kGroupButtons{1747, 1748, 1749, 1750, 1751, 1752, 1753, 1778, 1973};
// Part buttons 0-9, left to right, top to bottom.
constexpr int kFirstPartButton = 1765;
constexpr int kLastPartButton = 1774;

constexpr int PartScrollBar = 1782;
constexpr int PartFrame = 812;
constexpr int Tabs = 1783;
constexpr int HintLine = 1779;
constexpr int TextInputCheck = 1757;
constexpr int CompassCheck = 1762;

constexpr int WallThicknessEdit = 1820;
constexpr int WallThicknessSpin = 1818;
constexpr int WallThicknessLabel = 1826;
constexpr int WallThicknessUnit = 1819;
constexpr int WallThicknessReload = 1815;

constexpr int UpperWidthEdit = 1865;
constexpr int UpperWidthSpin = 1869;
constexpr int UpperWidthLabel = 1873;
constexpr int UpperWidthUnit = 1870;
constexpr int LowerWidthEdit = 1868;
constexpr int LowerWidthSpin = 1866;
constexpr int LowerWidthLabel = 1874;
constexpr int LowerWidthUnit = 1867;
constexpr int DirectionPicture = 1875;
constexpr int DirectionLabel = 1872;

constexpr int LineType = 2000;
constexpr int LineWidth = 2001;
constexpr int LineColor = 2003;
constexpr int StartArrow = 2009;
constexpr int EndArrow = 2010;

constexpr std::array<int, 5> kWallThicknessControls{WallThicknessReload, WallThicknessSpin, WallThicknessEdit,
                                                    WallThicknessUnit, WallThicknessLabel};
constexpr std::array<int, 10> kShapeWidthControls{
    UpperWidthEdit, LowerWidthSpin, LowerWidthEdit,  UpperWidthSpin,  LowerWidthUnit,
    UpperWidthUnit, DirectionLabel, UpperWidthLabel, LowerWidthLabel, DirectionPicture};

// Picture of the direction of shapes with width, under their two width inputs.
constexpr int kDirectionBitmap = 1871;

// The group button index of a control id, or -1.
constexpr int GroupIndexOf(int id)
{
    for (int g = 0; g < kGroupCount; ++g)
        if (kGroupButtons[g] == id)
            return g;
    return -1;
}
// The part button index of a control id, or -1.
constexpr int PartIndexOf(int id)
{
    return id >= kFirstPartButton && id <= kLastPartButton ? id - kFirstPartButton : -1;
}
} // namespace PaletteControl
