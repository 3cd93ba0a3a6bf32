/*
 * Stores parts in arrival order and finds them by index.
 */
#include "CLibItemTable.h"

#include "CSceneItem.h"

CLibItemTable::CLibItemTable() = default;
CLibItemTable::~CLibItemTable() = default;

void CLibItemTable::Add(std::unique_ptr<CSceneItem> item)
{
    // The map takes its plain pointer before the move empties item; m_items keeps the part alive.
    m_byIndex[item->GetIndex()] = item.get();
    m_items.push_back(std::move(item));
}

const CSceneItem* CLibItemTable::Find(std::int32_t index) const
{
    auto found = m_byIndex.find(index);
    return found == m_byIndex.end() ? nullptr : found->second;
}
