/*
 * Keeps 2D points behind an ordered vector of plain pointers, with two kinds of storage: blocks
 * for points added by value, and single heap objects handed over by the caller. Adding, inserting
 * and removing keep the pointers and the storage in step, and ReleaseAll turns each point into a
 * heap object of the caller's. Blocks are not resized once made, so addresses hold as the array
 * grows. The outline operations work on copies from Values().
 */
#include "CPointPtrArray.h"

#include "GeometryFunctions.h"

#include <cmath>
#include <utility>

namespace {

// An array that was not told its size starts with room for two points (a
// plan holds many two-point handles and lines; one-point handles reserve
// their one), then takes blocks that grow with it, so that the blocks stay
// few. Its entries start with room for four.
constexpr std::ptrdiff_t kFirstBlockSize = 2;
constexpr std::ptrdiff_t kSecondBlockSize = 4;
constexpr size_t kFirstEntries = 4;

} // namespace

CPointPtrArray::CPointPtrArray(CPointPtrArray&& other) noexcept
{
    *this = std::move(other);
}

CPointPtrArray& CPointPtrArray::operator=(CPointPtrArray&& other) noexcept
{
    if (this != &other) {
        // Exchanging leaves the source empty, with no pointers into blocks it no longer owns; the
        // points stay where they are.
        m_points = std::exchange(other.m_points, {});
        m_blocks = std::exchange(other.m_blocks, {});
        m_free = std::exchange(other.m_free, nullptr);
        m_blockEnd = std::exchange(other.m_blockEnd, nullptr);
        m_handedOver = std::exchange(other.m_handedOver, {});
    }
    return *this;
}

void CPointPtrArray::Reserve(int count)
{
    const std::ptrdiff_t more = static_cast<std::ptrdiff_t>(count) - GetSize();
    if (more <= 0)
        return;
    m_points.reserve(static_cast<size_t>(count));
    // When the free room is too small, the rest of the old block is given up for a new one: 4
    // places free and 6 wanted makes a block of 6.
    if (m_blockEnd - m_free < more) {
        m_blocks.push_back(std::make_unique<CVector2F[]>(static_cast<size_t>(more)));
        m_free = m_blocks.back().get();
        m_blockEnd = m_free + more;
    }
}

CVector2F* CPointPtrArray::store(const CVector2F& point)
{
    if (m_free == m_blockEnd) {
        // The size follows the entry count, so points added one by one to an empty array get
        // blocks of 2, 4, 6 and 12.
        const std::ptrdiff_t size =
            GetSize() == 0 ? kFirstBlockSize : std::max<std::ptrdiff_t>(kSecondBlockSize, GetSize());
        m_blocks.push_back(std::make_unique<CVector2F[]>(static_cast<size_t>(size)));
        m_free = m_blocks.back().get();
        m_blockEnd = m_free + size;
    }
    // Only the coordinates: the point is stored as a plain CVector2F, whatever it was.
    m_free->x = point.x;
    m_free->y = point.y;
    return m_free++;
}

void CPointPtrArray::forget(CVector2F* point)
{
    // A point that lives in a block is not found here, and nothing is freed.
    auto handedOver = std::find_if(m_handedOver.begin(), m_handedOver.end(),
                                   [point](const auto& owned) { return owned.get() == point; });
    if (handedOver != m_handedOver.end())
        m_handedOver.erase(handedOver);
}

int CPointPtrArray::Add(std::unique_ptr<CVector2F> point)
{
    // Taken before the move below empties the pointer; a null gets an entry but no owner.
    m_points.push_back(point.get());
    if (point)
        m_handedOver.push_back(std::move(point));
    return GetSize() - 1;
}

int CPointPtrArray::Add(const CVector2F& point)
{
    // An array that already has capacity, from Reserve for instance, keeps it.
    if (m_points.capacity() == 0)
        m_points.reserve(kFirstEntries);
    m_points.push_back(store(point));
    return GetSize() - 1;
}

