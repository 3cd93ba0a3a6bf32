#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CDrawText.h"
#include "CFixtureEx.h"
#include "CHeadlessMessages.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CMessageService.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CPlotView.h"
#include "CRecordingDC.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CSketchBitmap.h"
#include "CStoryEx.h"
#include "CViewHost.h"
#include "CViewTransform.h"
#include "DrawingExtents.h"
#include "EditBench.h"
#include "SketchToolRegistry.h"

#include <QApplication>
#include <QImage>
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

// Views fitted to what their story holds, as the program's are.
class FittedViews {
public:
    FittedViews()
    {
        CMessageService::Install(&m_messages);
        CPlotView::SetDrawingExtentsFunction([](IToolView& view, CVector2F& low, CVector2F& high) {
            return GetDrawingExtents(&view, low, high, false);
        });
    }
    ~FittedViews()
    {
        CPlotView::SetDrawingExtentsFunction({});
        CMessageService::Install(nullptr);
    }
    FittedViews(const FittedViews&) = delete;
    FittedViews& operator=(const FittedViews&) = delete;

private:
    CHeadlessMessages m_messages;
};

// New views start in colour, as the program's main window has them while no
// drawing window is active.
class ColourViewHost : public CViewHost {
public:
    ColourViewHost() { CViewHost::Install(this); }
    ~ColourViewHost() override { CViewHost::Install(nullptr); }
    ColourViewHost(const ColourViewHost&) = delete;
    ColourViewHost& operator=(const ColourViewHost&) = delete;
    int GetViewOption() const override { return 0; }
    std::string GetStoryName(const CStoryData&) const override { return {}; }
};

// A new drawing on a 15 x 12 m site whose first story shows rooms and walls.
CStoryData* PrepareDrawing(CPlotDoc& drawing)
{
    EXPECT_TRUE(drawing.OnNewDocument());
    CPlan& plan = *drawing.GetPlan();
    plan.m_SiteSize = CVector2F(15000, 12000);
    plan.m_GridData.Step = CVector2F(910, 910);
    plan.m_DispData.DisplayRoom = plan.m_DispData.DisplayWall = 1;
    return plan.GetHouse().GetStoryList()->FindByNumber(1);
}

// Shows the view at 640 x 480 as the frame opens it.
void OpenView(CPlotView& view)
{
    view.resize(640, 480);
    view.show();
    view.OnInitialUpdate();
}

// A text on the story, placed as one undo step as the text tool places it.
CDrawText* AddText(CPlan& plan, CStoryData* story, const CVector2F& at, double height)
{
    CHouseEditor& history = plan.GetHistory();
    EXPECT_TRUE(history.BeginStep("文字の作成"));
    auto text = std::make_unique<CDrawText>();
    text->SetText("遠くの文字");
    CVector2F point = at;
    text->SetSinglePoint(&point);
    text->Font().TextHeight = height;
    text->Font().TextWidth = height;
    text->BuildShape();
    text->SetStory(story);
    auto* added = static_cast<CDrawText*>(plan.GetHouse().AddChild(std::move(text)));
    history.Record(added, CObjectEntry::kCreated);
    history.EndStep();
    return added;
}

// Sends a click at a model point to the current tool of the view's drawing.
void ClickAt(CPlotDoc& drawing, CPlotView& view, const CVector2F& at)
{
    CPoint device;
    view.GetTransform().WorldToDevice(at, device);
    for (unsigned message : {ToolEvent::MouseMove, ToolEvent::LeftDown, ToolEvent::LeftUp})
        drawing.GetToolManager()->Dispatch(&view, message, 0, device);
}

// The rooms shown whole in the window and drawn there, each at least that
// wide in pixels.
void ExpectShownWhole(CPlotView& view, const std::vector<std::pair<CVector2F, CVector2F>>& rooms, int width,
                      const char* when)
{
    const CSize client = view.GetClientSize();
    for (const auto& [low, high] : rooms) {
        const CRect box = ClientBox(view, low, high);
        EXPECT_TRUE(Inside(box, client))
            << when << ": room at " << box.left << "," << box.top << " - " << box.right << "," << box.bottom;
        EXPECT_GE(box.right - box.left, width) << when << ": the room is framed, not shrunk";
        EXPECT_TRUE(LeftEdgeDrawn(view.Surface(), box)) << when << ": the room is drawn";
    }
}

