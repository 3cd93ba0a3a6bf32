#pragma once

#include "CRoomFixturePlacer.h"

#include <map>
#include <memory>
#include <tuple>

class CCellCompo;

// The symbols of the marks a room tool's rubber band shows, read once per
// part and size and copied for every drawing of the band.
class CMarkSymbolCache {
public:
    CMarkSymbolCache();
    ~CMarkSymbolCache();

    // An XOR copy of the mark's symbol, turned by its angle about its position.
    std::unique_ptr<CCellCompo> MakeMark(const CRoomFixturePlacer::Mark& mark);

private:
    const CCellCompo* symbolOf(const CRoomFixturePlacer::Mark& mark);

    std::map<std::tuple<int, double, double>, std::unique_ptr<CCellCompo>> m_symbols;
};
