/*
 * Draws a coloured drawing sheet into a recording device context and compares the recorded fills
 * and frames with the expected rectangles and colours. Sheet() supplies the cell, SheetView() the
 * view that places it in an 800 x 600 client, and Fills() turns the recorded calls of one name
 * into plain number lists. The printing, monochrome and embedded cases each get a recorder of
 * their own, so their calls stay apart.
 */
#include "CCellColor.h"

#include "CRecordingDC.h"
#include "CellTestSupport.h"

#include <gtest/gtest.h>

using CCellColorTest = CellTest;

namespace {

// A sheet of 100 x 50 mm whose device rectangle is (10, 10)-(110, 60).
CCellColor Sheet()
{
    CCellColor sheet;
    sheet.SetSize({100, 50}, 0);
    sheet.SetColor({0x00FF00, 0x404040, 0xEEEEEE});
    return sheet;
}

CViewTransform SheetView(int monochrome = 0)
{
    // The view puts model point (-10, 60) at the client's top left with y pointing up, so the
    // sheet from (0, 0) to (100, 50) lands at x 10 to 110 and y 60 - 50 = 10 to 60.
    CViewTransform view = PixelView(60);
    view.ColourSwitch = monochrome;
    view.SetOrigin({-10, 60});
    view.SetExtent({800, 600});
    return view;
}

std::vector<std::vector<long long>> Fills(const CRecordingDC& dc, const std::string& name)
{
    std::vector<std::vector<long long>> fills;
    for (const CRecordedCall& call : dc.CallsNamed(name))
        fills.push_back(call.args);
    return fills;
}

} // namespace

// The sheet ends at its frame, as on paper: no shadow darkens the
// background along its right and bottom edges.
TEST_F(CCellColorTest, PaintsTheClientTheSheetAndItsFrame)
{
    CCellColor sheet = Sheet();
    CRecordingDC dc;
    sheet.Draw(dc, SheetView(), {500, 500}, 0); // the offset plays no part
    // The client has to be filled before the sheet, or its colour would cover the sheet; comparing
    // the whole list checks that order too.
    const std::vector<std::vector<long long>> expected{{0, 0, 800, 600, 0x404040},
                                                       {10, 10, 110, 60, 0xEEEEEE}};
    EXPECT_EQ(Fills(dc, "FillSolidRect"), expected);
    EXPECT_EQ(Fills(dc, "FrameRect"),
              (std::vector<std::vector<long long>>{{10, 10, 110, 60, BS_SOLID, 0xFFFFFF, 0}}));
}

TEST_F(CCellColorTest, PrintingMonochromeAndEmbeddedDrawingsLeaveOutTheSheet)
{
    CCellColor sheet = Sheet();
    CRecordingDC printer;
    CViewTransform printing = SheetView();
    printing.Printing = 1;
    sheet.Draw(printer, printing, {0, 0}, 0);
    EXPECT_TRUE(printer.Calls().empty());

    const std::vector<std::vector<long long>> whiteClient{{0, 0, 800, 600, 0xFFFFFF}};
    CRecordingDC monochrome;
    sheet.Draw(monochrome, SheetView(1), {0, 0}, 0);
    EXPECT_EQ(Fills(monochrome, "FillSolidRect"), whiteClient);
    EXPECT_TRUE(monochrome.CallsNamed("FrameRect").empty());

    CRecordingDC embedded;
    CViewTransform embedding = SheetView();
    embedding.EmbedDrawing = 1;
    sheet.Draw(embedded, embedding, {0, 0}, 0);
    EXPECT_EQ(Fills(embedded, "FillSolidRect"), whiteClient);
    EXPECT_TRUE(embedded.CallsNamed("FrameRect").empty());
}

TEST_F(CCellColorTest, ACopiedSheetKeepsItsColours)
{
    CCellColor sheet = Sheet();
    std::unique_ptr<CCell> clone = sheet.Clone();
    auto* copy = dynamic_cast<CCellColor*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetColor().Background, 0x404040u);
    EXPECT_EQ(copy->GetColor().Drawing, 0xEEEEEEu);
    EXPECT_EQ(copy->GetSize(), CVector2F(100.0, 50.0));
}

TEST_F(CCellColorTest, ASheetBeyondAnyDeviceIsHeldWithinReachSoItsFrameCannotOverflow)
{
    CCellColor sheet;
    sheet.SetSize({1e300, -1e300}, 0); // a damaged drawing's sheet size
    CRecordingDC dc;
    sheet.Draw(dc, SheetView(), {0, 0}, 0);
    const auto fills = Fills(dc, "FillSolidRect");
    // Without both fills the loop below would prove little. The bound of 2^28 leaves room in 32
    // bits: even a width of 2^29 between opposite corners still fits an int.
    ASSERT_EQ(fills.size(), 2u);
    for (const auto& fill : fills)
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_LE(std::abs(fill[corner]), (1LL << 28) + 5);
}
