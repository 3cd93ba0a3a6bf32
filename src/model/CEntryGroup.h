#pragma once

#include "CObject.h"
#include "CObjectEntry.h"
#include "ListPosition.h"

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CVector2F;

// A named, ordered list of entries: one undo step, one selection group, or
// the copy buffer. It owns its entries, never their elements (the copy buffer
// aside). Undo and Redo flip the erased flags of the elements. Beside the list
// an index from element to entries keeps finding and removing an element's
// entry as cheap in a step of thousands of elements as in one of ten.
class CEntryGroup : public CObject {
    KV_DECLARE_DYNAMIC(CEntryGroup)

public:
    using List = std::list<std::unique_ptr<CObjectEntry>>;
    using Position = ListPosition<List>;

    CEntryGroup() = default;
    explicit CEntryGroup(std::string caption) : m_strCaption(std::move(caption)) {}
    CEntryGroup(const CEntryGroup&) = delete;
    CEntryGroup& operator=(const CEntryGroup&) = delete;
    ~CEntryGroup() override;

    virtual std::string GetName() { return m_strCaption; }
    virtual void SetName(const std::string& caption) { m_strCaption = caption; }
    virtual Position GetHeadPosition() { return Position::Head(m_entries); }
    virtual CObjectEntry* GetNext(Position& position) { return position.Next().get(); }
    virtual Position GetTailPosition() { return Position::Tail(m_entries); }
    virtual CObjectEntry* GetPrev(Position& position) { return position.Prev(m_entries.begin()).get(); }
    // Takes the entry; answers it.
    virtual CObjectEntry* AddTail(std::unique_ptr<CObjectEntry> entry);
    virtual bool DeleteEntries();
    virtual bool Undo();
    virtual bool Redo();
    // The first entry of that element (null compares like any pointer).
    virtual CObjectEntry* FindEntry(CArchiBase* element);
    // The first entry whose element lies within the relation tolerance of the point.
    virtual CObjectEntry* FindEntryAt(const CVector2F& point);
    // Hands the entry back to the caller; null, and nothing changes, when the
    // group does not hold it.
    virtual std::unique_ptr<CObjectEntry> RemoveEntry(CObjectEntry* entry);

    // The element of the next existing entry from the position (which may be
    // null), moving past it; null at the end.
    CArchiBase* GetNextObject(Position& position);
    // Removes and hands back the entry at the position, which then moves on.
    std::unique_ptr<CObjectEntry> RemoveAt(Position& position);
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }

private:
    void index(List::iterator node);
    void unindex(List::iterator node);
    List::iterator nodeOf(CObjectEntry* entry);

    List m_entries;
    std::string m_strCaption;
    // The entries of each element in list order, and where each entry lies;
    // an entry's element never changes once it is in a group.
    std::unordered_map<CArchiBase*, std::vector<CObjectEntry*>> m_byElement;
    std::unordered_map<CObjectEntry*, List::iterator> m_nodes;
};