// A new drawing with messages recorded, over the edit bench's application.
class NewDrawingView : public testing::Test {
protected:
    NewDrawingView()
    {
        CMessageService::Install(&messages);
        ok = drawing.OnNewDocument();
    }
    ~NewDrawingView() override { CMessageService::Install(nullptr); }
    void SetUp() override { ASSERT_TRUE(ok); }
    CPlan& Plan() { return *drawing.GetPlan(); }

    EditBench bench;
    CHeadlessMessages messages;
    CPlotDoc drawing;
    bool ok = false;
};

} // namespace

// A room mirrored about an axis left of the site: the whole-drawing view
// frames the copy there as well as the original.
TEST(OpenedDrawingView, WholeDrawingFramesAMirroredCopyLeftOfTheSite)
{
    EditBench bench;
    FittedViews fitted;
    CPlotDoc drawing;
    CStoryData* first = PrepareDrawing(drawing);
    CRoomEx* room = AddRoomToPlan(*drawing.GetPlan(), first, "洋室", 910, 910, 4550, 3640);
    CPlotView view(drawing);
    OpenView(view);
    drawing.GetToolManager()->GetSelection()->Add(room, 0);
    ASSERT_TRUE(view.OnCommand(33154)); // vertical mirror copy
    ClickAt(drawing, view, CVector2F(-910, 1820));
    int rooms = 0;
    for (auto& child : *drawing.GetPlan()->GetHouse().GetChildList())
        rooms += child->GetType() == kTypeRoom && child->IsAlive() ? 1 : 0;
    ASSERT_EQ(rooms, 2) << "the copy is made";

    ASSERT_TRUE(view.OnCommand(33002));
    ExpectShownWhole(view, {{{910, 910}, {4550, 3640}}, {{-6370, 910}, {-2730, 3640}}}, 120, "whole drawing");
}

// A far, large text taken back by undo, or deleted after the drawing was
// opened again, no longer counts: the view frames the room alone.
TEST(OpenedDrawingView, WholeDrawingLeavesAnErasedFarTextOut)
{
    EditBench bench;
    FittedViews fitted;
    const std::string path = bench.temp.file("text.ZCG").string();
    const std::pair<CVector2F, CVector2F> room{{910, 910}, {4550, 3640}};
    {
        CPlotDoc drawing;
        CStoryData* first = PrepareDrawing(drawing);
        AddRoomToPlan(*drawing.GetPlan(), first, "洋室", 910, 910, 4550, 3640);
        CPlotView view(drawing);
        OpenView(view);
        CDrawText* text = AddText(*drawing.GetPlan(), first, CVector2F(90000, 70000), 3000);
        ASSERT_TRUE(view.OnCommand(33002));
        const CRect textBox = ClientBox(view, CVector2F(90000, 70000), CVector2F(90000, 70000));
        EXPECT_TRUE(Inside(textBox, view.GetClientSize())) << "the live text is framed";
        ASSERT_TRUE(drawing.GetPlan()->GetHistory().Undo());
        ASSERT_TRUE(text->IsErased());
        ASSERT_TRUE(view.OnCommand(33002));
        ExpectShownWhole(view, {room}, 300, "after undo");
        ASSERT_TRUE(drawing.GetPlan()->GetHistory().Redo());
        ASSERT_TRUE(drawing.OnSaveDocument(path));
    }
    CPlotDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    CPlotView view(reopened);
    OpenView(view);
    CArchiBase* text = nullptr;
    for (auto& child : *reopened.GetPlan()->GetHouse().GetChildList())
        if (child->GetType() == kTypeText && child->IsAlive())
            text = child.get();
    ASSERT_NE(text, nullptr);
    reopened.GetToolManager()->GetSelection()->Add(text, 0);
    ASSERT_TRUE(view.OnCommand(32809)); // delete
    ASSERT_TRUE(text->IsErased() || !text->IsAlive());
    ASSERT_TRUE(view.OnCommand(33002));
    ExpectShownWhole(view, {room}, 300, "after delete");
}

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
        OpenView(view);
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

