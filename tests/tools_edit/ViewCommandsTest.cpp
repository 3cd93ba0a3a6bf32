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
    // Moves the room's name label with the room-name tool, in a view of 1 px/mm.
    void MoveRoomLabel(CRoomEx* room, CVector2F target)
    {
        const CViewTransform zoomed = view.transform;
        view.transform.Scale = 1.0;
        view.transform.Origin = CVector2F(0, 0);
        view.snapToGrid = false;
        Selection().Add(room, 0);
        Start(33103);
        Click(0, 0);
        Click(target.x, target.y);
        view.transform = zoomed;
    }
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

// A 3640 × 2730 room whose name label "洋室" stands where the case puts it.
// Texts are measured at 0.1 px/mm, whatever the view's scale: the label's
// four bytes, each 200 mm wide and 360 mm high, measure 80 × 36 px; its box,
// two pixels larger and one more on the left and top, runs from 42 px left to
// 40 px right of its anchor, that is -420 to +400 mm across, and from about
// +220 to -180 mm up. The fit adds one grid step (910 mm) around the room and the label and
// keeps the 800 × 600 px window's proportions.
TEST(ViewCommands, WholeDrawingFitsTheExtentsAndLeavesAnEmptyPlanAlone)
{
    {
        ZoomBench bench;
        bench.Start(33002);
        EXPECT_EQ(bench.view.transform.Scale, 0.05) << "nothing drawn: the view stays";
        EXPECT_EQ(bench.view.layouts, 0);
    }
    struct Case {
        const char* label;
        CVector2F target; // where the room-name tool drops the label
        CVector2F minimum;
        CVector2F maximum;
        double scale;
    };
    const Case cases[] = {
        {"inside", {1820, 1365}, {-910, -910}, {4550, 3640}, 600.0 / 4550.0},
        {"right of the room", {7280, 1365}, {-910, -910}, {7280 + 400 + 910, 3640}, 800.0 / 9500.0},
        {"left of the room", {-1820, 1365}, {-1820 - 420 - 910, -910}, {4550, 3640}, 800.0 / 7700.0},
        {"below the room", {1820, -5460}, {-910, -5460 - 180 - 910}, {4550, 3640}, 600.0 / 10190.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZoomBench bench;
        CRoomEx* room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
        room->SetName("洋室"); // the room tool names a room as its type shows
        room->BuildShape();
        bench.MoveRoomLabel(room, c.target);

        CVector2F minimum, maximum;
        ASSERT_TRUE(GetDrawingExtents(&bench.view, minimum, maximum, false));
        bench.Start(33002);
        EXPECT_NEAR(minimum.x, c.minimum.x, 1e-6);
        EXPECT_NEAR(minimum.y, c.minimum.y, 1e-6);
        EXPECT_NEAR(maximum.x, c.maximum.x, 1e-6);
        EXPECT_NEAR(maximum.y, c.maximum.y, 1e-6);
        EXPECT_NEAR(bench.view.transform.Scale, c.scale, 1e-9);
        ASSERT_FALSE(bench.view.fittedPoints.empty());
        EXPECT_NEAR(bench.view.fittedPoints.back().x, (c.minimum.x + c.maximum.x) / 2.0, 1e-6);
        EXPECT_NEAR(bench.view.fittedPoints.back().y, (c.minimum.y + c.maximum.y) / 2.0, 1e-6);
        EXPECT_EQ(bench.view.layouts, 1);
        // The label's box is on the screen.
        for (CVector2F corner : {c.target + CVector2F(-440, -180), c.target + CVector2F(400, 220)}) {
            CVector2F client = bench.view.ClientPointOf(corner);
            EXPECT_TRUE(client.x >= 0 && client.x <= 800 && client.y >= 0 && client.y <= 600)
                << corner.x << "," << corner.y << " shows at " << client.x << "," << client.y;
        }
    }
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
