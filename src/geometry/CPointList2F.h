#pragma once

#include "CObject.h"
#include "CVector2F.h"

#include <list>
#include <memory>
#include <vector>

// An ordered list of heap 2D points that it owns. Entries may be null where an
// operation uses them as separators; reading operations skip them.
class CPointList2F : public CObject {
public:
    using PointList = std::list<std::unique_ptr<CVector2F>>;
    using iterator = PointList::iterator;
    using const_iterator = PointList::const_iterator;

    CPointList2F() = default;
    CPointList2F(const CPointList2F&) = delete;
    CPointList2F& operator=(const CPointList2F&) = delete;
    CPointList2F(CPointList2F&&) = default;
    CPointList2F& operator=(CPointList2F&&) = default;
    ~CPointList2F() override = default;

    int GetCount() const { return static_cast<int>(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    iterator begin() { return m_points.begin(); }
    iterator end() { return m_points.end(); }
    const_iterator begin() const { return m_points.begin(); }
    const_iterator end() const { return m_points.end(); }
    // Not owned by the caller; null for an empty list or a null entry.
    CVector2F* GetHead() const { return m_points.empty() ? nullptr : m_points.front().get(); }
    CVector2F* GetTail() const { return m_points.empty() ? nullptr : m_points.back().get(); }
    // The entry at a zero-based index, or null beyond the end.
    CVector2F* GetAt(int index) const;
    // Copies of the non-null points, in order.
    std::vector<CVector2F> Values() const;

protected:
    PointList m_points;
};