// A drawing saved with a room over a shown picture, or without a picture,
// opens again (in a fresh view, as in a fresh program) looking as it did when
// saved: the rooms see-through over the picture, or filled without one.
TEST(OpenedDrawingView, ShowsWhatItShowedWhenSavedWithAndWithoutAPicture)
{
    EditBench bench;
    FittedViews fitted;
    ColourViewHost colour;
    RegisterSketchTools();
    const std::string picturePath = bench.temp.file("scan.bmp").string();
    QImage scan(60, 48, QImage::Format_RGB32);
    for (int y = 0; y < scan.height(); ++y)
        for (int x = 0; x < scan.width(); ++x)
            scan.setPixel(x, y, (x / 6 + y / 6) % 2 ? qRgb(90, 90, 90) : qRgb(230, 230, 230));
    ASSERT_TRUE(scan.save(QString::fromStdString(picturePath), "BMP"));
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture ? "with a picture" : "without a picture");
        const std::string path = bench.temp.file(withPicture ? "picture.ZCG" : "plain.ZCG").string();
        QImage saved;
        {
            CPlotDoc drawing;
            CStoryData* first = PrepareDrawing(drawing);
            CPlan& plan = *drawing.GetPlan();
            AddRoomToPlan(plan, first, "洋室", 1820, 1820, 7280, 5460);
            CPlotView view(drawing);
            OpenView(view);
            if (withPicture) {
                CSketchBitmap& picture = plan.GetSketchBitmap();
                ASSERT_TRUE(picture.LoadImage(picturePath));
                ASSERT_TRUE(picture.SetCorners({0, 0}, {15000, 12000}));
                ASSERT_TRUE(view.OnCommand(32881)); // shows the picture
                ASSERT_TRUE(picture.IsVisible());
            }
            saved = view.Surface().copy();
            ASSERT_TRUE(drawing.OnSaveDocument(path));
            EXPECT_TRUE(view.Surface() == saved) << "saving changes nothing on the screen";
        }
        CPlotDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path));
        CPlotView view(reopened);
        OpenView(view);
        const QImage& opened = view.Surface();
        ASSERT_EQ(opened.size(), saved.size());
        int differing = 0;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x)
                differing += opened.pixel(x, y) != saved.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "pixels that differ between the saved and the reopened drawing";
    }
}

// A click beside a grid point, with snapping on, picks the room under the
// cursor: the click is not mistaken for a band from the snapped point.
TEST_F(NewDrawingView, ClickOnARoomSelectsIt)
{
    CPlan& plan = Plan();
    plan.m_SiteSize = CVector2F(15000, 12000);
    plan.m_GridData.Step = CVector2F(910, 910);
    plan.m_SnapData.Step = CVector2F(910, 910);
    plan.m_GuideData.SnapGrid = 1;
    plan.m_DispData.DisplayRoom = plan.m_DispData.DisplayWall = 1;
    CStoryData* first = plan.GetHouse().GetStoryList()->FindByNumber(1);
    CRoomEx* room = AddRoomToPlan(plan, first, "洋室", 1820, 1820, 5460, 4550);
    {
        CPlotView view(drawing);
        OpenView(view);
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
}

// A bath's name lies over the tub that fills most of the room: the view draws
// it once, after every figure of the room and its fixtures, as the image
// export does, not once under the tub and again over it.
TEST_F(NewDrawingView, DrawsARoomsNameOnceOverItsFixtures)
{
    CPlan& plan = Plan();
    plan.m_DispData.DisplayRoom = plan.m_DispData.DisplayWall = plan.m_DispData.DisplayFixture = 1;
    CStoryData* first = plan.GetHouse().GetStoryList()->FindByNumber(1);
    CRoomEx* bath = AddRoomToPlan(plan, first, "浴室", 910, 910, 2730, 2730);
    bath->SetName("浴室");
    bath->GetRoomData().RoomNameOnOff = 1;
    bath->BuildShape();
    auto tub = std::make_unique<CFixtureEx>();
    const CVector2F middle(1820, 1820);
    tub->SetSinglePoint(&middle);
    tub->m_dWidth = 1400;
    tub->m_dDepth = 1400;
    tub->BuildShape();
    plan.GetHouse().AddChild(std::move(tub))->SetStory(first);
    {
        CPlotView view(drawing);
        view.resize(400, 400);
        view.show();
        view.OnInitialUpdate();
        // The view leaves out what lies outside its window; the export draws everything.
        for (const CRect window : {CRect{0, 0, 400, 400}, CRect()}) {
            CRecordingDC dc;
            CViewTransform transform(view.GetTransform());
            transform.DrawnWindow = window;
            plan.Draw(&dc, &transform);
            size_t lastFigure = 0;
            std::vector<size_t> names;
            for (size_t i = 0; i < dc.Calls().size(); ++i) {
                const CRecordedCall& call = dc.Calls()[i];
                if (call.name == "Polygon" || call.name == "Polyline" || call.name == "LineTo")
                    lastFigure = i;
                if (call.name == "TextOut" && call.text == "浴室")
                    names.push_back(i);
            }
            ASSERT_EQ(names.size(), 1u) << "window " << window.Width();
            EXPECT_GT(names.front(), lastFigure) << "window " << window.Width();
        }
    }
}
