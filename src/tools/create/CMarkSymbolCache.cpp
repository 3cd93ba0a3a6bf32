/*
 * Supplies the rubber band with ready drawings of room fixtures. symbolOf builds a drawing once
 * per code, width and depth and keeps it unturned at the origin; MakeMark copies it and gives the
 * copy the mark's angle and place.
 */
#include "CMarkSymbolCache.h"

#include "CCell.h"
#include "CCellCompo.h"
#include "CFixtureEx.h"
#include "FeedbackCells.h"

CMarkSymbolCache::CMarkSymbolCache() = default;
// Defined here because destroying the map's unique_ptrs needs the full CCellCompo, which the
// header only declares.
CMarkSymbolCache::~CMarkSymbolCache() = default;

const CCellCompo* CMarkSymbolCache::symbolOf(const CRoomFixturePlacer::Mark& mark)
{
    auto key = std::make_tuple(mark.code, mark.width, mark.depth);
    auto found = m_symbols.find(key);
    if (found != m_symbols.end())
        return found->second.get();
    // The fixture's own drawing, unturned at the origin.
    CFixtureEx fixture;
    fixture.m_nPartCode = mark.code;
    fixture.m_dWidth = mark.width;
    fixture.m_dDepth = mark.depth;
    const CVector2F origin(0.0, 0.0);
    fixture.SetSinglePoint(&origin);
    CCellCompo* drawing = fixture.BuildShape();
    std::unique_ptr<CCellCompo> symbol;
    if (drawing) {
        // Cloned because the temporary fixture ends with this call. If the clone is no group, its
        // own pointer frees it and the symbol stays null.
        std::unique_ptr<CCell> copy = drawing->Clone();
        if (auto* group = dynamic_cast<CCellCompo*>(copy.get())) {
            copy.release();
            symbol.reset(group);
        }
    }
    // A null result is stored too, so a part without a drawing is not built again at every mouse
    // move.
    return (m_symbols[key] = std::move(symbol)).get();
}

std::unique_ptr<CCellCompo> CMarkSymbolCache::MakeMark(const CRoomFixturePlacer::Mark& mark)
{
    const CCellCompo* symbol = symbolOf(mark);
    if (!symbol)
        return nullptr;
    std::unique_ptr<CCellCompo> placed = MakeXorCopy(*symbol);
    if (!placed)
        return nullptr;
    placed->SetRotation(mark.angle);
    // Inside the band the group's origin turns with the group.
    placed->SetOrigin(RotateDegrees(mark.position, -mark.angle));
    return placed;
}
