/*
 * Checks that a symbol read from DXF becomes a tree of display cells: one CCellCompoEx for each
 * layer group, holding polygon, line and arc cells. The reader must have gone through FindFile and
 * Load first, because the builder copies the groups that Load left in it.
 */
#include "DxfSymbolCellBuilder.h"
#include "CCellArc.h"
#include "CCellCompoEx.h"
#include "CCellPoly.h"
#include "CCellPrim.h"
#include "CDxfSymbolReader.h"
#include "CLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// The shipped hinged door: the white opening, its leaf and its swing arc, as
// display cells in the order the fitting draws them.
TEST(DxfSymbolCellBuilder, BuildsTheCellsOfTheShippedDoor)
{
    CLibrary parts;
    ASSERT_TRUE(parts.Open((fs::path(KV_SHIPPED_DATA_DIR) / "datalib").string()));
    CDxfSymbolReader reader;
    reader.SetColour(0x123456);
    // A missing part 0x9500 also stops the test here, since FindFile returns 0 for null.
    ASSERT_EQ(reader.FindFile(parts.GetItem(0x9500)), 1);
    reader.Load(1);
    CCellCompo group;
    DxfSymbolCellBuilder::CopyTo(reader, group);

    ASSERT_EQ(group.GetChildCount(), 2); // layers 1 and 6
    // The cast gives null for a cell of another class, so each result is checked before it is
    // used.
    auto* opening = dynamic_cast<CCellCompoEx*>(group.GetChild(0));
    ASSERT_NE(opening, nullptr);
    ASSERT_EQ(opening->GetChildCount(), 1);
    auto* fill = dynamic_cast<CCellPoly*>(opening->GetChild(0));
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->Fill);
    EXPECT_EQ(fill->Brush.lbColor, 0xFFFFFFu);
    EXPECT_EQ(fill->Pen.lopnColor, 0x123456u);
    EXPECT_EQ(opening->GetTransformMode(), 0);

    auto* swing = dynamic_cast<CCellCompoEx*>(group.GetChild(1));
    ASSERT_NE(swing, nullptr);
    EXPECT_EQ(swing->GetTransformMode(), 1); // keeps its proportions
    int lines = 0, arcs = 0;
    for (int i = 0; i < swing->GetChildCount(); ++i) {
        lines += dynamic_cast<CCellPrim*>(swing->GetChild(i)) != nullptr;
        arcs += dynamic_cast<CCellArc*>(swing->GetChild(i)) != nullptr;
    }
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(arcs, 1);
}
