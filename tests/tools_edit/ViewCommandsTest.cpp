#include "CDrawText.h"
#include "CHouse.h"
#include "CRoomEx.h"
#include "CStoryEx.h"
#include "CWallEx.h"
#include "DrawingExtents.h"
#include "EditBench.h"
#include "ViewZoom.h"

#include <gtest/gtest.h>

namespace {

// A view of 800 × 600 pixels at 0.05 px/mm over the 15 × 12 m canvas.
struct ZoomBench : EditBench {
    ZoomBench()
    {
        view.transform.Scale = 0.05;
        view.transform.Origin = CVector2F(0, 12000);
        view.scrollExtent = {800, 600};
        view.transform.SnapSwitch = 0;
    }
    void SendDevice(unsigned message, int x, int y) { manager.Dispatch(&view, message, 0, CPoint{x, y}); }
};

} // namespace

TEST(ViewCommands, ZoomInAndOutAboutAPoint)
{
    struct Case {
        int command;
        double factor;
    } cases[] = {{32788, 1.414}, {32789, 0.7072135785007072}};
    for (const Case& c : cases) {
        ZoomBench bench;
        bench.view.scrollExtent = {4000, 4000}; // the canvas stays larger than the window
        bench.Start(c.command);
        bench.SendDevice(ToolEvent::LeftDown, 400, 300);
        if (c.command == 32788)
            bench.SendDevice(ToolEvent::LeftUp, 400, 300);
        EXPECT_NEAR(bench.view.transform.Scale, 0.05 * c.factor, 1e-9) << c.command;
        EXPECT_EQ(bench.manager.GetCurrentProc(), nullptr);
        ASSERT_FALSE(bench.view.fittedPoints.empty());
        EXPECT_EQ(bench.view.fittedPoints.back(), CVector2F(8000, 6000)) << "centred on the clicked point";
    }
}

TEST(ViewCommands, ZoomInOnALongEnoughDragFitsTheRectangle)
{
    ZoomBench bench;
    bench.Start(32788);
    bench.SendDevice(ToolEvent::LeftDown, 100, 100); // (2000, 10000)
    bench.SendDevice(ToolEvent::MouseMove, 300, 200);
    bench.SendDevice(ToolEvent::LeftUp, 300, 200); // (6000, 8000)
    // 4000 mm wide in an 800 px window; the height follows the window's proportions.
    EXPECT_NEAR(bench.view.transform.Scale, 0.2, 1e-9);
}

TEST(ViewCommands, DrawingExtentsWidenByTheGridPitch)
{
    EditBench bench;
    CVector2F minimum, maximum;
    EXPECT_FALSE(GetDrawingExtents(&bench.view, minimum, maximum, false)) << "nothing drawn";

    CWallEx* wall = bench.AddWall({910, 910}, {2730, 910});
    CVector2F low, high;
    wall->GetExtents(low, high);
    ASSERT_TRUE(GetDrawingExtents(&bench.view, minimum, maximum, false));
    EXPECT_EQ(minimum, low - CVector2F(910, 910));
    EXPECT_EQ(maximum, high + CVector2F(910, 910));
    ASSERT_TRUE(GetDrawingExtents(&bench.view, minimum, maximum, true));
    EXPECT_EQ(minimum, low - CVector2F(455, 455));

    // Erased elements and elements of other stories never widen the box.
    CWallEx* gone = bench.AddWall({0, 0}, {9100, 0});
    gone->SetErased(true);
    CWallEx* upstairs = bench.AddWall({0, 0}, {0, 9100});
    upstairs->SetStory(bench.plan.GetHouse().GetStoryList()->FindByNumber(2));
    ASSERT_TRUE(GetDrawingExtents(&bench.view, minimum, maximum, false));
    EXPECT_EQ(minimum, low - CVector2F(910, 910));
}

TEST(ViewCommands, WholeDrawingFitsTheExtentsAndLeavesAnEmptyPlanAlone)
{
    ZoomBench bench;
    bench.Start(33002);
    EXPECT_EQ(bench.view.transform.Scale, 0.05) << "nothing drawn: the view stays";

    bench.AddRoom("洋室", 0, 0, 3640, 2730);
    bench.Start(33002);
    CVector2F minimum, maximum;
    ASSERT_TRUE(GetDrawingExtents(&bench.view, minimum, maximum, false));
    double expected = std::min(800 / (maximum.x - minimum.x), 600 / (maximum.y - minimum.y));
    EXPECT_NEAR(bench.view.transform.Scale, expected, 1e-9);
    EXPECT_EQ(bench.view.layouts, 1);
}

TEST(ViewCommands, StandardSizeLooksAtTheStandardWindowAboveTheCanvas)
{
    ZoomBench bench;
    bench.Start(33001);
    // The canvas fitted (0.05 px/mm), then zoomed by 15000 / 18000 for a canvas wider than deep.
    EXPECT_NEAR(bench.view.transform.Scale, 0.05 * 15000.0 / 18000.0, 1e-12);
    CVector2F centre;
    bench.view.transform.DeviceToWorld(CVector2F(400, 300), centre);
    EXPECT_NEAR(centre.x, 9000.0, 1e-6);
    EXPECT_NEAR(centre.y, 12000.0 + 7000.0, 1e-6);
    EXPECT_EQ(bench.view.transform.GetScrollPosition(), (CPoint{0, 0}));
}
