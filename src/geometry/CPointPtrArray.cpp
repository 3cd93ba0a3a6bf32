#include "CPointPtrArray.h"

#include "GeometryFunctions.h"

#include <cmath>

int CPointPtrArray::Add(std::unique_ptr<CVector2F> point)
{
    m_points.push_back(std::move(point));
    return GetSize() - 1;
}

int CPointPtrArray::Add(const CVector2F& point)
{
    return Add(std::make_unique<CVector2F>(point));
}

void CPointPtrArray::InsertAt(int index, std::unique_ptr<CVector2F> point)
{
    m_points.insert(m_points.begin() + index, std::move(point));
}

void CPointPtrArray::RemoveAt(int index)
{
    m_points.erase(m_points.begin() + index);
}

std::vector<std::unique_ptr<CVector2F>> CPointPtrArray::ReleaseAll()
{
    return std::exchange(m_points, {});
}

std::vector<CVector2F> CPointPtrArray::Values() const
{
    std::vector<CVector2F> values;
    values.reserve(m_points.size());
    for (const auto& point : m_points)
        if (point)
            values.push_back(*point);
    return values;
}

void CPointPtrArray::DeleteAll()
{
    m_points.clear();
}

void CPointPtrArray::CopyTo(CPointPtrArray& other) const
{
    for (const auto& point : m_points)
        other.Add(point ? std::make_unique<CVector2F>(*point) : nullptr);
}

std::unique_ptr<CPointPtrArray> CPointPtrArray::Clone() const
{
    auto copy = std::make_unique<CPointPtrArray>();
    CopyTo(*copy);
    return copy;
}

void CPointPtrArray::RemoveCollinear()
{
    removeCollinear(nullptr, nullptr);
}

void CPointPtrArray::RemoveCollinearKeeping(const CVector2F& a, const CVector2F& b)
{
    removeCollinear(&a, &b);
}

// Directions are compared exactly, so points that are collinear only up to
// rounding stay.
void CPointPtrArray::removeCollinear(const CVector2F* keepA, const CVector2F* keepB)
{
    std::vector<CVector2F> p = Values();
    const size_t n = p.size();
    if (n < 3)
        return;
    const bool keeping = keepA != nullptr;
    auto isKept = [&](const CVector2F& v) { return keeping && (v == *keepA || v == *keepB); };

    std::vector<CVector2F> kept{p[0]};
    CVector2F k = p[0];
    CVector2F c = p[1];
    double direction = GetDirectionAngle(k, c);
    for (size_t i = 1; i < n; ++i) {
        double d = GetDirectionAngle(k, p[i]);
        if (d == direction && !isKept(c)) {
            c = p[i];
            continue;
        }
        bool append = true;
        if (keeping && i == 1)
            append = GetDirectionAngle(k, p[2]) != d && !isKept(c);
        if (append)
            kept.push_back(c);
        k = c;
        c = p[i];
        direction = GetDirectionAngle(k, c);
    }
    if (GetDirectionAngle(k, p[0]) != direction)
        kept.push_back(c);

    bool mayMergeWrap = !isKept(kept.front()) && !isKept(kept.back());
    if (kept.size() > 2 && mayMergeWrap &&
        GetDirectionAngle(kept.back(), kept.front()) == GetDirectionAngle(kept[0], kept[1])) {
        kept.front() = kept.back();
        kept.pop_back();
    }

    m_points.clear();
    for (const CVector2F& v : kept)
        Add(v);
}

bool CPointPtrArray::IsRectilinear() const
{
    std::vector<CVector2F> p = Values();
    if (p.empty())
        return false;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        bool horizontal = std::fabs(p[i].y - p[i + 1].y) < CVector2F::kCoincidence;
        bool vertical = std::fabs(p[i].x - p[i + 1].x) < CVector2F::kCoincidence;
        if (!horizontal && !vertical)
            return false;
    }
    return true;
}
