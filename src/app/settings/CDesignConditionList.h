#pragma once

#include "CDesignCondition.h"

#include <memory>
#include <string>
#include <vector>

class CRegistryProfile;

// Every stored design condition, read once at start-up from the registry key
// "2DConverter" under the application's key.
class CDesignConditionList {
public:
    // Reads the stored conditions into the list; on a first start (no condition
    // stored) writes the default condition "Default" and holds it. True when
    // stored conditions were read.
    bool Load(const CRegistryProfile& profile);
    void RemoveAll() { m_conditions.clear(); }

    size_t GetCount() const { return m_conditions.size(); }
    const CDesignCondition& GetAt(size_t index) const { return *m_conditions.at(index); }
    // The key name of the recently used condition.
    const std::string& GetRecentKeyName() const { return m_recentKeyName; }

private:
    bool readStored(const CRegistryProfile& profile);
    void writeDefault(const CRegistryProfile& profile);

    std::vector<std::unique_ptr<CDesignCondition>> m_conditions;
    std::string m_recentKeyName;
};
