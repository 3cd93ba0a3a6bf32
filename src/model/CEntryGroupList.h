#pragma once

#include "CEntryGroup.h"

// An ordered list of entry groups that it owns: the undo and redo lists.
class CEntryGroupList : public CObject {
    KV_DECLARE_DYNAMIC(CEntryGroupList)

public:
    using List = std::list<std::unique_ptr<CEntryGroup>>;
    using Position = ListPosition<List>;

    CEntryGroupList() = default;
    CEntryGroupList(const CEntryGroupList&) = delete;
    CEntryGroupList& operator=(const CEntryGroupList&) = delete;
    ~CEntryGroupList() override;

    virtual Position GetHeadPosition() { return Position::Head(m_groups); }
    virtual CEntryGroup* GetNext(Position& position) { return position.Next().get(); }
    virtual Position GetTailPosition() { return Position::Tail(m_groups); }
    virtual CEntryGroup* GetPrev(Position& position) { return position.Prev(m_groups.begin()).get(); }
    // Takes the group; answers it.
    virtual CEntryGroup* AddTail(std::unique_ptr<CEntryGroup> group);
    virtual bool DeleteGroups();

    // Hands the last group to the caller; null for an empty list.
    std::unique_ptr<CEntryGroup> RemoveTail();
    CEntryGroup* GetTail() const { return m_groups.empty() ? nullptr : m_groups.back().get(); }
    int GetCount() const { return static_cast<int>(m_groups.size()); }
    bool IsEmpty() const { return m_groups.empty(); }

private:
    List m_groups;
};
