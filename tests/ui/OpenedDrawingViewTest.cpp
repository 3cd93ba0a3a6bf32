#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CHeadlessMessages.h"
#include "CHouse.h"
#include "CMessageService.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CPlotView.h"
#include "CRoomEx.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "DrawingExtents.h"
#include "EditBench.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The box of a model rectangle in the view's client pixels.
CRect ClientBox(CPlotView& view, const CVector2F& low, const CVector2F& high)
{
    CPoint a, b;
    view.GetTransform().WorldToDevice(low, a);
    view.GetTransform().WorldToDevice(high, b);
    const CPoint scroll = view.GetScrollPosition();
    return {std::min(a.x, b.x) - scroll.x, std::min(a.y, b.y) - scroll.y, std::max(a.x, b.x) - scroll.x,
            std::max(a.y, b.y) - scroll.y};
}

// Whether the left edge of the box is drawn as a line (not the white sheet
// with grid dots): nearly every pixel along it is marked.
bool LeftEdgeDrawn(const QImage& surface, const CRect& box)
{
    int marked = 0;
    for (int y = box.top + 2; y < box.bottom - 2; ++y) {
        bool any = false;
        for (int x = box.left - 2; x <= box.left + 2; ++x)
            any = any || (surface.valid(x, y) && surface.pixel(x, y) != qRgb(255, 255, 255));
        marked += any ? 1 : 0;
    }
    return marked * 10 >= (box.bottom - box.top - 4) * 9;
}

bool Inside(const CRect& box, CSize client)
{
    return box.left >= 0 && box.top >= 0 && box.right <= client.cx && box.bottom <= client.cy;
}

} // namespace

// A drawing saved on a large site with its rooms far from the origin, opened
// again and shown as the program shows it: fitted to its rooms, then the
// frame's standard size and whole-drawing commands.
TEST(OpenedDrawingView, ShowsEveryRoomInTheWindowAfterTheFrameFitsIt)
{
    EditBench bench;
    CHeadlessMessages messages;
    CMessageService::Install(&messages);
    CPlotView::SetDrawingExtentsFunction([](IToolView& view, CVector2F& low, CVector2F& high) {
        return GetDrawingExtents(&view, low, high, false);
    });
    const std::string path = bench.temp.file("plan.ZCG").string();
    const std::vector<std::pair<CVector2F, CVector2F>> rooms = {{{7280, 92365}, {10920, 95095}},
                                                                {{12740, 92365}, {16380, 95095}}};
    {
        CPlotDoc drawing;
        ASSERT_TRUE(drawing.OnNewDocument());
        CPlan& plan = *drawing.GetPlan();
        plan.m_SiteSize = CVector2F(100000, 100000);
        plan.m_DispData.DisplayRoom = plan.m_DispData.DisplayWall = 1;
        CStoryData* first = plan.GetHouse().GetStoryList()->FindByNumber(1);
        for (const auto& [low, high] : rooms)
            AddRoomToPlan(plan, first, "洋室", low.x, low.y, high.x, high.y);
        ASSERT_TRUE(drawing.OnSaveDocument(path));
    }

    CPlotDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    {
        CPlotView view(reopened);
        view.resize(640, 480);
        view.show();
        view.OnInitialUpdate();
        const CSize client = view.GetClientSize();
        for (int command : {0, 33001, 33002}) {
            if (command != 0) {
                ASSERT_TRUE(view.OnCommand(command));
            }
            if (command == 33001)
                continue; // the standard size looks at the canvas' corner
            for (const auto& [low, high] : rooms) {
                const CRect box = ClientBox(view, low, high);
                EXPECT_TRUE(Inside(box, client)) << "command " << command << ": room at " << box.left << ","
                                                 << box.top << " - " << box.right << "," << box.bottom;
                EXPECT_TRUE(LeftEdgeDrawn(view.Surface(), box))
                    << "command " << command << ": the room is drawn";
            }
        }
    }
    CPlotView::SetDrawingExtentsFunction({});
    CMessageService::Install(nullptr);
}

// A click beside a grid point, with snapping on, picks the room under the
// cursor: the click is not mistaken for a band from the snapped point.
TEST(OpenedDrawingView, ClickOnARoomSelectsIt)
{
    EditBench bench;
    CHeadlessMessages messages;
    CMessageService::Install(&messages);
    CPlotDoc drawing;
    ASSERT_TRUE(drawing.OnNewDocument());
    CPlan& plan = *drawing.GetPlan();
    plan.m_SiteSize = CVector2F(15000, 12000);
    plan.m_GridData.Step = CVector2F(910, 910);
    plan.m_SnapData.Step = CVector2F(910, 910);
    plan.m_GuideData.SnapGrid = 1;
    plan.m_DispData.DisplayRoom = plan.m_DispData.DisplayWall = 1;
    CStoryData* first = plan.GetHouse().GetStoryList()->FindByNumber(1);
    CRoomEx* room = AddRoomToPlan(plan, first, "洋室", 1820, 1820, 5460, 4550);
    {
        CPlotView view(drawing);
        view.resize(640, 480);
        view.show();
        view.OnInitialUpdate();
        view.GetTransform().SnapSwitch = 1;
        ASSERT_TRUE(view.OnCommand(32805));
        const CRect box = ClientBox(view, CVector2F(1820, 1820), CVector2F(5460, 4550));
        const QPoint middle((box.left + box.right) / 2 + 6, (box.top + box.bottom) / 2 + 6);
        QWidget& area = *view.viewport();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(middle), area.mapToGlobal(QPointF(middle)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QTimer::singleShot(0, [&] {
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(middle),
                                area.mapToGlobal(QPointF(middle)), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(&area, &release);
        });
        QApplication::sendEvent(&area, &press);
        CArchiSet* selection = drawing.GetToolManager()->GetSelection();
        ASSERT_NE(selection, nullptr);
        EXPECT_TRUE(selection->ContainsElement(room));
    }
    CMessageService::Install(nullptr);
}
