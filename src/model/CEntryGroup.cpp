/*
 * Keeps an ordered list of entries and switches the erased flags of their elements for undo and
 * redo. Two maps shadow the list: one leads from an element to its entries, the other from an
 * entry to its list node. Adding goes through index and removing through unindex, and
 * DeleteEntries clears all three together, so list and maps must be changed in step.
 */
#include "CEntryGroup.h"

#include "CArchiBase.h"

#include <algorithm>
#include <iterator>

KV_IMPLEMENT_DYNAMIC(CEntryGroup, CObject)

CEntryGroup::~CEntryGroup()
{
    DeleteEntries();
}

CObjectEntry* CEntryGroup::AddTail(std::unique_ptr<CObjectEntry> entry)
{
    m_entries.push_back(std::move(entry));
    // The entry has to be in the list first, since the index stores its node. List iterators stay
    // valid while other entries come and go.
    index(std::prev(m_entries.end()));
    return m_entries.back().get();
}

void CEntryGroup::index(List::iterator node)
{
    CObjectEntry* entry = node->get();
    // A null entry stays in the list but has no place in the maps.
    if (!entry)
        return;
    m_nodes.emplace(entry, node);
    m_byElement[entry->GetObject()].push_back(entry);
}

void CEntryGroup::unindex(List::iterator node)
{
    CObjectEntry* entry = node->get();
    if (!entry)
        return;
    m_nodes.erase(entry);
    auto found = m_byElement.find(entry->GetObject());
    if (found == m_byElement.end())
        return;
    std::vector<CObjectEntry*>& entries = found->second;
    // Erasing keeps the order of the rest, so the front is still the element's first entry in the
    // list.
    entries.erase(std::find(entries.begin(), entries.end(), entry));
    // An emptied vector must go, because FindEntry takes the front of whatever it finds.
    if (entries.empty())
        m_byElement.erase(found);
}

CEntryGroup::List::iterator CEntryGroup::nodeOf(CObjectEntry* entry)
{
    if (entry) {
        auto found = m_nodes.find(entry);
        return found == m_nodes.end() ? m_entries.end() : found->second;
    }
    // Null entries are not indexed, so the list is searched for the first one.
    return std::find_if(m_entries.begin(), m_entries.end(), [](const auto& held) { return !held; });
}

bool CEntryGroup::DeleteEntries()
{
    for (auto& entry : m_entries)
        if (entry)
            entry->Release();
    m_entries.clear();
    m_byElement.clear();
    m_nodes.clear();
    return true;
}

bool CEntryGroup::Undo()
{
    for (auto& entry : m_entries) {
        CArchiBase* element = entry ? entry->GetObject() : nullptr;
        if (!element)
            continue;
        int kind = entry->GetKind();
        // Entries of other kinds leave their element as it is. Redo sets the opposite flags for
        // the same kinds.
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
    auto found = m_byElement.find(element);
    return found == m_byElement.end() ? nullptr : found->second.front();
}

CObjectEntry* CEntryGroup::FindEntryAt(const CVector2F& point)
{
    // A polyline of a single point lets the elements' crossing test serve as a hit test.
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
    const List::iterator node = nodeOf(entry);
    if (node == m_entries.end())
        return nullptr;
    // The index is cleared while the node still holds the entry. After the move the node is null
    // and unindex would return without removing anything.
    unindex(node);
    std::unique_ptr<CObjectEntry> removed = std::move(*node);
    m_entries.erase(node);
    return removed;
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
    // The position steps on before the erase, which invalidates the node it stood on.
    position.Next();
    unindex(node);
    std::unique_ptr<CObjectEntry> removed = std::move(*node);
    m_entries.erase(node);
    return removed;
}
