/*
 * Reads an owned list by walking it; GetAt counts null entries while Values leaves them out, so
 * positions in the two can differ.
 */
#include "CPointList2F.h"

CVector2F* CPointList2F::GetAt(int index) const
{
    if (index < 0)
        return nullptr;
    for (const auto& point : m_points)
        if (index-- == 0)
            return point.get();
    return nullptr;
}

std::vector<CVector2F> CPointList2F::Values() const
{
    std::vector<CVector2F> values;
    values.reserve(m_points.size());
    for (const auto& point : m_points)
        if (point)
            values.push_back(*point);
    return values;
}
