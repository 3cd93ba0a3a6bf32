#include "CCellArc.h"
#include "CCellCompoEx.h"
#include "CCellLib.h"
#include "CCellPoly.h"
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

TEST(ShippedCellData, DoorSymbolIsTheWhiteOpeningWithItsSwing)
{
    const fs::path data(KV_SHIPPED_DATA_DIR);
    CCellLib cells;
    ASSERT_TRUE(cells.LoadFile((data / "celldata.cdt").string()));
    CLibrary parts;
    ASSERT_TRUE(parts.Open((data / "datalib").string()));
    const CSceneItem* door = parts.GetItem(0x9500);
    ASSERT_NE(door, nullptr);
    ASSERT_LT(door->GetSymbolNumber(), cells.GetSize());
    const CCellCompoEx* symbol = cells.GetAt(door->GetSymbolNumber());
    ASSERT_GT(symbol->GetChildCount(), 1);
    // The opening comes first, filled white over the wall, across the whole unit box.
    auto* opening = dynamic_cast<const CCellPoly*>(symbol->GetChild(0));
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(opening->Close);
    EXPECT_TRUE(opening->Fill);
    ASSERT_EQ(opening->Points.GetSize(), 5);
    EXPECT_DOUBLE_EQ(opening->Points.GetAt(0)->x, -0.5);
    EXPECT_DOUBLE_EQ(opening->Points.GetAt(2)->y, 0.5);
    int arcs = 0;
    for (int i = 0; i < symbol->GetChildCount(); ++i)
        arcs += dynamic_cast<const CCellArc*>(symbol->GetChild(i)) != nullptr;
    EXPECT_EQ(arcs, 1);
}
