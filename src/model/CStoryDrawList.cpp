/*
 * Stores a list with its key and largest measured scale, against which a later paint is checked.
 */
#include "CStoryDrawList.h"

#include "CDrawnExtentCache.h"

#include <algorithm>

bool CStoryDrawList::IsCurrent(const Key& key, double viewScale) const
{
    return m_kept && key == m_key && CDrawnExtentCache::HoldsAtScale(m_largestScale, viewScale);
}

void CStoryDrawList::Keep(Key key, std::vector<Entry> entries)
{
    m_key = std::move(key);
    m_entries = std::move(entries);
    // Stays 0.0 when no entry is measured, as with an empty list.
    m_largestScale = 0.0;
    for (const Entry& entry : m_entries)
        if (entry.extent.measured)
            m_largestScale = std::max(m_largestScale, entry.extent.scale);
    m_kept = true;
}
