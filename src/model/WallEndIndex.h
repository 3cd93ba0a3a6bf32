#pragma once

#include "CVector2F.h"

#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <vector>

class CArchiBase;
class CStoryData;
class CWallEx;

// The alive walls of houses by their two ends, while a drawing is read: a
// wall read is erased when it doubles an earlier one, and comparing each
// wall with every wall read before it made reading a large drawing take
// quadratic time. Ends count as the same within kSameEnd mm, as the plain
// comparison has it.
//
// One index is active while the outermost child list is read (ReadingScope);
// outside that the walls compare with every wall of the house.
class WallEndIndex {
public:
    // Wall ends nearer than this (mm) are the same end; shorter walls are no walls.
    static constexpr double kSameEnd = 10.0;

    // Installs an index for the scope unless one is active already.
    class ReadingScope {
    public:
        ReadingScope();
        ~ReadingScope();
        ReadingScope(const ReadingScope&) = delete;
        ReadingScope& operator=(const ReadingScope&) = delete;

    private:
        WallEndIndex* m_installed = nullptr;
    };

    // The active index; null while no drawing is being read.
    static WallEndIndex* Active();

    // Whether walls with these ends are one wall to a reader: each end of the
    // one near an end of the other, in either order.
    static bool SameEnds(const CVector2F& start, const CVector2F& end, const CVector2F& otherStart,
                         const CVector2F& otherEnd);

    // Whether another alive wall of the house on the wall's story has the same
    // two ends (in either direction); the house's walls are indexed on its
    // first question. An alive wall without a duplicate joins the index.
    // Answers nothing for ends too far out to index (false in `indexed`).
    bool HasDuplicate(CArchiBase& house, CWallEx& wall, const CVector2F& start, const CVector2F& end,
                      bool& indexed);

private:
    struct Entry {
        CWallEx* wall;
        CVector2F start;
        CVector2F end;
    };
    using Key = std::tuple<const CArchiBase*, const CStoryData*, std::int64_t, std::int64_t>;
    // Each wall asks for nine cells twice: a hashed lookup, not a tree walk.
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    static bool cellOf(const CVector2F& point, std::int64_t& x, std::int64_t& y);
    void indexHouse(CArchiBase& house);
    void add(const CArchiBase& house, CWallEx& wall, const CVector2F& start, const CVector2F& end);
    static bool near(const CVector2F& a, const CVector2F& b);
    // An entry other than the wall starting near `from` and ending near `to`.
    bool findFromTo(const CArchiBase& house, CWallEx& wall, const CVector2F& from, const CVector2F& to) const;

    std::vector<const CArchiBase*> m_indexedHouses;
    std::unordered_map<Key, std::vector<Entry>, KeyHash> m_byStart;
};
