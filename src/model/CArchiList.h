#pragma once

#include "ListPosition.h"

#include <cstdint>
#include <list>
#include <memory>

class CArchiBase;
class CVector2F;

// An ordered list of elements that it owns: the children of an element.
class CArchiList {
public:
    using List = std::list<std::unique_ptr<CArchiBase>>;
    using Position = ListPosition<List>;

    CArchiList();
    CArchiList(const CArchiList&) = delete;
    CArchiList& operator=(const CArchiList&) = delete;
    ~CArchiList();

    // The element closest to the point, strictly below the limit; the first
    // wins among equal distances; erased elements take part.
    CArchiBase* FindNearest(const CVector2F& point, double limit) const;

    int GetCount() const { return static_cast<int>(m_elements.size()); }
    // Changes whenever an element is added or removed.
    std::uint64_t GetVersion() const { return m_version; }
    bool IsEmpty() const { return m_elements.empty(); }
    Position GetHeadPosition() { return Position::Head(m_elements); }
    Position GetTailPosition() { return Position::Tail(m_elements); }
    CArchiBase* GetNext(Position& position) { return position.Next().get(); }
    CArchiBase* GetPrev(Position& position) { return position.Prev(m_elements.begin()).get(); }
    CArchiBase* AddTail(std::unique_ptr<CArchiBase> element);
    CArchiBase* AddHead(std::unique_ptr<CArchiBase> element);
    // Takes the first or the last element out and hands it over; null when empty.
    std::unique_ptr<CArchiBase> RemoveHead();
    std::unique_ptr<CArchiBase> RemoveTail();
    // Deletes every element.
    void RemoveAll();
    // Deletes the elements the predicate picks; answers how many went.
    template <class Predicate> int RemoveIf(Predicate picks)
    {
        const size_t before = m_elements.size();
        ++m_version;
        m_elements.remove_if(
            [&](const std::unique_ptr<CArchiBase>& element) { return picks(element.get()); });
        return static_cast<int>(before - m_elements.size());
    }

    List::iterator begin() { return m_elements.begin(); }
    List::iterator end() { return m_elements.end(); }
    List::const_iterator begin() const { return m_elements.begin(); }
    List::const_iterator end() const { return m_elements.end(); }

private:
    List m_elements;
    std::uint64_t m_version = 0;
};
