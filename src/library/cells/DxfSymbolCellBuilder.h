#pragma once

#include "CDxfSymbolGroup.h"

#include <vector>

class CCellCompo;
class CDxfSymbolReader;

// Turns the groups a DXF part symbol was read into into display cells: each
// layer group becomes a compound cell of line, polygon and arc cells.
namespace DxfSymbolCellBuilder {

// Adds one compound cell per group to the target, in the given order.
void AddGroups(const std::vector<CDxfSymbolGroup>& groups, CCellCompo& target);

// The reader's copy operation onto a composite cell: the groups of layers 1,
// 4, 7 and 8 first, then the others.
void CopyTo(CDxfSymbolReader& reader, CCellCompo& target);

} // namespace DxfSymbolCellBuilder
