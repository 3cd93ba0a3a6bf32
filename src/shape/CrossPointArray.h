#pragma once

#include "CrossPoint3F.h"

#include <cstddef>
#include <memory>
#include <vector>

// An owning array of crossing points.
class CrossPointArray {
public:
    CrossPoint3F* Add(const CVector3F& position, Face3F* face, Edge3F* edge)
    {
        m_points.push_back(std::make_unique<CrossPoint3F>(position, face, edge));
        return m_points.back().get();
    }
    void Add(std::unique_ptr<CrossPoint3F> point) { m_points.push_back(std::move(point)); }
    // Moves every point of the other array to the end of this one.
    void TakeAll(CrossPointArray& other);
    bool Contains(const CrossPoint3F* point) const;
    void Clear() { m_points.clear(); }
    bool IsEmpty() const { return m_points.empty(); }
    std::size_t Size() const { return m_points.size(); }
    CrossPoint3F* At(std::size_t index) const { return m_points[index].get(); }

private:
    std::vector<std::unique_ptr<CrossPoint3F>> m_points;
};
