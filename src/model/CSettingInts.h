#pragma once

#include "CObject.h"

// The layout of one catalogue panel, kept by the settings holder only.
class CSettingInts : public CObject {
public:
    CSettingInts() = default;
    CSettingInts(const CSettingInts&) = default;
    CSettingInts& operator=(const CSettingInts&) = default;

    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int SplitLeft = 0;
    int SplitTop = 0;
    // The settings holder fills these when it loads.
    int PanelSize = 0;
    int TreeItem = 0;
};
