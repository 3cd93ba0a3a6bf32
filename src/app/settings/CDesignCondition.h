#pragma once

#include "CObject.h"

#include <string>

class CRegistryProfile;

// One named set of drawing-conversion settings: layer numbers per kind of
// element, post codes and spacing, detail wall thicknesses and three switches.
// Stored as a subkey of "2DConverter" named by the key name.
class CDesignCondition : public CObject {
public:
    CDesignCondition() = default;
    CDesignCondition(const CDesignCondition&) = default;
    CDesignCondition& operator=(const CDesignCondition&) = default;
    ~CDesignCondition() override = default;

    // Reads every value from the section, each with the current value as default;
    // a missing title gives missingTitle.
    void Read(const CRegistryProfile& profile, const std::string& section, const std::string& missingTitle);
    // Writes the 25 values (24 ints and the title).
    void Write(const CRegistryProfile& profile, const std::string& section) const;

    int AutoPost = 1;
    int Envelope = 1;
    int ThroughPostCode = 100;
    int StudCode = 200;
    int DetailWallBaseThickness = 30;   // mm
    int DetailWallFinishThickness = 30; // mm
    int WallLayer = 1;
    int PostLayer = 2;
    int FittingLayer = 3;
    int FixtureLayer = 4;
    int ExteriorLayer = 5;
    int DetailWallLayer = 6;
    int RoomNameLayer = 7;
    int RoofLayer = 8;
    int PorchLayer = 9;
    int TatamiLayer = 10;
    int ElevationLayer = 11;
    int SectionLayer = 12;
    int ThroughPostSpacing = 900; // mm
    int StudDivisions = 4;
    std::string Title;
    int ExteriorDetailWallFinishThickness = 30; // mm
    int ExteriorDetailWallBaseThickness = 30;   // mm
    int PlanPosts = 0;
    int ForPb = 0;
    std::string KeyName;
};
