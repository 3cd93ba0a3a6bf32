#pragma once

#include "ArchiveEncoding.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "RecordTestSupport.h"

#include <string>
#include <vector>

// Where the points of a polygon cell land in the world, for an element's
// unturned display group whose child the cell is.
inline std::vector<CVector2F> WorldPoints(const CCellCompo& group, const CCellPoly& cell)
{
    std::vector<CVector2F> points;
    for (const CVector2F& u : cell.Points.Values())
        points.emplace_back(group.GetOrigin().x + cell.GetOrigin().x + u.x * cell.GetSize().x,
                            group.GetOrigin().y + cell.GetOrigin().y + u.y * cell.GetSize().y);
    return points;
}

// Stores the element, loads the bytes into a fresh one and answers both byte
// strings. Each store starts with no class counted, as a save of a drawing does.
template <class Element> std::pair<std::string, std::string> RoundTrip(Element& element)
{
    ClearClassTagSet();
    const std::string first = StoreRecord(element);
    Element loaded;
    EXPECT_EQ(LoadRecord(loaded, first), 0u);
    ClearClassTagSet();
    return {first, StoreRecord(loaded)};
}

// The record as an older format wrote it: without the four bytes just before
// the element's own closing "END".
inline std::string WithoutFieldBeforeOwnEnd(const std::string& bytes)
{
    const size_t end = bytes.find(Text("END"));
    return bytes.substr(0, end - 4) + bytes.substr(end);
}
