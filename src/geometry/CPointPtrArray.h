#pragma once

#include "CObject.h"
#include "CVector2F.h"

#include <algorithm>
#include <memory>
#include <vector>

// An array of heap 2D points that it owns. Entries may be null; the operations
// that read the points as an outline skip them.
class CPointPtrArray : public CObject {
public:
    CPointPtrArray() = default;
    // Copies are explicit (CopyTo, Clone) because they duplicate every point.
    CPointPtrArray(const CPointPtrArray&) = delete;
    CPointPtrArray& operator=(const CPointPtrArray&) = delete;
    CPointPtrArray(CPointPtrArray&&) = default;
    CPointPtrArray& operator=(CPointPtrArray&&) = default;
    ~CPointPtrArray() override = default;

    int GetSize() const { return static_cast<int>(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    // Not owned by the caller; null for a null entry.
    CVector2F* GetAt(int index) const { return m_points.at(static_cast<size_t>(index)).get(); }
    CVector2F* operator[](int index) const { return GetAt(index); }
    // Room for the count of entries without growing again.
    void Reserve(int count) { m_points.reserve(static_cast<size_t>(std::max(count, 0))); }
    int Add(std::unique_ptr<CVector2F> point);
    int Add(const CVector2F& point);
    void InsertAt(int index, std::unique_ptr<CVector2F> point);
    // Deletes the point at the index and closes the gap.
    void RemoveAt(int index);
    // Hands every point over to the caller and leaves the array empty.
    std::vector<std::unique_ptr<CVector2F>> ReleaseAll();
    // Copies of the non-null points, in order.
    std::vector<CVector2F> Values() const;

    virtual void DeleteAll();
    // Appends deep copies of the points (null entries stay null).
    virtual void CopyTo(CPointPtrArray& other) const;
    virtual std::unique_ptr<CPointPtrArray> Clone() const;

    // Drops every point at which the direction does not change.
    void RemoveCollinear();
    // The same, but points equal to a or b are never dropped.
    void RemoveCollinearKeeping(const CVector2F& a, const CVector2F& b);
    // Every segment but the closing one horizontal or vertical within 0.1.
    bool IsRectilinear() const;

protected:
    std::vector<std::unique_ptr<CVector2F>> m_points;

private:
    void removeCollinear(const CVector2F* keepA, const CVector2F* keepB);
};
