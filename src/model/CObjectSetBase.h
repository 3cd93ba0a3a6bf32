#pragma once

#include "CEntryGroupList.h"

#include <memory>

class CArchiBaseEx;

// The common base of the edit history and the selection set: a list of entry
// groups it owns and the house it works on.
class CObjectSetBase {
public:
    CObjectSetBase() : m_pGroups(std::make_unique<CEntryGroupList>()) {}
    CObjectSetBase(const CObjectSetBase&) = delete;
    CObjectSetBase& operator=(const CObjectSetBase&) = delete;
    virtual ~CObjectSetBase() = default;

    // Deletes every group; false when there was none.
    virtual bool ClearAll()
    {
        bool hadGroups = !m_pGroups->IsEmpty();
        m_pGroups->DeleteGroups();
        return hadGroups;
    }

    CArchiBaseEx* GetHouse() const { return m_pHouse; }
    void SetHouse(CArchiBaseEx* house) { m_pHouse = house; }
    CEntryGroupList* GetGroupList() const { return m_pGroups.get(); }

protected:
    std::unique_ptr<CEntryGroupList> m_pGroups;
    CArchiBaseEx* m_pHouse = nullptr;
};
