/*
 * Checks the extent that CPlotSrvrItem reports for a drawing, and that drawing through it leaves
 * the view's state as it was. ExtentOfBox is tested as plain arithmetic on two corners,
 * OnGetExtent on a bench drawing before and after a room is added, and OnDraw against a recording
 * device context.
 */
#include "CPlotSrvrItem.h"
#include "CRecordingDC.h"
#include "EditBench.h"

#include <gtest/gtest.h>

TEST(ServerItemTest, TheSizeIsTenThousandAlongOneSideAndTheRatioAlongTheOther)
{
    // For 3000 × 2000 the height is 2000 / 3000 of 10000, 6666.67, which becomes 6667. A box three
    // times as high still gets 10000 as its width; at ten times as high the height gets it
    // instead. A zero width gives the square size.
    const struct {
        const char* name;
        CVector2F low, high;
        CSize size;
    } cases[] = {
        {"ten times wider", {0, 0}, {10000, 1000}, {10000, 1000}},
        {"ten times higher", {0, 0}, {1000, 10000}, {1000, 10000}},
        {"rounded up", {0, 0}, {3000, 2000}, {10000, 6667}},
        {"three times higher still fits", {0, 0}, {1000, 3000}, {10000, 30000}},
        {"corners swapped", {5000, 5000}, {0, 0}, {10000, 10000}},
        {"no width", {0, 0}, {0, 3000}, {10000, 10000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPlotSrvrItem::ExtentOfBox(c.low, c.high), c.size) << c.name;
}

TEST(ServerItemTest, AnEmptyDrawingIsSquareAndARoomGivesItsProportions)
{
    EditBench bench;
    CPlotSrvrItem item(&bench.view);
    EXPECT_EQ(item.OnGetExtent(), (CSize{10000, 10000}));
    EXPECT_EQ(CPlotSrvrItem(nullptr).OnGetExtent(), (CSize{10000, 10000}));
    bench.AddRoom("洋室", 0, 0, 3640, 2730);
    // The room alone would give 2730 / 3640 of 10000, 7500; a margin around it moves that nearer
    // to square.
    const CSize size = item.OnGetExtent();
    EXPECT_EQ(size.cx, 10000);
    EXPECT_GT(size.cy, 7000) << "about as high as the room with its margin";
    EXPECT_LT(size.cy, 10000);
}

TEST(ServerItemTest, DrawingLeavesTheGuidesAndTheViewAsTheyWere)
{
    EditBench bench;
    bench.AddRoom("洋室", 0, 0, 3640, 2730);
    CGuideData& guides = bench.plan.m_GuideData;
    guides.Display.fill(CGuideData::kShown);
    // One entry differs from the rest, so putting a single value back into all of them would fail
    // the comparison.
    guides.Display[3] = CGuideData::kHidden;
    const auto shownBefore = guides.Display;
    const CViewTransform before = bench.view.transform;

    CRecordingDC dc(false, 400, 300);
    ASSERT_TRUE(CPlotSrvrItem(&bench.view).OnDraw(&dc, {400, 300}));
    EXPECT_FALSE(dc.Calls().empty()) << "the room was drawn";
    EXPECT_EQ(guides.Display, shownBefore);
    EXPECT_EQ(bench.view.transform.Scale, before.Scale);
    EXPECT_EQ(bench.view.transform.OutputFlag, before.OutputFlag);
    EXPECT_EQ(bench.view.transform.SnapSwitch, before.SnapSwitch);
    EXPECT_FALSE(CPlotSrvrItem(nullptr).OnDraw(&dc, {400, 300}));
}
