#pragma once

#include "CPolylist2F.h"

#include <memory>
#include <vector>

// An array of polylines that it owns, with their points.
class CTypedArray {
public:
    CTypedArray() = default;
    CTypedArray(const CTypedArray&) = delete;
    CTypedArray& operator=(const CTypedArray&) = delete;
    CTypedArray(CTypedArray&&) = default;
    CTypedArray& operator=(CTypedArray&&) = default;
    ~CTypedArray() = default;

    int GetSize() const { return static_cast<int>(m_polylines.size()); }
    bool IsEmpty() const { return m_polylines.empty(); }
    // Not owned by the caller.
    CPolylist2F* GetAt(int index) const { return m_polylines.at(static_cast<size_t>(index)).get(); }
    int Add(std::unique_ptr<CPolylist2F> polyline);
    // Hands one polyline over to the caller and closes the gap.
    std::unique_ptr<CPolylist2F> Detach(int index);
    // Deletes every polyline with its points.
    void RemoveAll();

private:
    std::vector<std::unique_ptr<CPolylist2F>> m_polylines;
};
