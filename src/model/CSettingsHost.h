#pragma once

class CDBSData;

// What the plan's records ask of the application's settings holder. The
// application installs its implementation at start-up; without one (batch
// runs before start-up finishes, tests) the records see the default settings.
class CSettingsHost {
public:
    virtual ~CSettingsHost() = default;

    // The settings holder's drawing grid record.
    virtual const CDBSData& GetDBSData() const = 0;
    // A new wall's half thickness on its right and its left side, in
    // millimetres, and its colour (0x00BBGGRR).
    virtual int GetWallThickR() const { return 50; }
    virtual int GetWallThickL() const { return 50; }
    virtual int GetWallColor() const { return 0; }
    // The foundation settings a new house starts from: "KisoHeight" in
    // millimetres, and "KisoMatelOGL" (index 0) and "KisoMatelREN" (index 1).
    virtual int GetFoundationHeight() const { return kDefaultFoundationHeight; }
    virtual int GetFoundationMaterial(int index) const
    {
        return index == 0 ? kDefaultFoundationOgl : kDefaultFoundationRen;
    }

    static constexpr int kDefaultFoundationHeight = 300;
    static constexpr int kDefaultFoundationOgl = 139776;
    static constexpr int kDefaultFoundationRen = 205312;

    // The installed host; never null.
    static const CSettingsHost& Current();
    // Installs a host the caller keeps alive; null restores the default.
    static void Install(const CSettingsHost* host);
};
