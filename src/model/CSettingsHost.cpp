/*
 * Holds the process-wide pointer to the installed settings host and, while it is null, answers
 * with a default host that is built on first use and holds a default-constructed grid record.
 */
#include "CSettingsHost.h"

#include "CDBSData.h"

namespace {

class DefaultSettingsHost : public CSettingsHost {
public:
    const CDBSData& GetDBSData() const override { return m_grid; }

private:
    CDBSData m_grid;
};

const CSettingsHost* installedHost = nullptr;

const CSettingsHost& defaultHost()
{
    static const DefaultSettingsHost host;
    return host;
}

} // namespace

const CSettingsHost& CSettingsHost::Current()
{
    return installedHost ? *installedHost : defaultHost();
}

void CSettingsHost::Install(const CSettingsHost* host)
{
    installedHost = host;
}
