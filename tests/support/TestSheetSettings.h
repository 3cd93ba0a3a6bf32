#pragma once

#include "CEnvData.h"

// New drawings as the tests of the drawing windows see them: a 9100 x 7280 mm
// sheet on a 910 mm grid, white with black grid points on a grey screen.
inline void UseTestSheetSettings(CEnvData& settings)
{
    settings.SiteSize = CVector2F(9100.0, 7280.0);
    settings.Grid.Step = CVector2F(910.0, 910.0);
    settings.Snap.Step = CVector2F(455.0, 455.0);
    settings.Colors.GridColor = 0x000000;
    settings.Colors.BackColor = 0xFFFFFF;
    settings.Colors.ScreenColor = 0xC0C0C0;
}
