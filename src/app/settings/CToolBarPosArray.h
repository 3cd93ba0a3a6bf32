#pragma once

#include "CToolBarPos.h"

#include <cstddef>
#include <vector>

class CRegistryProfile;

// The saved positions of the tool bars, kept in the registry section "ToolData".
class CToolBarPosArray {
public:
    // Appends a copy; returns its index.
    size_t Add(const CToolBarPos& record);
    // A copy of the first record of that bar, or a new record for it.
    CToolBarPos Find(int barId) const;
    size_t GetSize() const { return m_records.size(); }

    // Appends one record per known tool bar, read from the registry.
    void Load(const CRegistryProfile& profile);
    void Save(const CRegistryProfile& profile) const;

private:
    std::vector<CToolBarPos> m_records;
};
