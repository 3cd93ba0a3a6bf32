#pragma once

#include <list>

// A position in one of the model's ordered lists, walked forward with GetNext
// and backward with GetPrev as the element lists and entry groups do. A
// position that has run off either end is null (false).
template <class List> class ListPosition {
public:
    using iterator = typename List::iterator;

    ListPosition() = default;
    ListPosition(iterator at, iterator end) : m_at(at), m_end(end), m_valid(at != end) {}

    static ListPosition Head(List& list) { return ListPosition(list.begin(), list.end()); }
    static ListPosition Tail(List& list)
    {
        return list.empty() ? ListPosition() : ListPosition(std::prev(list.end()), list.end());
    }

    explicit operator bool() const { return m_valid; }
    iterator Node() const { return m_at; }

    // The node's value; the position moves to the next node.
    typename List::reference Next()
    {
        auto& value = *m_at;
        ++m_at;
        m_valid = m_at != m_end;
        return value;
    }

    // The node's value; the position moves to the previous node. `begin` marks
    // the list's first node, past which the position becomes null.
    typename List::reference Prev(iterator begin)
    {
        auto& value = *m_at;
        if (m_at == begin)
            m_valid = false;
        else
            --m_at;
        return value;
    }

private:
    iterator m_at{};
    iterator m_end{};
    bool m_valid = false;
};
