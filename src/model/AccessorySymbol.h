#pragma once

#include "Colorref.h"

#include <cstdint>
#include <memory>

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
// The part's symbol cells, sized to the part and turned by the angle as a
// freshly reset display group would size and turn them, as the children of
// a compound; null when the part has neither a DXF symbol nor a cell-library
// entry. A draw style of 0 fills the closed shapes white. The cells of a DXF
// symbol are shared by every fitting or fixture of the same part, size,
// colour, style and angle: they must not change (CCellCompo::AddShared).
std::shared_ptr<CCellCompo> PlacedCatalogueSymbol(const CSceneItem* item, COLORREF colour, int symbolKind,
                                                  int drawStyle, const CVector2F& size, double angle);
// The DXF symbols are read once and kept (see AccessorySymbol.cpp); after the
// files of a library folder changed, they must be read again.
void ForgetReadSymbols();
// A selection handle at the point, in millimetres from the group's origin.
void AddHandle(CCellCompo& group, const CVector2F& point);

} // namespace AccessorySymbol
