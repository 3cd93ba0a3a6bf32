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
// into cells once for its part size, colour and draw style. Parts without a
// DXF file are remembered too. The cells sized and turned for an accessory
// are kept as well and shared by every accessory placed alike, so a large
// plan neither copies nor allocates them again.
struct SymbolKey {
    std::string srdPath;
    double width;
    double depth;
    std::int32_t symbolNumber;
    COLORREF colour;
    int drawStyle;
    auto operator<=>(const SymbolKey&) const = default;
};

struct PlacedKey {
    SymbolKey symbol;
    double placedWidth;
    double placedDepth;
    double angle;
    auto operator<=>(const PlacedKey&) const = default;
};

// The symbol's cells as the children of a group; null for a part without a DXF symbol.
using SymbolCache = std::map<SymbolKey, std::unique_ptr<CCellCompo>>;
using PlacedCache = std::map<PlacedKey, std::shared_ptr<CCellCompo>>;

SymbolCache& symbolCache()
{
    static SymbolCache cache;
    return cache;
}

PlacedCache& placedCache()
{
    static PlacedCache cache;
    return cache;
}

// A plan holds few distinct parts; the bound only guards against a library
// that changes its folders again and again, or a plan of many odd angles.
// Forgetting a placed symbol frees nothing that an accessory still shows.
constexpr size_t kMaximumCachedSymbols = 4096;

template <typename Cache> void makeRoomIn(Cache& cache)
{
    if (cache.size() >= kMaximumCachedSymbols)
        cache.clear();
}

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

const CCellCompo* readSymbol(const SymbolKey& key, const CSceneItem* item, int symbolKind)
{
    SymbolCache& cache = symbolCache();
    auto found = cache.find(key);
    if (found == cache.end()) {
        makeRoomIn(cache);
        found = cache.emplace(key, readDxfSymbol(item, key.colour, symbolKind, key.drawStyle)).first;
    }
    return found->second.get();
}

// The children of the symbol sized and turned as a reset display group
// sizes and turns them.
std::shared_ptr<CCellCompo> placedCopy(const CCellCompo& symbol, const CVector2F& size, double angle)
{
    auto placed = std::make_shared<CCellCompo>();
    placed->AddCopies(symbol);
    placed->SetSize(size, 1);
    placed->SetRotation(angle);
    return placed;
}

std::shared_ptr<CCellCompo> placedDxfSymbol(const CSceneItem* item, COLORREF colour, int symbolKind,
                                            int drawStyle, const CVector2F& size, double angle)
{
    if (!item)
        return nullptr;
    const SymbolKey key{item->GetSrdPath(),      item->GetWidth(), item->GetDepth(),
                        item->GetSymbolNumber(), colour,           drawStyle};
    PlacedCache& cache = placedCache();
    const PlacedKey placedKey{key, size.x, size.y, angle};
    if (auto found = cache.find(placedKey); found != cache.end())
        return found->second;
    const CCellCompo* symbol = readSymbol(key, item, symbolKind);
    if (!symbol)
        return nullptr;
    makeRoomIn(cache);
    return cache.emplace(placedKey, placedCopy(*symbol, size, angle)).first->second;
}

// The cell library's entries are copied for each accessory, as they are few.
std::shared_ptr<CCellCompo> placedLibraryCells(int symbolNumber, const CVector2F& size, double angle)
{
    const CCellLib* cells = ModelServices::Get().GetCellLib();
    if (!cells || cells->GetSize() == 0)
        return nullptr;
    // An entry without cells would leave the part invisible.
    const CCellCompoEx* symbol = cells->GetAt(symbolNumber);
    if (!symbol || symbol->GetChildCount() == 0)
        return nullptr;
    return placedCopy(*symbol, size, angle);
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

std::shared_ptr<CCellCompo> PlacedCatalogueSymbol(const CSceneItem* item, COLORREF colour, int symbolKind,
                                                  int drawStyle, const CVector2F& size, double angle)
{
    if (std::shared_ptr<CCellCompo> symbol =
            placedDxfSymbol(item, colour, symbolKind, drawStyle, size, angle))
        return symbol;
    return placedLibraryCells(SymbolNumberOf(item), size, angle);
}

void ForgetReadSymbols()
{
    symbolCache().clear();
    placedCache().clear();
}

void AddHandle(CCellCompo& group, const CVector2F& point)
{
    if (!group.KeepsSelectionHandles())
        return;
    auto handle = std::make_unique<CCellPolySelect>();
    handle->Points.Reserve(1);
    handle->Points.Add(point);
    group.AddChild(std::move(handle));
}

} // namespace AccessorySymbol
