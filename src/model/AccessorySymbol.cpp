#include "AccessorySymbol.h"

#include "CCellCompo.h"
#include "CCellCompoEx.h"
#include "CCellLib.h"
#include "CCellPolySelect.h"
#include "CDxfSymbolReader.h"
#include "CLibrarySet.h"
#include "CSceneItem.h"
#include "DxfSymbolCellBuilder.h"
#include "ModelServices.h"

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace AccessorySymbol {

namespace {

// Finding a part's DXF file (a case-blind search of its folder) and reading it
// is by far the dearest part of building a fitting's or fixture's cells, and
// a plan holds the same few parts many times: each symbol is read and made
// into cells once for its part size, colour and draw style, and its cells are
// copied from then on. Parts without a DXF file are remembered too.
struct SymbolKey {
    std::string srdPath;
    double width;
    double depth;
    std::int32_t symbolNumber;
    COLORREF colour;
    int drawStyle;
    auto operator<=>(const SymbolKey&) const = default;
};

// The symbol's cells as the children of a group; null for a part without a DXF symbol.
using SymbolCache = std::map<SymbolKey, std::unique_ptr<CCellCompo>>;

SymbolCache& symbolCache()
{
    static SymbolCache cache;
    return cache;
}

// A plan holds few distinct parts; the bound only guards against a library
// that changes its folders again and again.
constexpr size_t kMaximumCachedSymbols = 4096;

std::unique_ptr<CCellCompo> readDxfSymbol(const CSceneItem* item, COLORREF colour, int symbolKind,
                                          int drawStyle)
{
    CDxfSymbolReader reader;
    reader.SetColour(colour);
    reader.SetSymbolKind(symbolKind);
    reader.SetElementFlag(drawStyle);
    if (reader.FindFile(item) != 1)
        return nullptr;
    reader.Load(drawStyle == 0 ? 1 : 0);
    auto cells = std::make_unique<CCellCompo>();
    DxfSymbolCellBuilder::CopyTo(reader, *cells);
    return cells;
}

bool AddDxfSymbol(CCellCompo& group, const CSceneItem* item, COLORREF colour, int symbolKind, int drawStyle)
{
    if (!item)
        return false;
    SymbolKey key{item->GetSrdPath(),      item->GetWidth(), item->GetDepth(),
                  item->GetSymbolNumber(), colour,           drawStyle};
    SymbolCache& cache = symbolCache();
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() >= kMaximumCachedSymbols)
            cache.clear();
        found = cache.emplace(std::move(key), readDxfSymbol(item, colour, symbolKind, drawStyle)).first;
    }
    if (!found->second)
        return false;
    group.AddCopies(*found->second);
    return true;
}

bool AddLibraryCells(CCellCompo& group, int symbolNumber)
{
    const CCellLib* cells = ModelServices::Get().GetCellLib();
    if (!cells || cells->GetSize() == 0)
        return false;
    // An entry without cells would leave the part invisible.
    const CCellCompoEx* symbol = cells->GetAt(symbolNumber);
    if (!symbol || symbol->GetChildCount() == 0)
        return false;
    group.AddCopies(*symbol);
    return true;
}

} // namespace

const CSceneItem* FindItem(std::int32_t partCode)
{
    const CLibrarySet* library = ModelServices::Get().GetLibrarySet();
    return library ? library->FindItem(partCode) : nullptr;
}

int SymbolNumberOf(const CSceneItem* item)
{
    return item ? item->GetSymbolNumber() : 0;
}

bool AddCatalogueSymbol(CCellCompo& group, const CSceneItem* item, COLORREF colour, int symbolKind,
                        int drawStyle)
{
    return AddDxfSymbol(group, item, colour, symbolKind, drawStyle) ||
           AddLibraryCells(group, SymbolNumberOf(item));
}

void ForgetReadSymbols()
{
    symbolCache().clear();
}

void AddHandle(CCellCompo& group, const CVector2F& point)
{
    auto handle = std::make_unique<CCellPolySelect>();
    handle->Points.Add(point);
    group.AddChild(std::move(handle));
}

} // namespace AccessorySymbol
