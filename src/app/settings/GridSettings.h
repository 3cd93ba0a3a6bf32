#pragma once

#include "CVector2F.h"

class CRegistryProfile;

// The grid and snap values of the "HeimenPlan" section, read with their range
// rules: grid steps of 900 to 1000 mm, snap steps of at least 75 mm, starts
// not negative.
struct GridSettings {
    int Display = 1;
    CVector2F Start;
    CVector2F Step;

    static GridSettings ReadGrid(const CRegistryProfile& profile);
    // The snap step falls back to half the grid step.
    static GridSettings ReadSnap(const CRegistryProfile& profile, const CVector2F& gridStep);

    // Writes the display flag and the four reals; the snap steps with 14 decimals.
    void WriteGrid(const CRegistryProfile& profile) const;
    void WriteSnap(const CRegistryProfile& profile) const;
};
