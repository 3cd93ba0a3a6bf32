#include "CCellCompoEx.h"
#include "CCellLib.h"
#include "CLibrary.h"
#include "CSceneItem.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// The cell library the program ships holds, at every symbol number of the
// shipped parts index, the plan symbol of that part: the drawing of a part
// whose DXF symbol is missing.
TEST(ShippedCellData, HoldsTheSymbolOfEveryPartAtItsSymbolNumber)
{
    const fs::path data(KV_SHIPPED_DATA_DIR);
    CCellLib cells;
    ASSERT_TRUE(cells.LoadFile((data / "celldata.cdt").string()));
    CLibrary parts;
    ASSERT_TRUE(parts.Open((data / "datalib").string()));
    ASSERT_FALSE(parts.GetTable().IsEmpty());
    EXPECT_EQ(cells.GetSize(), static_cast<int>(parts.GetTable().Items().size()) + 1);
    // Entry 0, drawn for a part the index does not know, is a plain square.
    ASSERT_GT(cells.GetSize(), 0);
    EXPECT_EQ(cells.GetAt(0)->GetChildCount(), 1);
    for (const auto& item : parts.GetTable().Items()) {
        SCOPED_TRACE(item->GetFileName());
        ASSERT_LT(item->GetSymbolNumber(), cells.GetSize());
        const CCellCompoEx* symbol = cells.GetAt(item->GetSymbolNumber());
        EXPECT_EQ(symbol->Number, item->GetSymbolNumber());
        EXPECT_EQ(symbol->About, item->GetFileName());
        EXPECT_GT(symbol->GetChildCount(), 0);
    }
}
