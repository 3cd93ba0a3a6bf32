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

    // The installed host; never null.
    static const CSettingsHost& Current();
    // Installs a host the caller keeps alive; null restores the default.
    static void Install(const CSettingsHost* host);
};
