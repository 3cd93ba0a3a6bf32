#include "CEntryGroup.h"

#include "CArchiBase.h"

KV_IMPLEMENT_DYNAMIC(CEntryGroup, CObject)

CEntryGroup::~CEntryGroup()
{
    DeleteEntries();
}

CObjectEntry* CEntryGroup::AddTail(std::unique_ptr<CObjectEntry> entry)
{
    m_entries.push_back(std::move(entry));
    return m_entries.back().get();
}

bool CEntryGroup::DeleteEntries()
{
    for (auto& entry : m_entries)
        if (entry)
            entry->Release();
    m_entries.clear();
    return true;
}

bool CEntryGroup::Undo()
{
    for (auto& entry : m_entries) {
        CArchiBase* element = entry ? entry->GetObject() : nullptr;
        if (!element)
            continue;
        int kind = entry->GetKind();
        if (kind == CObjectEntry::kCreated || kind == CObjectEntry::kRelated)
            element->SetErased(true);
        else if (kind == CObjectEntry::kErased)
            element->SetErased(false);
    }
    return true;
}

bool CEntryGroup::Redo()
{
    for (auto& entry : m_entries) {
        CArchiBase* element = entry ? entry->GetObject() : nullptr;
        if (!element)
            continue;
        int kind = entry->GetKind();
        if (kind == CObjectEntry::kCreated || kind == CObjectEntry::kRelated)
            element->SetErased(false);
        else if (kind == CObjectEntry::kErased)
            element->SetErased(true);
    }
    return true;
}

CObjectEntry* CEntryGroup::FindEntry(CArchiBase* element)
{
    for (auto& entry : m_entries)
        if (entry && entry->GetObject() == element)
            return entry.get();
    return nullptr;
}

CObjectEntry* CEntryGroup::FindEntryAt(const CVector2F& point)
{
    CPolylist2F probe;
    probe.AddPoint(point.x, point.y);
    for (auto& entry : m_entries) {
        CArchiBase* element = entry ? entry->GetObject() : nullptr;
        if (element && element->CrossesPolyline(&probe))
            return entry.get();
    }
    return nullptr;
}

std::unique_ptr<CObjectEntry> CEntryGroup::RemoveEntry(CObjectEntry* entry)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->get() == entry) {
            std::unique_ptr<CObjectEntry> removed = std::move(*it);
            m_entries.erase(it);
            return removed;
        }
    }
    return nullptr;
}

CArchiBase* CEntryGroup::GetNextObject(Position& position)
{
    while (position) {
        CObjectEntry* entry = position.Next().get();
        if (entry)
            return entry->GetObject();
    }
    return nullptr;
}

std::unique_ptr<CObjectEntry> CEntryGroup::RemoveAt(Position& position)
{
    if (!position)
        return nullptr;
    auto node = position.Node();
    position.Next();
    std::unique_ptr<CObjectEntry> removed = std::move(*node);
    m_entries.erase(node);
    return removed;
}
