#pragma once

#include "CObject.h"
#include "CVector2F.h"

#include <algorithm>
#include <memory>
#include <vector>

// An array of 2D points that it owns, each at an address that stays the same
// while the point is in the array (moving the array included). Entries may be
// null; the operations that read the points as an outline skip them.
//
// Points added by value live in blocks of the array's own, so that an outline
// of many points costs a few allocations rather than one per point; points
// handed over as heap objects are kept as they are.
class CPointPtrArray : public CObject {
public:
    CPointPtrArray() = default;
    // Copies are explicit (CopyTo, Clone) because they duplicate every point.
    CPointPtrArray(const CPointPtrArray&) = delete;
    CPointPtrArray& operator=(const CPointPtrArray&) = delete;
    CPointPtrArray(CPointPtrArray&& other) noexcept;
    CPointPtrArray& operator=(CPointPtrArray&& other) noexcept;
    ~CPointPtrArray() override = default;

    int GetSize() const { return static_cast<int>(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    // Not owned by the caller; null for a null entry.
    CVector2F* GetAt(int index) const { return m_points.at(static_cast<size_t>(index)); }
    CVector2F* operator[](int index) const { return GetAt(index); }
    // Room for the count of entries without growing again.
    void Reserve(int count);
    int Add(std::unique_ptr<CVector2F> point);
    int Add(const CVector2F& point);
    void InsertAt(int index, std::unique_ptr<CVector2F> point);
    // Deletes the point at the index and closes the gap.
    void RemoveAt(int index);
    // Hands every point over to the caller and leaves the array empty; points
    // that were handed over to the array come back as they were.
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
    // The entries in order, each null or one of the points owned below.
    std::vector<CVector2F*> m_points;

private:
    // A new point in the blocks, holding the value.
    CVector2F* store(const CVector2F& point);
    // Frees the point if it was handed over; points in the blocks stay until DeleteAll.
    void forget(CVector2F* point);
    void removeCollinear(const CVector2F* keepA, const CVector2F* keepB);

    std::vector<std::unique_ptr<CVector2F[]>> m_blocks;
    // The free part of the last block.
    CVector2F* m_free = nullptr;
    CVector2F* m_blockEnd = nullptr;
    std::vector<std::unique_ptr<CVector2F>> m_handedOver;
};
