#pragma once

#include "CVector2F.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

class CArchiBase;
class CDC;
class CViewTransform;

// What each element's drawing covers on the plan, kept between paints so that
// a view showing part of a large plan draws only the elements it shows. An
// element's extent is found by drawing it once on a device that only measures
// (in every draw pass), and is found again when its display cells change, when
// the view's mode changes, or when the view zooms out far enough that marks
// of a fixed pixel size could reach past it.
class CDrawnExtentCache {
public:
    // The element's way of being drawn: a house draws some elements in more than one way.
    using DrawCall = std::function<void(CDC&)>;

    // Whether the drawing the call makes could touch the view's drawn window;
    // true when the view has none. The call is made on a measuring device
    // when the extent is not known.
    bool MeetsWindow(CArchiBase& element, int way, CDC& dc, const CViewTransform& view, const DrawCall& draw);
    void Clear() { m_entries.clear(); }

private:
    struct Key {
        const CArchiBase* element;
        int way;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::uint64_t cellStamp = 0;
        int mode = 0;
        double scale = 0.0;
        // False for a drawing that touches nothing: it is never left out.
        bool measured = false;
        CVector2F minimum;
        CVector2F maximum;
    };

    static bool isCurrent(const Entry& entry, std::uint64_t stamp, const CViewTransform& view);
    static Entry measure(std::uint64_t stamp, CDC& dc, const CViewTransform& view, const DrawCall& draw);

    std::unordered_map<Key, Entry, KeyHash> m_entries;
};