void CPointPtrArray::InsertAt(int index, std::unique_ptr<CVector2F> point)
{
    m_points.insert(m_points.begin() + index, point.get());
    if (point)
        m_handedOver.push_back(std::move(point));
}

void CPointPtrArray::RemoveAt(int index)
{
    // For a bad index at() throws before anything has changed.
    CVector2F* point = m_points.at(static_cast<size_t>(index));
    m_points.erase(m_points.begin() + index);
    if (point)
        forget(point);
}

std::vector<std::unique_ptr<CVector2F>> CPointPtrArray::ReleaseAll()
{
    std::vector<std::unique_ptr<CVector2F>> released;
    released.reserve(m_points.size());
    std::sort(m_handedOver.begin(), m_handedOver.end());
    for (CVector2F* point : m_points) {
        auto handedOver = std::lower_bound(m_handedOver.begin(), m_handedOver.end(), point,
                                           [](const auto& owned, CVector2F* p) { return owned.get() < p; });
        if (!point)
            released.push_back(nullptr);
        else if (handedOver != m_handedOver.end() && handedOver->get() == point)
            released.push_back(std::move(*handedOver));
        else
            released.push_back(std::make_unique<CVector2F>(*point));
    }
    // The blocks go only now, after their points have been copied out.
    DeleteAll();
    return released;
}

std::vector<CVector2F> CPointPtrArray::Values() const
{
    std::vector<CVector2F> values;
    values.reserve(m_points.size());
    for (const CVector2F* point : m_points)
        if (point)
            values.push_back(*point);
    return values;
}

void CPointPtrArray::DeleteAll()
{
    m_points.clear();
    m_blocks.clear();
    m_free = nullptr;
    m_blockEnd = nullptr;
    m_handedOver.clear();
}

void CPointPtrArray::CopyTo(CPointPtrArray& other) const
{
    // Room for all entries at once, so the copies need at most one new block.
    other.Reserve(other.GetSize() + GetSize());
    for (const CVector2F* point : m_points) {
        if (point)
            other.Add(*point);
        else
            other.Add(std::unique_ptr<CVector2F>());
    }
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
    // The array is rebuilt from these values, so null entries vanish, except with fewer than three
    // points, where it is left as it was.
    std::vector<CVector2F> p = Values();
    const size_t n = p.size();
    if (n < 3)
        return;
    const bool keeping = keepA != nullptr;
    auto isKept = [&](const CVector2F& v) { return keeping && (v == *keepA || v == *keepB); };

    std::vector<CVector2F> kept{p[0]};
    CVector2F k = p[0];
    CVector2F c = p[1];
    // k is the last corner, c the furthest point reached in a straight line from it. For (0, 0),
    // (5, 0), (10, 0), (10, 10), c moves on from (5, 0) to (10, 0), which is kept once (10, 10)
    // changes the direction.
    double direction = GetDirectionAngle(k, c);
    for (size_t i = 1; i < n; ++i) {
        double d = GetDirectionAngle(k, p[i]);
        if (d == direction && !isKept(c)) {
            c = p[i];
            continue;
        }
        bool append = true;
        // On the first turn c is p[1] itself. A protected p[1] is not appended yet, because it
        // stays the candidate and is appended on the next turn; doing both would store it twice.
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
        // The start lies inside a straight edge, so the last corner replaces it: an outline from
        // (5, 0) to (10, 0) that ends at (0, 0) then starts at (0, 0).
        kept.front() = kept.back();
        kept.pop_back();
    }

    DeleteAll();
    Reserve(static_cast<int>(kept.size()));
    for (const CVector2F& v : kept)
        Add(v);
}

bool CPointPtrArray::IsRectilinear() const
{
    std::vector<CVector2F> p = Values();
    // No points answers false, but a single point answers true, having no segment that could fail.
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
