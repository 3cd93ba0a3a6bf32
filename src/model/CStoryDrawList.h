#pragma once

#include "CDrawnExtent.h"

#include <cstdint>
#include <utility>
#include <vector>

class CArchiBase;
class CStoryData;

// The elements a drawing of one story may show, each with what its drawing
// covers, kept between paints while nothing they depend on has changed, so
// that a view on part of a large plan picks its elements from one compact
// list instead of visiting every element of the story.
class CStoryDrawList {
public:
    struct Entry {
        CArchiBase* element = nullptr;
        int type = 0;
        // Where the element draws; not measured for one that always draws.
        CDrawnExtent extent;
    };
    // What the list was made under: the shown story and mode, the house's
    // measuring generation, its elements' membership of stories and types,
    // the last change of any cell, and every story's number.
    struct Key {
        const CStoryData* story = nullptr;
        int mode = 0;
        std::uint64_t houseGeneration = 0;
        std::uint64_t membership = 0;
        std::uint64_t cellStamp = 0;
        std::vector<std::pair<const CStoryData*, int>> storyNumbers;
        bool operator==(const Key& other) const = default;
    };

    // Whether the list holds for the key at the view's scale: zoomed out far
    // enough, some extent needs measuring again.
    bool IsCurrent(const Key& key, double viewScale) const;
    void Keep(Key key, std::vector<Entry> entries);
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    bool m_kept = false;
    Key m_key;
    std::vector<Entry> m_entries;
    // The largest scale an entry was measured at: it bounds how far out the list holds.
    double m_largestScale = 0.0;
};
