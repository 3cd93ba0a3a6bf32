#include "CHouse.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CPlotView.h"
#include "CStoryData.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "DrawingExtents.h"
#include "EditToolRegistry.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"
#include "ToolMessages.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int kZoomIn = 32788;
constexpr int kZoomOut = 32789;
constexpr int kWholeDrawing = 33002;

// What the window shows: its scale and the model point at its top-left corner.
struct Shown {
    double scale = 0.0;
    CVector2F topLeft;
};

Shown ShownIn(CPlotView& view)
{
    Shown shown;
    shown.scale = view.GetTransform().Scale;
    const CPoint scroll = view.GetScrollPosition();
    view.GetTransform().DeviceToWorld(CVector2F(scroll.x, scroll.y), shown.topLeft);
    return shown;
}

// The same view: the same scale, and the plan within half a pixel of where it was.
void ExpectSameView(const Shown& now, const Shown& before, const std::string& when)
{
    EXPECT_NEAR(now.scale, before.scale, 1e-9 * before.scale) << when;
    const double halfPixel = 0.5 / before.scale;
    EXPECT_NEAR(now.topLeft.x, before.topLeft.x, halfPixel) << when;
    EXPECT_NEAR(now.topLeft.y, before.topLeft.y, halfPixel) << when;
}

// Clicks with the zoom tool of the command at a model point.
void ZoomAt(CPlotDoc& drawing, CPlotView& view, int command, const CVector2F& at)
{
    drawing.SelectTool(&view, command);
    CPoint device;
    view.GetTransform().WorldToDevice(at, device);
    drawing.GetToolManager()->Dispatch(&view, ToolEvent::LeftDown, 0, device);
    drawing.GetToolManager()->Dispatch(&view, ToolEvent::LeftUp, 0, device);
}

void OpenView(CPlotView& view)
{
    view.resize(640, 480);
    view.show();
    view.OnInitialUpdate();
}

class ViewReturnTest : public testing::Test {
protected:
    ViewReturnTest()
    {
        RegisterEditTools();
        CPlotView::SetDrawingExtentsFunction([](IToolView& view, CVector2F& low, CVector2F& high) {
            return GetDrawingExtents(&view, low, high, false);
        });
    }
    ~ViewReturnTest() override { CPlotView::SetDrawingExtentsFunction({}); }

    // A 3LDK with a text beside it, saved; the drawing as it was saved.
    std::unique_ptr<CPlotDoc> SavedThreeLdk()
    {
        std::unique_ptr<CPlotDoc> drawing = workbench.NewDocument();
        CPlan& plan = *drawing->GetPlan();
        PlanGenerator generator(plan);
        generator.GenerateThreeLdk();
        generator.AddText(*plan.GetHouse().GetStoryList()->FindByNumber(1), {-1820, 8190},
                          "3LDK 南向き 角部屋", 450.0);
        EXPECT_TRUE(drawing->DoSave(path, true));
        return drawing;
    }

    PlanWorkbench workbench;
    const std::string path = workbench.File("3ldk.ZCG").string();
};

} // namespace

// Zooming in and then out at one model point comes back to the scale it left,
// and every further pair shows what the first showed: nothing drifts. (The
// zoom out keeps the drawing from scrolling past where the whole-view fit
// puts it, so the first pair may end nearer the drawing than the view began.)
TEST_F(ViewReturnTest, ZoomingInAndOutAtOnePointComesBack)
{
    std::unique_ptr<CPlotDoc> drawing = SavedThreeLdk();
    const struct {
        const char* name;
        bool middle; // the point at the middle of the window
        CVector2F at;
    } cases[] = {
        {"the window's middle", true, {}},
        {"a room's corner", false, {4550, 3640}},
        {"the hall", false, {1000, 4000}},
        {"outside the canvas", false, {-1500, 8000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotView view(*drawing);
        OpenView(view);
        const Shown opened = ShownIn(view);
        CVector2F at = c.at;
        if (c.middle) {
            const CPoint scroll = view.GetScrollPosition();
            const CSize client = view.GetClientSize();
            view.GetTransform().DeviceToWorld(
                CVector2F(scroll.x + client.cx / 2.0, scroll.y + client.cy / 2.0), at);
        }
        ZoomAt(*drawing, view, kZoomIn, at);
        EXPECT_GT(view.GetTransform().Scale, opened.scale * 1.4) << "zoomed in";
        ZoomAt(*drawing, view, kZoomOut, at);
        const Shown firstPair = ShownIn(view);
        EXPECT_NEAR(firstPair.scale, opened.scale, 1e-9 * opened.scale) << "the scale comes back";
        for (int pair = 2; pair <= 4; ++pair) {
            ZoomAt(*drawing, view, kZoomIn, at);
            ZoomAt(*drawing, view, kZoomOut, at);
            ExpectSameView(ShownIn(view), firstPair, "pair " + std::to_string(pair));
        }
    }
}

// The whole-drawing command shows the same view however often it is given,
// from a zoomed view as from an opened one.
TEST_F(ViewReturnTest, TheWholeDrawingTwiceIsOneView)
{
    std::unique_ptr<CPlotDoc> drawing = SavedThreeLdk();
    CPlotView view(*drawing);
    OpenView(view);
    ASSERT_TRUE(view.OnCommand(kWholeDrawing));
    const Shown whole = ShownIn(view);
    ASSERT_TRUE(view.OnCommand(kWholeDrawing));
    ExpectSameView(ShownIn(view), whole, "the second time");
    ZoomAt(*drawing, view, kZoomIn, {4550, 3640});
    ZoomAt(*drawing, view, kZoomIn, {4550, 3640});
    ASSERT_TRUE(view.OnCommand(kWholeDrawing));
    ExpectSameView(ShownIn(view), whole, "after zooming in");
}

// A drawing opened, closed and opened again shows as it showed the first
// time, also when that first time was at start-up, where the window opens
// before the main window has its size and only then gets its place.
TEST_F(ViewReturnTest, ReopeningADrawingShowsTheSameView)
{
    SavedThreeLdk();
    Shown first;
    for (int opening = 1; opening <= 3; ++opening) {
        std::unique_ptr<CPlotDoc> drawing = workbench.OpenDocument(path);
        ASSERT_TRUE(drawing);
        QWidget mainWindow;
        CPlotView view(*drawing, nullptr, &mainWindow);
        if (opening == 1) {
            // Opened unseen, before the main window is up, then placed.
            view.resize(400, 300);
            view.show();
            view.OnInitialUpdate();
            view.resize(640, 480);
            mainWindow.show();
        } else {
            mainWindow.show();
            view.resize(640, 480);
            view.show();
            QApplication::processEvents();
            view.OnInitialUpdate();
        }
        QApplication::processEvents();
        if (opening == 1) {
            first = ShownIn(view);
            continue;
        }
        ExpectSameView(ShownIn(view), first, "opening " + std::to_string(opening));
    }
}
