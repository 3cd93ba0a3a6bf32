/*
 * Keeps polylines in a vector of owning pointers; Detach needs an index that is in range and moves
 * later polylines down by one.
 */
#include "CTypedArray.h"

int CTypedArray::Add(std::unique_ptr<CPolylist2F> polyline)
{
    m_polylines.push_back(std::move(polyline));
    return GetSize() - 1;
}

std::unique_ptr<CPolylist2F> CTypedArray::Detach(int index)
{
    auto position = m_polylines.begin() + index;
    std::unique_ptr<CPolylist2F> polyline = std::move(*position);
    m_polylines.erase(position);
    return polyline;
}

void CTypedArray::RemoveAll()
{
    m_polylines.clear();
}
