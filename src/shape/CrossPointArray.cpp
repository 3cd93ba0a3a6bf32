/*
 * Moves owned points between arrays and looks one up by address, not position.
 */
#include "CrossPointArray.h"

#include <algorithm>

void CrossPointArray::TakeAll(CrossPointArray& other)
{
    for (auto& point : other.m_points)
        m_points.push_back(std::move(point));
    // The moves left null pointers behind, which would still count in Size.
    other.m_points.clear();
}

bool CrossPointArray::Contains(const CrossPoint3F* point) const
{
    return std::any_of(m_points.begin(), m_points.end(), [point](const auto& p) { return p.get() == point; });
}
