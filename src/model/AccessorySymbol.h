#pragma once

#include "Colorref.h"

#include <cstdint>

class CCellCompo;
class CSceneItem;
class CVector2F;

// The plan symbol of a catalogue part, shared by fittings and fixtures: the
// part's DXF symbol when it has one, else its entry of the cell library.
namespace AccessorySymbol {

// The kinds of symbol the DXF reader is told it reads.
constexpr int kFittingSymbol = 1;
constexpr int kFixtureSymbol = 2;

// The part of the application's parts library with that code; null when
// there is no library or no such part.
const CSceneItem* FindItem(std::int32_t partCode);
// The part's cell-library entry number; 0 without a part.
int SymbolNumberOf(const CSceneItem* item);
// Adds the part's symbol cells to the group; false, adding nothing, when the
// part has neither a DXF symbol nor a cell-library entry. A draw style of 0
// fills the closed shapes white.
bool AddCatalogueSymbol(CCellCompo& group, const CSceneItem* item, COLORREF colour, int symbolKind,
                        int drawStyle);
// The DXF symbols are read once and kept (see AccessorySymbol.cpp); after the
// files of a library folder changed, they must be read again.
void ForgetReadSymbols();
// A selection handle at the point, in millimetres from the group's origin.
void AddHandle(CCellCompo& group, const CVector2F& point);

} // namespace AccessorySymbol
