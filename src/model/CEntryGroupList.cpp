/*
 * Owns entry groups in order and empties each group before dropping it, while RemoveTail passes
 * the last one to the caller intact.
 */
#include "CEntryGroupList.h"

KV_IMPLEMENT_DYNAMIC(CEntryGroupList, CObject)

CEntryGroupList::~CEntryGroupList()
{
    DeleteGroups();
}

CEntryGroup* CEntryGroupList::AddTail(std::unique_ptr<CEntryGroup> group)
{
    m_groups.push_back(std::move(group));
    return m_groups.back().get();
}

bool CEntryGroupList::DeleteGroups()
{
    for (auto& group : m_groups)
        if (group)
            group->DeleteEntries();
    m_groups.clear();
    return true;
}

std::unique_ptr<CEntryGroup> CEntryGroupList::RemoveTail()
{
    if (m_groups.empty())
        return nullptr;
    // The group is moved out first, so pop_back drops only an empty pointer.
    std::unique_ptr<CEntryGroup> group = std::move(m_groups.back());
    m_groups.pop_back();
    return group;
}
