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

namespace AccessorySymbol {

namespace {

bool AddDxfSymbol(CCellCompo& group, const CSceneItem* item, COLORREF colour, int symbolKind, int drawStyle)
{
    CDxfSymbolReader reader;
    reader.SetColour(colour);
    reader.SetSymbolKind(symbolKind);
    reader.SetElementFlag(drawStyle);
    if (reader.FindFile(item) != 1)
        return false;
    reader.Load(drawStyle == 0 ? 1 : 0);
    DxfSymbolCellBuilder::CopyTo(reader, group);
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

void AddHandle(CCellCompo& group, const CVector2F& point)
{
    auto handle = std::make_unique<CCellPolySelect>();
    handle->Points.Add(point);
    group.AddChild(std::move(handle));
}

} // namespace AccessorySymbol
