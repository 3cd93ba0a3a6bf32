// The DXF plan symbol of a part, found beside the parts index, read as the
// fixture drawing reads it (both fill modes), and made into display cells.
#include "CCellCompo.h"
#include "CDxfSymbolReader.h"
#include "CLibrary.h"
#include "Cp932.h"
#include "DxfSymbolCellBuilder.h"
#include "FuzzEnvironment.h"

#include <fstream>

namespace {

// One part of 1000 × 500 mm whose symbol is "part.dxf".
const CLibrary& library()
{
    static CLibrary library;
    static const bool opened = [] {
        const auto index = FuzzEnvironment::Get().Scratch("library/scene/scene.idx");
        std::filesystem::create_directories(index.parent_path());
        std::ofstream(index, std::ios::binary) << Cp932::FromUtf8("1,part,部品,2,0,1000,500,800,11\n");
        return library.Open(index.parent_path().parent_path().string());
    }();
    if (!opened)
        __builtin_trap();
    return library;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CLibrary& parts = library();
    FuzzEnvironment::Get().WriteInput("library/scene/part.dxf", data, size);
    for (int fillMode : {0, 1}) {
        CDxfSymbolReader reader;
        if (reader.FindFile(parts.GetItem(1)) != 1)
            __builtin_trap();
        reader.Load(fillMode);
        CCellCompo cells;
        DxfSymbolCellBuilder::CopyTo(reader, cells);
    }
    return 0;
}
