/*
 * Exercises the drawing view through real Qt events, its own commands and messages from the frame,
 * and checks what reaches the tool, the document and the surface. Most tests use the PlotViewTest
 * fixture, where a fake document supplies the plan and a recording tool stands as the current
 * tool. Others use a recording frame or a real CPlotDoc. Model points become device points through
 * the view transform, and subtracting the scroll position gives client points; many expected
 * values follow that path. The later tests cover printing, menus, rubber bands and the choice of
 * the wall move tool.
 */
#include "CPlotView.h"
#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CCellCompo.h"
#include "CFittingEx.h"
#include "CHeadlessMessages.h"
#include "CHouse.h"
#include "CMessageService.h"
#include "CPlan.h"
#include "CPlanPrinter.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CPlotMessageEvent.h"
#include "CRegistryStore.h"
#include "CRoomEx.h"
#include "CSketchBitmap.h"
#include "CStoryData.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "CWallEx.h"
#include "CommandIds.h"
#include "EditBench.h"
#include "FakeToolHost.h"
#include "IPlotViewHost.h"
#include "IToolCommandUi.h"
#include "IViewDocument.h"
#include "KeyboardState.h"
#include "ModalDialogs.h"
#include "StoryDisplayRecord.h"
#include "TempDir.h"
#include "ToolCursors.h"
#include "ToolMessages.h"
#include "ToolPopupMenu.h"
#include "WindowsInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A tool that keeps every event it is given and stays current.
class RecordingTool : public CActProc {
public:
    struct Event {
        unsigned message;
        unsigned flags;
        CVector2F point;
        bool shiftHeld; // as the tools read it while they handle the event
    };
    int Process(IToolView*, unsigned message, unsigned flags, const CVector2F& point) override
    {
        // Shift is sampled here, during the handling, because the tools read the keyboard state
        // separately from the flags of the event. Sampling it in the test afterwards would miss
        // what the view sets up for the duration of the event.
        events.push_back({message, flags, point, KeyboardState::IsShiftHeld()});
        return 1;
    }
    int GetCursorId() override { return cursorId; }

    bool Received(unsigned message) const
    {
        for (const Event& event : events)
            if (event.message == message)
                return true;
        return false;
    }
    const Event* Last(unsigned message) const
    {
        // Searches from the newest event backwards. The result points into the vector, so it must
        // not be kept across further events, which may move the stored elements.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->message == message)
                return &*it;
        return nullptr;
    }

    std::vector<Event> events;
    int cursorId = 261;
};

// A new drawing of 9100 × 7280 mm on a 910 mm grid, with its tool manager.
class FakeViewDocument : public IViewDocument {
public:
    FakeViewDocument() : plan(std::make_unique<CPlan>()), manager(&toolDocument)
    {
        // The sizes, steps and colours are set before BuildNewPlan, so that the new drawing is
        // built with them.
        plan->m_SiteSize = CVector2F(9100.0, 7280.0);
        plan->m_GridData.Step = CVector2F(910.0, 910.0);
        plan->m_SnapData.Step = CVector2F(455.0, 455.0);
        // Black grid points on a white sheet over a grey screen.
        plan->m_ColorData.GridColor = 0x000000;
        plan->m_ColorData.BackColor = 0xFFFFFF;
        plan->m_ColorData.ScreenColor = 0xC0C0C0;
        plan->BuildNewPlan();
    }

    CPlan* GetPlan() const override { return plan.get(); }
    CActProcManager* GetToolManager() const override { return &manager; }
    CPoint GetPlanExtent() const override { return plan->GetSiteSize(); }
    bool SelectTool(IToolView* view, int commandId) override
    {
        // Recorded before the start is tried, so the list shows what the view asked for even when
        // no tool results.
        selectedTools.push_back(commandId);
        return manager.StartProc(view, commandId);
    }
    bool SelectRoomTool(IToolView* view, int commandId) override
    {
        // The id is recorded as the view passed it, before the manager maps it to the command that
        // is started.
        selectedTools.push_back(commandId);
        return manager.StartProc(view, manager.MapRoomCommand(commandId));
    }
    bool CanMoveWall() const override { return false; }
    void SelectTatamiPreset(IToolView*, int commandId) override { manager.SetTatamiPreset(commandId); }
    CStoryData* SetCurrentStory(IToolView* view, const std::string& storyName) override
    {
        // An unknown name gives null and leaves the view on its present story.
        CStoryData* story = plan->GetHouse().FindStory(storyName);
        if (story)
            view->GetTransform().Story = story;
        return story;
    }
    void OnUpdateUndo(IToolCommandUi&) override {}
    void OnUpdateRedo(IToolCommandUi&) override {}
    bool IsLinkValid() const override { return false; }
    void AddView(IToolView* view) override { toolDocument.firstView = view; }
    void RemoveView(IToolView*) override { toolDocument.firstView = nullptr; }

    std::unique_ptr<CPlan> plan;
    // Declared before the manager, which receives its address in the constructor and is destroyed
    // first.
    FakeToolDocument toolDocument;
    // Mutable because GetToolManager is const in the interface yet has to hand out a manager that
    // can be changed.
    mutable CActProcManager manager;
    std::vector<int> selectedTools;
};

class PlotViewTest : public testing::Test {
protected:
    // Shows and initialises the view before the recording tool is pushed, so the tool sees no
    // event from that phase. The manager takes ownership and the fixture keeps a plain pointer for
    // looking into it.
    PlotViewTest() : view(document)
    {
        view.resize(420, 320);
        view.show();
        view.OnInitialUpdate();
        auto owned = std::make_unique<RecordingTool>();
        tool = owned.get();
        document.manager.PushProc(std::move(owned));
    }
    // KeyboardHoldsNothing replaces sources shared by the whole process, so the regular ones are
    // installed again for the tests that follow.
    ~PlotViewTest() override { WindowsInput::InstallKeyboardState(); }

    // The keyboard as a busy program finds it when it gets to an event: the
    // modifiers the event came with are already let go.
    static void KeyboardHoldsNothing()
    {
        KeyboardState::SetShiftSource([] { return false; });
        KeyboardState::SetCtrlSource([] { return false; });
    }

    // Zooms in until the canvas is larger than the client area both ways.
    void ZoomIntoCanvas() { view.ZoomAt(CVector2F(0, 0), CVector2F(9100, 7280), 4.0); }

    // Device coordinates count from the corner of the scrolled canvas, while mouse positions and
    // surface pixels count from the visible corner. The scroll position is the difference between
    // the two.
    CPoint ClientOf(const CVector2F& model)
    {
        CPoint device;
        view.GetTransform().WorldToDevice(model, device);
        const CPoint scroll = view.GetScrollPosition();
        return {device.x - scroll.x, device.y - scroll.y};
    }

    // Keys go to the view itself, unlike the mouse events in these tests, which go to its
    // viewport. The event is handled before the call returns.
    void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
        QApplication::sendEvent(&view, &press);
    }

    FakeViewDocument document;
    // Declared after the document, so it is destroyed first and can still sign off from the
    // document.
    CPlotView view;
    // Owned by the manager; a test that clears the manager's tools must not use this pointer
    // afterwards.
    RecordingTool* tool = nullptr;
};

// Whether a square of the surface around the point holds a black pixel (a grid point).
bool HasInkNear(const QImage& image, CPoint centre, int reach)
{
    // A reach of 2 examines 5 × 5 pixels, which absorbs the rounding of a grid point to whole
    // pixels. Positions off the surface count as holding no ink.
    for (int y = centre.y - reach; y <= centre.y + reach; ++y)
        for (int x = centre.x - reach; x <= centre.x + reach; ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 64)
                return true;
    return false;
}

} // namespace

TEST_F(PlotViewTest, NewPlanPaintsItsSheetWithGridPointsInsideTheCanvasOnly)
{
    const QImage& surface = view.Surface();
    ASSERT_EQ(surface.size(), view.viewport()->size());
    // A grid point inside the canvas is drawn; a point between grid and snap points is not.
    EXPECT_TRUE(HasInkNear(surface, ClientOf(CVector2F(3640, 2730)), 2));
    // The grid point tested above is 4 × 910 by 3 × 910. Adding 227, about half the snap pitch of
    // 455, lands midway between snap points, where neither pattern has a dot.
    EXPECT_FALSE(HasInkNear(surface, ClientOf(CVector2F(3640 + 227, 2730 + 227)), 1));
    // The canvas is centred: its corners lie inside the client area.
    const CPoint low = ClientOf(CVector2F(0, 0));
    const CPoint high = ClientOf(CVector2F(9100, 7280));
    EXPECT_GE(high.x, 0);
    EXPECT_GE(high.y, 0);
    EXPECT_LE(low.x, view.viewport()->width());
    EXPECT_LE(low.y, view.viewport()->height());
    // Half the sum of the two converted corners is the canvas's middle; two pixels are allowed for
    // rounding to whole pixels.
    EXPECT_NEAR((low.x + high.x) / 2.0, view.viewport()->width() / 2.0, 2.0);
    // The paint lets the tool draw its band again.
    EXPECT_TRUE(tool->Received(ToolEvent::Repaint));
}

TEST_F(PlotViewTest, RubberBandDrawnTwiceLeavesTheSurfaceAsItWas)
{
    // A copy is needed because the overlay is drawn onto the very surface that is compared later.
    const QImage before = view.Surface().copy();
    tool->MakeFeedback();
    CCellCompo& band = *tool->GetFeedback();
    band.SetSizeXY(3000.0, 2000.0, 0);
    band.SetOriginXY(1500.0, 1200.0);

    // Overlay drawing undoes itself when repeated with the same shape in the same place. The tools
    // rely on this to move a band without repainting the drawing, so a change to the drawing mode
    // has to keep the second pass an exact reversal.
    view.DrawOverlay(band);
    EXPECT_NE(view.Surface(), before);
    view.DrawOverlay(band);
    EXPECT_EQ(view.Surface(), before);
}

TEST_F(PlotViewTest, MouseEventsReachTheToolWithTheirModelPointAndFlags)
{
    // With the keyboard reporting nothing held, a Shift seen by the tool can come only from the
    // modifiers of the event itself.
    KeyboardHoldsNothing();
    // With snapping on, the point could be pulled to a snap point and would no longer equal the
    // plain conversion below.
    view.GetTransform().SnapSwitch = 0;
    ZoomIntoCanvas();
    // An offset that differs on the two axes makes a forgotten or swapped scroll value show up.
    view.ScrollToPosition({37, 21});
    const QPointF client(100, 80);
    QMouseEvent press(QEvent::MouseButtonPress, client, view.viewport()->mapToGlobal(client), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(view.viewport(), &press);

    const RecordingTool::Event* click = tool->Last(ToolEvent::LeftDown);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->flags, ToolFlag::LeftButton | ToolFlag::Shift);
    EXPECT_TRUE(click->shiftHeld) << "the tool reads Shift as the click came with it";
    CVector2F expected;
    // The client point (100, 80) plus the scroll offset (37, 21) is the device point (137, 101),
    // which is what the tool's model point has to correspond to.
    view.GetTransform().DeviceToWorld(CVector2F(100 + 37, 80 + 21), expected);
    EXPECT_NEAR(click->point.x, expected.x, 1e-6);
    EXPECT_NEAR(click->point.y, expected.y, 1e-6);

    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        unsigned message;
    } cases[] = {{QEvent::MouseButtonRelease, Qt::LeftButton, ToolEvent::LeftUp},
                 {QEvent::MouseButtonDblClick, Qt::LeftButton, ToolEvent::LeftDoubleClick},
                 {QEvent::MouseButtonPress, Qt::RightButton, ToolEvent::RightDown},
                 {QEvent::MouseMove, Qt::NoButton, ToolEvent::MouseMove}};
    // The remaining events are checked for their kind alone, since the press above has covered the
    // point and the flags.
    for (const Case& c : cases) {
        QMouseEvent event(c.type, client, view.viewport()->mapToGlobal(client), c.button, c.button,
                          Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
        EXPECT_TRUE(tool->Received(c.message)) << c.message;
    }
}

TEST_F(PlotViewTest, ArrowKeysScrollByTheGridStepWithinTheScrollRange)
{
    ZoomIntoCanvas();
    view.ScrollToPosition({0, 0});
    // One step is the 910 mm grid pitch at the present scale, cut to whole pixels. The expected
    // positions must be cut the same way, or they would drift by a pixel.
    const CSize step{static_cast<int>(910 * view.GetTransform().Scale),
                     static_cast<int>(910 * view.GetTransform().Scale)};
    // At a scale so small that the step became 0, the position checks below would hold without any
    // scrolling.
    ASSERT_GT(step.cx, 0);

    Key(Qt::Key_Right);
    EXPECT_EQ(view.GetScrollPosition().x, step.cx);
    EXPECT_EQ(view.GetTransform().ScrollX, step.cx);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // Shift scrolls three grid steps at once: one step from the key before plus three gives four.
    EXPECT_EQ(view.GetScrollPosition().x, 4 * step.cx);
    Key(Qt::Key_Down);
    EXPECT_EQ(view.GetScrollPosition().y, step.cy);

    const CSize total = view.GetTotalSize();
    const CSize client = view.GetClientSize();
    // A hundred presses are meant to reach the end on both axes. The scroll position has to stop
    // where the last part of the canvas fills the client area, at total size minus client size.
    for (int i = 0; i < 100; ++i) {
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
    }
    EXPECT_EQ(view.GetScrollPosition().x, total.cx - client.cx);
    EXPECT_EQ(view.GetScrollPosition().y, total.cy - client.cy);
    // The way back uses Shift on one axis and plain keys on the other, so both step sizes meet the
    // lower limit of 0.
    for (int i = 0; i < 100; ++i) {
        Key(Qt::Key_Left, Qt::ShiftModifier);
        Key(Qt::Key_Up);
    }
    EXPECT_EQ(view.GetScrollPosition().x, 0);
    EXPECT_EQ(view.GetScrollPosition().y, 0);
    // Arrow keys never reach the tool; other keys do, with their virtual-key code.
    EXPECT_FALSE(tool->Received(ToolEvent::KeyDown));
    Key(Qt::Key_Escape);
    ASSERT_NE(tool->Last(ToolEvent::KeyDown), nullptr);
    EXPECT_EQ(tool->Last(ToolEvent::KeyDown)->flags, WindowsInput::VK_ESCAPE);
}

TEST_F(PlotViewTest, PictureNudgeToolTakesTheArrowKeysAndNothingScrolls)
{
    ZoomIntoCanvas();
    view.ScrollToPosition({0, 0});
    // Giving the recording tool the nudge command is enough: the view looks at the command of the
    // current tool to decide whether an arrow key scrolls or is passed on.
    tool->SetCommand(CommandId::BackgroundNudge, 1);
    Key(Qt::Key_Right);
    EXPECT_EQ(view.GetScrollPosition().x, 0);
    ASSERT_NE(tool->Last(ToolEvent::KeyDown), nullptr);
    // The key arrives as a Windows virtual-key code, not as the Qt key that was sent.
    EXPECT_EQ(tool->Last(ToolEvent::KeyDown)->flags, WindowsInput::VK_RIGHT);
}

// With the view scrolled and both scroll bars showing, each arrow key moves
// the picture by one snap pitch (455 mm), or a twentieth of it with Shift;
// with Ctrl its two sides move by a pitch each. The modifiers count as the key
// came with them, though the keyboard has let them go by then.
TEST_F(PlotViewTest, EachArrowKeyNudgesThePictureOneStepWithItsModifiersAndNothingScrolls)
{
    ZoomIntoCanvas();
    // An uneven start position away from 0 leaves room to scroll both ways, so an unwanted scroll
    // in either direction would be noticed.
    view.ScrollToPosition({40, 30});
    QApplication::processEvents(); // the scroll bars are laid out
    ASSERT_TRUE(view.horizontalScrollBar()->isVisible() && view.verticalScrollBar()->isVisible());
    CSketchBitmap& picture = document.plan->GetSketchBitmap();
    // The nudge tool works on the picture's corners, so setting them directly is enough here and
    // no image file is loaded.
    ASSERT_TRUE(picture.SetCorners({0.0, 1000.0}, {2000.0, 0.0}));
    // From here on the real nudge tool replaces the recording one, and the fixture's tool pointer
    // must not be used.
    document.manager.ClearProcs();
    ASSERT_TRUE(document.manager.StartProc(&view, CommandId::BackgroundNudge));
    // The modifiers now have to come from the key events themselves; a tool that asked the
    // keyboard would treat the Shift and Ctrl steps as plain ones.
    KeyboardHoldsNothing();

    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        CVector2F corner1, corner2; // after the key
    };
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, {455.0, 1000.0}, {2455.0, 0.0}},
        {Qt::Key_Right, Qt::NoModifier, {910.0, 1000.0}, {2910.0, 0.0}},
        {Qt::Key_Right, Qt::ControlModifier, {1365.0, 1000.0}, {2455.0, 0.0}},
        {Qt::Key_Up, Qt::ControlModifier, {1365.0, 1455.0}, {2455.0, -455.0}},
        {Qt::Key_Left, Qt::ShiftModifier, {1342.25, 1455.0}, {2432.25, -455.0}},
        {Qt::Key_Down, Qt::NoModifier, {1342.25, 1000.0}, {2432.25, -910.0}},
    };
    // The steps build on each other. Ctrl+Right turns 910 and 2910 into 1365 and 2455, Ctrl+Up
    // turns 1000 and 0 into 1455 and -455, and Shift+Left then shifts both x values by 455 / 20 =
    // 22.75.
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << step.key << " modifiers " << step.modifiers.toInt());
        Key(step.key, step.modifiers);
        CVector2F corner1, corner2;
        picture.GetCorners(corner1, corner2);
        EXPECT_NEAR(corner1.x, step.corner1.x, 1e-9);
        EXPECT_NEAR(corner1.y, step.corner1.y, 1e-9);
        EXPECT_NEAR(corner2.x, step.corner2.x, 1e-9);
        EXPECT_NEAR(corner2.y, step.corner2.y, 1e-9);
        // Scroll bars may handle arrow keys themselves, so the position and its copy in the
        // transform are compared after each key.
        EXPECT_EQ(view.GetScrollPosition(), CPoint(40, 30));
        EXPECT_EQ(view.GetTransform().ScrollX, 40);
        EXPECT_EQ(view.GetTransform().ScrollY, 30);
    }
    EXPECT_EQ(document.manager.GetCurrentCommand(), CommandId::BackgroundNudge);
}

TEST_F(PlotViewTest, KeypadAndLetterKeysGiveTheirVirtualKeyCodes)
{
    // The keypad modifier matters for digits: 7 on the main block is the character code '7', which
    // is 55, while 7 on the keypad is 103. Both Return and the keypad's Enter become 13.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        unsigned virtualKey;
    } cases[] = {{Qt::Key_A, Qt::NoModifier, 'A'},     {Qt::Key_7, Qt::NoModifier, '7'},
                 {Qt::Key_7, Qt::KeypadModifier, 103}, {Qt::Key_Plus, Qt::KeypadModifier, 107},
                 {Qt::Key_Return, Qt::NoModifier, 13}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
                 {Qt::Key_Space, Qt::NoModifier, 32},  {Qt::Key_Backspace, Qt::NoModifier, 8},
                 {Qt::Key_Delete, Qt::NoModifier, 46}, {Qt::Key_F2, Qt::NoModifier, 113}};
    for (const Case& c : cases)
        EXPECT_EQ(WindowsInput::VirtualKey(c.key, c.modifiers), c.virtualKey) << c.key;
    // A space that an input method is busy with still reaches the tool as the space bar.
    view.OnKeyDown(WindowsInput::VK_PROCESSKEY, false, 65);
    // The view translates the code before passing it on, so a tool needs to know nothing about
    // input methods.
    EXPECT_EQ(tool->Last(ToolEvent::KeyDown)->flags, WindowsInput::VK_SPACE);
}

TEST_F(PlotViewTest, StoryStepsSkipTheSiteAndStopAtTheEnds)
{
    EXPECT_EQ(view.GetTransform().StoryText, "1階");
    // The stories run from 地下 through 1階 and 2階 to 3階. A step past either end returns -1 and
    // leaves both the shown story and the caller's name alone.
    struct Step {
        int direction;
        int result;
        const char* story; // shown afterwards
    } steps[] = {{+1, 0, "2階"}, {+1, 0, "3階"},  {+1, -1, "3階"},  {-1, 0, "2階"},
                 {-1, 0, "1階"}, {-1, 0, "地下"}, {-1, -1, "地下"}, {+1, 0, "1階"}};
    for (const Step& step : steps) {
        // The placeholder reveals whether the view wrote to the caller's string; a refused step
        // must leave it untouched.
        std::string name = "unchanged";
        // The address of the string travels as an integer. That works because sendEvent finishes
        // the handling before it returns, while the string still exists; a posted event would
        // outlive it.
        CPlotMessageEvent message(WM_PLOT_STEPSTORY, step.direction, reinterpret_cast<std::intptr_t>(&name));
        QApplication::sendEvent(&view, &message);
        EXPECT_EQ(message.Result(), step.result) << step.story;
        EXPECT_EQ(view.GetTransform().StoryText, step.story);
        // The shown text and the story pointer are separate fields of the transform and must
        // change together, so both are compared.
        ASSERT_NE(view.GetTransform().Story, nullptr);
        EXPECT_EQ(view.GetTransform().Story->GetName(), step.story);
        EXPECT_EQ(name, step.result == 0 ? std::string(step.story) : "unchanged");
    }
}

TEST_F(PlotViewTest, StoryRecordFromTheFrameSetsStoryAndSwitches)
{
    // Starting from the view's present state fills the fields the test does not set with values
    // that change nothing.
    StoryDisplayRecord record = StoryDisplayRecord::From(view.GetTransform());
    record.storyName = "2階";
    record.snapSwitch = 0;
    record.gridPriority = 1;
    CPlotMessageEvent message(WM_PLOT_SETSTORY, 0, reinterpret_cast<std::intptr_t>(&record));
    QApplication::sendEvent(&view, &message);
    EXPECT_EQ(view.GetTransform().Story->GetName(), "2階");
    EXPECT_EQ(view.GetTransform().SnapSwitch, 0);
    // The grid priority ends up in the plan, whereas the story and the snap switch belong to the
    // transform of this view.
    EXPECT_EQ(document.plan->m_bGridOnTop, 1);
}

TEST_F(PlotViewTest, ZoomScalesByTheFactorAndKeepsTheCentreInTheMiddle)
{
    ZoomIntoCanvas();
    // The factors apply one after another, so each pass compares with the scale left by the one
    // before; together they come to 1.5.
    for (double factor : {2.0, 0.5, 1.5}) {
        const double before = view.GetTransform().Scale;
        const CVector2F centre(4550, 3640);
        // Passing the same point twice gives a box without size, so its centre is the point
        // itself. (4550, 3640) is the middle of the 9100 × 7280 sheet, which leaves room to scroll
        // on each side.
        view.ZoomAt(centre, centre, factor);
        EXPECT_NEAR(view.GetTransform().Scale, before * factor, before * factor * 1e-6) << factor;
        CVector2F middle;
        const CPoint scroll = view.GetScrollPosition();
        const CSize client = view.GetClientSize();
        view.GetTransform().DeviceToWorld(CVector2F(scroll.x + client.cx / 2.0, scroll.y + client.cy / 2.0),
                                          middle);
        // The length of one pixel in model millimetres. Scroll positions are whole pixels, so the
        // centre can be met only to within a pixel or so, however large the scale is.
        const double pixel = 1.0 / view.GetTransform().Scale;
        EXPECT_NEAR(middle.x, centre.x, 2 * pixel) << factor;
        EXPECT_NEAR(middle.y, centre.y, 2 * pixel) << factor;
    }
    const double scale = view.GetTransform().Scale;
    // A factor of 0 would make the scale unusable for conversions back to model points, so the
    // request is ignored and the scale stays exactly as it was.
    view.ZoomAt(CVector2F(0, 0), CVector2F(100, 100), 0.0);
    EXPECT_EQ(view.GetTransform().Scale, scale);
}

TEST_F(PlotViewTest, ToolCommandsBecomeToolEventsAndItemChoicesStartTheProperty)
{
    // Two of the ids lead to the same finish event, so the relation from commands to events is not
    // one to one.
    struct Case {
        int command;
        unsigned event;
    } cases[] = {{32811, WM_PLOT_STEPBACK},
                 {32815, WM_PLOT_FINISHINPUT},
                 {32869, WM_PLOT_FINISHINPUT},
                 {33146, WM_PLOT_ROTATE90}};
    for (const Case& c : cases) {
        EXPECT_TRUE(view.OnCommand(c.command));
        EXPECT_TRUE(tool->Received(c.event)) << c.command;
    }
    // An item choice does two things: the current tool receives the select event with the item
    // number in its flags, here 3, and the document is asked for the property tool.
    EXPECT_TRUE(view.OnCommand(32822));
    ASSERT_NE(tool->Last(WM_PLOT_SELECTITEM), nullptr);
    EXPECT_EQ(tool->Last(WM_PLOT_SELECTITEM)->flags, 3u);
    EXPECT_EQ(document.selectedTools.back(), CommandId::Property);

    // Tool commands go to the document; ids outside the view's list are not claimed.
    const size_t chosenBefore = document.selectedTools.size();
    EXPECT_TRUE(view.OnCommand(CommandId::Room));
    ASSERT_GT(document.selectedTools.size(), chosenBefore);
    EXPECT_EQ(document.selectedTools[chosenBefore], CommandId::Room);
    EXPECT_TRUE(view.OnCommand(32807));
    // The menu starts the polygon room tool itself.
    EXPECT_TRUE(view.OnCommand(CommandId::RoomPolygon));
    EXPECT_EQ(document.selectedTools.back(), CommandId::RoomPolygon);
    // Returning false leaves the command to another handler; 57600 is the new-drawing command of
    // the application.
    EXPECT_FALSE(view.OnCommand(57600));
}

TEST_F(PlotViewTest, PrintsOnePageToPdfAndLeavesTheViewAsItWas)
{
    TempDir folder;
    const std::string path = folder.file("plan.pdf").string();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    // Printing borrows the view's transform and the plan's guide data, so copies are taken first
    // to prove that both are put back.
    const CViewTransform before(view.GetTransform());
    const CGuideData guides = document.plan->m_GuideData;

    // Switching the grid on makes the printer's settings differ from a plain print, so restoring
    // the plan's settings is really put to the test.
    view.Printer().grid = 1;
    ASSERT_TRUE(view.Print(printer));

    EXPECT_EQ(view.GetTransform().Scale, before.Scale);
    EXPECT_EQ(view.GetTransform().Origin.x, before.Origin.x);
    EXPECT_EQ(view.GetTransform().Printing, 0);
    EXPECT_EQ(document.plan->m_GuideData.Display, guides.Display);
    std::ifstream file(path, std::ios::binary);
    // The outer parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    // In a PDF the page tree states its number of pages as /Count.
    EXPECT_NE(bytes.find("/Count 1"), std::string::npos);
}

TEST(PlanPrinter, MillimetresBecomePrinterPixelsRoundedUpFromATenth)
{
    // The value is millimetres × dpi / 25.4, plus 0.9, cut to a whole number. Here 600 + 0.9 is
    // cut back to 600, so exact sizes do not grow, and 0 stays 0.
    EXPECT_EQ(CPlanPrinter::MillimetresToPixels(25.4, 600), 600);
    EXPECT_EQ(CPlanPrinter::MillimetresToPixels(210, 300), 2481); // 2480.3 + 0.9
    EXPECT_EQ(CPlanPrinter::MillimetresToPixels(0, 300), 0);
}

TEST_F(PlotViewTest, CursorOverTheDrawingIsTheCurrentToolsOne)
{
    // Two different ids are tried in turn, so a cursor left over from the first would fail the
    // second check.
    for (int id : {502, 1922}) {
        tool->cursorId = id;
        const QPointF client(50, 50);
        QMouseEvent move(QEvent::MouseMove, client, view.viewport()->mapToGlobal(client), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // The cursor is looked up while the mouse moves, so changing the tool's id has no effect
        // until such an event arrives.
        QApplication::sendEvent(view.viewport(), &move);
        const QCursor shown = view.viewport()->cursor();
        EXPECT_EQ(shown.shape(), Qt::BitmapCursor) << id;
        // The shape is the same for all bitmap cursors, so the images are compared to tell them
        // apart.
        EXPECT_EQ(shown.pixmap().toImage(), ToolCursors::ForId(id).pixmap().toImage()) << id;
    }
}

namespace {

// A tool that draws its band again after every repaint while it is shown, as
// the drawing tools do.
class BandTool : public RecordingTool {
public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override
    {
        // The repaint has just renewed the surface, so a single draw puts the band back. Drawing
        // while the band is not marked as shown would leave a band nobody takes off.
        if (message == ToolEvent::Repaint && IsFeedbackShown())
            DrawFeedback(view);
        return RecordingTool::Process(view, message, flags, point);
    }
};

// Keeps the state a command handler sets. The optionals separate a handler that set false from one
// that did not touch the state at all.
class CommandState : public IToolCommandUi {
public:
    explicit CommandState(unsigned id) : m_id(id) {}
    unsigned GetId() const override { return m_id; }
    void Enable(bool on) override { enabled = on; }
    void SetCheck(bool on) override { checked = on; }
    std::optional<bool> enabled;
    std::optional<bool> checked;

private:
    unsigned m_id;
};

std::string CurrentToolClass(CPlotDoc& drawing)
{
    CActProc* tool = drawing.GetToolManager()->GetCurrentProc();
    // No current tool gives an empty name, so a comparison with a class name fails without reading
    // a null pointer.
    return tool ? tool->GetRuntimeClass()->m_lpszClassName : std::string();
}

} // namespace

TEST_F(PlotViewTest, ScrollingWithTheScrollBarLeavesNoTraceOfTheBandAtItsOldPlace)
{
    // This ends the fixture's recording tool as well; the test works with its own pointer from
    // here on.
    document.manager.ClearProcs();
    auto owned = std::make_unique<BandTool>();
    BandTool* bandTool = owned.get();
    document.manager.PushProc(std::move(owned));
    ZoomIntoCanvas();
    view.ScrollToPosition({0, 0});
    view.Surface();

    bandTool->MakeFeedback();
    bandTool->GetFeedback()->SetSizeXY(2000.0, 1500.0, 0);
    bandTool->GetFeedback()->SetOriginXY(2000.0, 5000.0);
    // Drawing the band and marking it as shown belong together: the flag tells the tool at the
    // next repaint that a band was on the surface and has to be drawn again.
    bandTool->DrawFeedback(&view);
    bandTool->SetFeedbackShown(true);

    // Moving the scroll bar goes through the same path as a user dragging it, which has to update
    // the transform before the band is drawn at its new place.
    view.horizontalScrollBar()->setValue(45);
    EXPECT_EQ(view.GetTransform().ScrollX, 45);
    EXPECT_TRUE(bandTool->IsFeedbackShown());
    // Taking the band off now must leave exactly the drawing at the new position.
    bandTool->DrawFeedback(&view);
    bandTool->SetFeedbackShown(false);
    // The band has just been drawn a second time, which takes it off. If scrolling had left part
    // of it behind, or had drawn it in the wrong place, this copy would differ from the full
    // repaint made next.
    const QImage withoutBand = view.Surface().copy();
    view.Invalidate();
    EXPECT_EQ(view.Surface(), withoutBand);
}

TEST_F(PlotViewTest, WheelScrollsThreeLinesANotchAndNothingWithControl)
{
    ZoomIntoCanvas();
    view.ScrollToPosition({0, 0});
    // Qt counts 120 units to a wheel notch; a negative value turns the wheel towards the user and
    // scrolls down.
    const auto wheel = [this](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(30, 30);
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    // The Ctrl case runs first, while the position is still 0, so any movement it caused would be
    // visible.
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(view.GetScrollPosition().y, 0);
    wheel(-120, Qt::NoModifier);
    // A notch scrolls the number of lines set in the system, limited to a tenth of the canvas
    // height. The limit keeps a small canvas from being passed in a few notches.
    const int notch =
        std::min(QApplication::wheelScrollLines() * view.GetLineSize().cy, view.GetTotalSize().cy / 10);
    EXPECT_EQ(view.GetScrollPosition().y, notch);
    EXPECT_EQ(view.GetTransform().ScrollY, notch);
}

TEST_F(PlotViewTest, CommandStatesFollowThePictureThePrintableElementsAndTheSwitches)
{
    const auto state = [this](unsigned id) {
        CommandState command(id);
        // The return value says whether the view claims the command, the recorded state says what
        // it decided; the lambda checks the first for each id asked.
        EXPECT_TRUE(view.OnUpdateCommandUi(command)) << id;
        return command;
    };
    // No picture: every picture command but loading is disabled.
    for (unsigned id : {32881u, 32883u, 32885u, 33108u, 33152u, 33188u})
        EXPECT_EQ(state(id).enabled, false) << id;
    // Loading follows the rule of commands whose tool may not be built yet.
    EXPECT_EQ(state(32880).enabled, !document.manager.IsCommandWithoutTool(32880));
    // A new drawing holds only its options holder: nothing to print.
    EXPECT_EQ(state(33155).enabled, false);
    // The optional has to hold false: a command that was claimed but left without a state would
    // fail here too.
    EXPECT_EQ(state(33156).enabled, false);

    view.GetTransform().SnapSwitch = 0;
    view.GetTransform().PictureInFront = 0;
    EXPECT_EQ(state(33196).checked, false);
    // This check mark works the other way round from the snap one: it is set while PictureInFront
    // is 0.
    EXPECT_EQ(state(33195).checked, true);
    view.GetTransform().SnapSwitch = 1;
    EXPECT_EQ(state(33196).checked, true);

    CommandState unknown(57600);
    EXPECT_FALSE(view.OnUpdateCommandUi(unknown));
}

// A menu item whose command can start nothing is disabled; one whose tool
// exists follows its own rule.
TEST_F(PlotViewTest, CommandsThatStartNothingAreDisabled)
{
    struct Case {
        unsigned id;
        // Without a value the view must claim the command but leave its enabled state untouched.
        std::optional<bool> enabled;
    };
    const Case cases[] = {
        {32775, true},                         // wall tool: enabled by its rule
        {32805, std::nullopt},                 // select tool: its rule leaves the state alone
        {32788, std::nullopt},                 // zoom in
        {33004, false},                        // claimed by the view without a row: starts nothing
        {32807, false},        {57856, false}, // a row whose tool class does not exist (OLE insertion)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new object for each command starts without a state, so nothing carries over from the
        // row before.
        CommandState command(c.id);
        EXPECT_TRUE(view.OnUpdateCommandUi(command));
        EXPECT_EQ(command.enabled, c.enabled);
    }
}

TEST(PlotViewOfDocument, ShowsANewDrawingAndLeavesItsDocumentWhenClosed)
{
    TempDir temp;
    CRegistryStore store{temp.file("registry.txt")};
    CPlotApp app{{(temp.path() / "user/").string(), (temp.path() / "program/").string()}, &store};
    CPlotDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    {
        CPlotView view(document);
        view.resize(300, 200);
        view.show();
        view.OnInitialUpdate();
        EXPECT_EQ(document.GetFirstPlotView(), &view);
        // The view registers with the plan as well as with the document, and both lists have to be
        // empty again after the block.
        EXPECT_EQ(document.GetPlan()->GetViews().size(), 1u);
        EXPECT_FALSE(view.Surface().isNull());
        EXPECT_EQ(view.GetTransform().StoryText, "1階");
        std::string name;
        EXPECT_EQ(view.StepStory(+1, &name), 0);
        EXPECT_EQ(view.GetTransform().Story->GetName(), "2階");
    }
    // A view left in either list would be a pointer to a destroyed object.
    EXPECT_EQ(document.GetViewCount(), 0);
    EXPECT_TRUE(document.GetPlan()->GetViews().empty());
}

TEST_F(PlotViewTest, DrawingWithElementsOpensFittedToThemAndPrintsThemAsItsArea)
{
    const CVector2F low(910, 910);
    const CVector2F high(2730, 1820);
    // The function is static and serves all views. This one refers to local variables of the test,
    // so it has to be removed again before the test ends.
    CPlotView::SetDrawingExtentsFunction([&](IToolView&, CVector2F& first, CVector2F& second) {
        first = low;
        second = high;
        return true;
    });
    // The first initial update ran in the fixture without elements; running it again fits the view
    // to the box now reported.
    view.OnInitialUpdate();
    // The box fills the client area along its limiting side, centred.
    const CSize client = view.GetClientSize();
    const CPoint scroll = view.GetScrollPosition();
    CVector2F middle;
    view.GetTransform().DeviceToWorld(CVector2F(scroll.x + client.cx / 2.0, scroll.y + client.cy / 2.0),
                                      middle);
    const double pixel = 1.0 / view.GetTransform().Scale;
    // The middle of the box is ((910 + 2730) / 2, (910 + 1820) / 2) = (1820, 1365).
    EXPECT_NEAR(middle.x, 1820, 2 * pixel);
    EXPECT_NEAR(middle.y, 1365, 2 * pixel);
    // The box measures 1820 × 910 mm. The smaller of the two ratios is the scale at which both
    // sides fit into the client area.
    EXPECT_NEAR(view.GetTransform().Scale, std::min(client.cx / 1820.0, client.cy / 910.0), 1e-9);

    const CVector2F area = view.PreparePrintArea();
    EXPECT_EQ(area.x, 1820);
    EXPECT_EQ(area.y, 910);
    // Preparing the area also marks it as given, so later calls keep using it until the mark is
    // cleared.
    EXPECT_EQ(view.Printer().areaGiven, 1);
    CPlotView::SetDrawingExtentsFunction({});

    // Without elements the area falls back to the canvas once the given area is cleared.
    view.Printer().areaGiven = 0;
    // 9100 is the width of the fake document's site.
    EXPECT_EQ(view.PreparePrintArea().x, 9100);
}

TEST(PlanPrinter, PageMappingFitsTheCanvasOrTheAreaOrPrintsAtScale)
{
    const CVector2F canvas(20000, 10000);
    const CVector2F pageMm(297, 210);                   // A4 landscape
    const CVector2F pagePixels(297 * 10.0, 210 * 10.0); // 10 pixels a millimetre
    struct Case {
        const char* name;
        int areaGiven;
        int atScale;
        double expectedScale; // pixels per model millimetre
    } cases[] = {{"canvas", 0, 0, std::min(2970.0 / 20000, 2100.0 / 10000)},
                 {"area", 1, 0, std::min(2970.0 / 4000, 2100.0 / 1000)},
                 {"1:100", 0, 1, 10.0 / 100}};
    // The canvas gives min(0.1485, 0.21) = 0.1485 and the area of 4000 × 1000 mm gives min(0.7425,
    // 2.1) = 0.7425. At 1:100 the paper size plays no part: 10 pixels a millimetre divided by 100
    // is 0.1.
    for (const Case& c : cases) {
        CPlanPrinter printer;
        printer.areaGiven = c.areaGiven;
        printer.atScale = c.atScale;
        printer.scale = 100;
        // An area is set in all the cases; areaGiven alone decides whether it is used, as the
        // canvas case shows.
        printer.SetPrintArea(CVector2F(1000, 1000), CVector2F(5000, 2000));
        CViewTransform transform;
        printer.MapToPage(transform, canvas, pagePixels, pageMm);
        EXPECT_NEAR(transform.Scale, c.expectedScale, 1e-9) << c.name;
    }
}

TEST(PlanPrinter, AtScaleHoldsTheScaleWhicheverSideOfTheCanvasIsLonger)
{
    // Wide, tall and square canvases must give the same 10 / 50 = 0.2 pixels per millimetre. At
    // that scale 20000 mm take 4000 pixels, more than the page's 2100, and the scale must still
    // not shrink to fit.
    for (const CVector2F& canvas :
         {CVector2F(20000, 10000), CVector2F(10000, 20000), CVector2F(8000, 8000)}) {
        CPlanPrinter printer;
        printer.atScale = 1;
        printer.scale = 50;
        CViewTransform transform;
        printer.MapToPage(transform, canvas, CVector2F(2100, 2970), CVector2F(210, 297)); // A4 portrait
        EXPECT_NEAR(transform.Scale, 10.0 / 50, 1e-12) << canvas.x;
        // The canvas's middle is the page's middle.
        CVector2F middle;
        // (1050, 1485) is half of the 2100 × 2970 pixel page. Centring makes an oversized canvas
        // overhang equally on opposite sides.
        transform.DeviceToWorld(CVector2F(1050, 1485), middle);
        EXPECT_NEAR(middle.x, canvas.x / 2, 1e-6);
        EXPECT_NEAR(middle.y, canvas.y / 2, 1e-6);
    }
}

namespace {

// The main frame as the view sees it: every message and call is kept.
class RecordingViewHost : public IPlotViewHost {
public:
    void OnViewCreated(CPlotView&) override { ++views; }
    void OnViewDestroyed(CPlotView&) override { --views; }
    void SetCurrentView(CPlotView& view) override { current = &view; }
    void RefreshAreaPanes(CPlotView&) override { ++areaRefreshes; }
    std::intptr_t SendFrameMessage(unsigned message, std::intptr_t, std::intptr_t lParam) override
    {
        // The number of each message is kept in order of arrival, so a test can check the sequence
        // as well as the contents.
        messages.push_back(message);
        if (message == WM_PLOT_GETSTORY)
            record = *reinterpret_cast<const StoryDisplayRecord*>(lParam);
        if (message == WM_PLOT_ITEMCHOSEN)
            chosen = *reinterpret_cast<const std::string*>(lParam);
        return 0;
    }
    bool IsPrinting() const override { return false; }
    void SetPrinting(bool) override {}
    // Accepts a single room name, so a test can take both the known and the unknown path.
    bool SelectRoomType(const std::string& name) override { return name == "洋室"; }
    void ForwardToTools(unsigned event, int commandId) override { forwarded.push_back({event, commandId}); }
    int RunPropertyListDialog(CPlotView&) override { return propertyChoice; }
    void RunPrint(CPlotView&, bool preview) override { prints.push_back(preview); }
    int GetViewOption() const override { return 0; }
    void PostMenuCommand(int commandId) override { menuCommands.push_back(commandId); }

    int views = 0;
    CPlotView* current = nullptr;
    int areaRefreshes = 0;
    std::vector<unsigned> messages;
    StoryDisplayRecord record;
    std::string chosen;
    std::vector<std::pair<unsigned, int>> forwarded;
    // -1 is the answer of a cancelled dialog; tests set another number to make a choice.
    int propertyChoice = -1;
    std::vector<bool> prints;
    std::vector<int> menuCommands;
};

} // namespace

TEST(PlotViewHost, FrameLearnsOfTheViewItsStoriesRoomChoicesAndPrints)
{
    FakeViewDocument document;
    RecordingViewHost host;
    {
        CPlotView view(document, &host);
        EXPECT_EQ(host.views, 1);
        view.resize(300, 200);
        view.OnInitialUpdate();
        // Exactly these two messages, in this order: the frame hears of the new view before it
        // receives the story record.
        EXPECT_EQ(host.messages, (std::vector<unsigned>{WM_PLOT_VIEWINIT, WM_PLOT_GETSTORY}));
        EXPECT_EQ(host.record.storyName, "1階");
        EXPECT_EQ(host.record.snapSwitch, 1);

        view.OnActivateView(true);
        EXPECT_EQ(host.current, &view);
        EXPECT_EQ(host.areaRefreshes, 1);

        // The frame rejects this name, so neither the name nor a tool event may be sent on.
        view.SelectRoomType("和室の無い名前");
        EXPECT_TRUE(host.forwarded.empty());
        view.SelectRoomType("洋室");
        EXPECT_EQ(host.chosen, "洋室");
        ASSERT_EQ(host.forwarded.size(), 1u);
        // An accepted name reaches the frame first as the chosen item, then as an event for the
        // room tool.
        EXPECT_EQ(host.forwarded[0], (std::pair<unsigned, int>{WM_PLOT_SETROOMTYPE, CommandId::Room}));

        // The property list: a cancelled dialog starts nothing, a choice goes to the tool.
        const size_t started = document.selectedTools.size();
        // With the answer still -1 the tool list must keep its length.
        view.OnCommand(32828);
        EXPECT_EQ(document.selectedTools.size(), started);
        host.propertyChoice = 2;
        view.OnCommand(32828);
        EXPECT_EQ(document.selectedTools.back(), CommandId::Property);

        // Print and preview go to the frame with the area the print dialog left.
        view.SetPrintArea(CVector2F(0, 0), CVector2F(1000, 1000), true);
        // The first command asks for the preview and the other two for a print, hence true, false,
        // false in the recorded order.
        view.OnCommand(57609);
        view.OnCommand(57608);
        view.OnCommand(57607);
        EXPECT_EQ(view.Printer().areaGiven, 1);
        EXPECT_EQ(host.prints, (std::vector<bool>{true, false, false}));
    }
    // The view also reports its own destruction, so the frame does not keep counting a view that
    // is gone.
    EXPECT_EQ(host.views, 0);
}

TEST_F(PlotViewTest, PointFromAnotherWindowReachesTheToolAsADevicePoint)
{
    view.GetTransform().SnapSwitch = 0;
    // The message carries the address of two integers, x and then y. The array has to live until
    // sendEvent returns, which it does as a local variable.
    int point[2] = {120, 90};
    CPlotMessageEvent message(WM_PLOT_POINTINPUT, reinterpret_cast<std::intptr_t>(point), 0);
    QApplication::sendEvent(&view, &message);
    const RecordingTool::Event* input = tool->Last(WM_PLOT_POINTINPUT);
    ASSERT_NE(input, nullptr);
    CVector2F expected;
    // The pair is converted as it is: these are device coordinates, so no scroll position is
    // added, unlike for a mouse event.
    view.GetTransform().DeviceToWorld(CVector2F(120, 90), expected);
    EXPECT_NEAR(input->point.x, expected.x, 1e-9);
    EXPECT_NEAR(input->point.y, expected.y, 1e-9);
    EXPECT_EQ(message.Result(), 0);
}

namespace {

// Sends a mouse event to the widget at its client point, as the window system would.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint client, Qt::MouseButtons buttons)
{
    const QPointF global = widget.mapToGlobal(QPointF(client));
    // The button names the one that caused the event, the buttons those held after it; a release
    // therefore passes NoButton for the second.
    QMouseEvent event(type, QPointF(client), global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The popup menu on the screen, once it is shown.
QMenu* ShownPopup()
{
    // Looks through the top-level windows of the application, since a popup is a window of its own
    // and not a child of the view.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            return menu;
    return nullptr;
}

// Runs the action on the popup as soon as it is shown; a popup that does not
// show in time fails the test, and any popup open then is closed.
void WhenPopupShown(std::function<void(QMenu&)> action,
                    QDeadlineTimer deadline = QDeadlineTimer(ModalDialogs::kDeadline))
{
    // Has to be called before the popup opens, because the opening call blocks in its own event
    // loop. The timer fires inside that loop and looks again every 10 ms.
    QTimer::singleShot(10, [action, deadline] {
        if (QMenu* popup = ShownPopup()) {
            action(*popup);
        } else if (deadline.hasExpired()) {
            ADD_FAILURE() << "no popup menu shown within the deadline";
            // Closing the popup lets the blocked call return, so the test ends with a failure
            // instead of hanging.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        } else {
            // The same deadline is passed on; leaving it out would evaluate the default again and
            // the waiting would have no end.
            WhenPopupShown(action, deadline);
        }
    });
}

} // namespace

TEST_F(PlotViewTest, BandTrackerFollowsTheDragAndLeavesNothingOnTheSurface)
{
    const QImage before = view.Surface().copy();
    QWidget& area = *view.viewport();
    bool bandSeen = false;
    // Queued before the tracker starts, since TrackRubberBand does not return until the drag is
    // over. The lambda may refer to local variables because it runs while that call is still in
    // progress.
    QTimer::singleShot(0, [&] {
        SendMouse(area, QEvent::MouseMove, {60, 40}, Qt::LeftButton);
        SendMouse(area, QEvent::MouseMove, {120, 90}, Qt::LeftButton);
        // Sampled in the middle of the drag, the only time the band is on the surface; afterwards
        // the surface must equal the first copy.
        bandSeen = view.Surface() != before;
        SendMouse(area, QEvent::MouseButtonRelease, {120, 90}, Qt::NoButton);
    });
    CRect band;
    ASSERT_TRUE(view.TrackRubberBand({10, 20}, band));
    // The rectangle runs from the start point given to the tracker to the point of the release.
    EXPECT_EQ(band, (CRect{10, 20, 120, 90}));
    EXPECT_TRUE(bandSeen);
    EXPECT_EQ(view.Surface(), before);
    EXPECT_FALSE(tool->Received(ToolEvent::MouseMove) || tool->Received(ToolEvent::LeftUp))
        << "the tool is not re-entered while the band is dragged";

    QTimer::singleShot(0, [&] {
        SendMouse(area, QEvent::MouseMove, {200, 100}, Qt::LeftButton);
        // The key goes to the view while the mouse events go to the viewport, so the tracker has
        // to watch both.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&view, &escape);
    });
    // No release is sent in this round; the call returns because of the key alone, and the band
    // must be gone as well.
    EXPECT_FALSE(view.TrackRubberBand({10, 20}, band)) << "Escape cancels";
    EXPECT_EQ(view.Surface(), before);
}

TEST(PlotViewMenu, ToolMenuShowsItsItemsAndPostsTheChosenCommand)
{
    TempDir temp;
    CRegistryStore store{temp.file("registry.txt")};
    CPlotApp app{{(temp.path() / "user/").string(), (temp.path() / "program/").string()}, &store};
    FakeViewDocument document;
    RecordingViewHost host;
    CPlotView view(document, &host);
    view.resize(300, 200);
    view.show();
    view.OnInitialUpdate();

    const ToolMenu menu = ToolMenuItems::StepBackSelectView();
    QStringList shown;
    QStringList viewItems;
    // Prepared first, because TrackPopupMenu returns only once the menu is closed.
    WhenPopupShown([&](QMenu& popup) {
        for (QAction* action : popup.actions())
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // The last entry is the view submenu, whose own entries are listed separately.
        if (QMenu* sub = popup.actions().back()->menu())
            for (QAction* action : sub->actions())
                viewItems << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // The user picks "選択" with the keyboard.
        popup.setActiveAction(popup.actions()[2]);
        // Index 2 is the third entry, after the step-back item and a separator; Return then
        // triggers the active entry.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&popup, &enter);
    });
    EXPECT_EQ(view.TrackPopupMenu(menu, CVector2F(50, 40)), 32805);
    EXPECT_EQ(shown, (QStringList{"ｵﾍﾟﾚｰｼｮﾝﾊﾞｯｸ", "-", "選択", "-", "表示"}));
    EXPECT_EQ(viewItems, (QStringList{"拡大", "縮小", "-", "標準サイズ表示(&A)", "物件全体表示(&W)"}));
    // The command runs after the tool's event, through the frame like a menu command.
    EXPECT_EQ(host.menuCommands, (std::vector<int>{32805}));

    WhenPopupShown([](QMenu& popup) { popup.close(); });
    // Closing yields 0 and posts nothing, so the list still holds the one command from before.
    EXPECT_EQ(view.TrackPopupMenu(menu, CVector2F(50, 40)), 0) << "closed without a choice";
    EXPECT_EQ(host.menuCommands.size(), 1u);
}

// 作成 → 壁移動 and 編集 → 移動 take the same selections for the wall move.
TEST(PlotViewOfADrawing, TheWallMoveAndTheMoveCommandAgreeOnWhichSelectionIsOneWall)
{
    EditBench bench;
    CHeadlessMessages messages;
    CMessageService::Install(&messages);
    CPlotDoc drawing;
    ASSERT_TRUE(drawing.OnNewDocument());
    CPlan& plan = *drawing.GetPlan();
    // The two rooms lie side by side and share the edge x = 3640. The first wall stands on that
    // edge, the second on the upper edge of the left room, and the third at x = 1820 in the middle
    // of the left room.
    CStoryData* first = plan.GetHouse().GetStoryList()->FindByNumber(1);
    CRoomEx* left = AddRoomToPlan(plan, first, "洋室", 0, 0, 3640, 2730);
    AddRoomToPlan(plan, first, "洋室", 3640, 0, 7280, 2730);
    CWallEx* between = AddWallToPlan(plan, first, {3640, 0}, {3640, 2730});
    CWallEx* other = AddWallToPlan(plan, first, {0, 2730}, {3640, 2730});
    CWallEx* inside = AddWallToPlan(plan, first, {1820, 500}, {1820, 2000});
    // Places a fitting at a point, turned by 90 degrees to run along the vertical walls. The house
    // takes ownership and returns a plain pointer, and the shape is built once the point, width,
    // angle and story are set.
    auto fittingAt = [&](double x, double y, double width) {
        auto fitting = std::make_unique<CFittingEx>();
        fitting->AddPoint(std::make_unique<CVector2F>(x, y));
        fitting->m_dWidth = width;
        fitting->SetAngle(90.0);
        fitting->SetStory(first);
        CArchiBase* added = plan.GetHouse().AddChild(std::move(fitting));
        added->BuildShape();
        return added;
    };
    CArchiBase* doorInTheWall = fittingAt(3640, 1000, 780.0);
    CArchiBase* windowInTheWall = fittingAt(3640, 2200, 600.0);
    // This one sits on the wall at x = 1820, so it does not belong to the wall between the rooms.
    CArchiBase* doorInsideTheRoom = fittingAt(1820, 1250, 600.0);
    {
        CPlotView view(drawing);
        view.resize(640, 480);
        view.show();
        view.OnInitialUpdate();
        CArchiSet& selection = *drawing.GetToolManager()->GetSelection();
        const struct Case {
            const char* name;
            std::vector<CArchiBase*> selected;
            bool wallMove;
        } cases[] = {{"nothing", {}, false},
                     {"a room", {left}, false},
                     {"one wall between two rooms", {between}, true},
                     {"that wall with its door (a click picks both)", {between, doorInTheWall}, true},
                     {"that wall with its door and window", {between, doorInTheWall, windowInTheWall}, true},
                     {"that wall with a door in another wall", {between, doorInsideTheRoom}, false},
                     {"two walls", {between, other}, false},
                     {"a wall and a room", {between, left}, false},
                     {"a wall inside one room", {inside}, false},
                     {"a wall inside one room with its door", {inside, doorInsideTheRoom}, false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Returns to the select tool before the selection is replaced, because the command
            // tried just before may have left another tool running. It is used ahead of each of
            // the two commands, so both judge the same selection.
            auto selectOnly = [&] {
                ASSERT_TRUE(view.OnCommand(32805));
                selection.DeselectAll();
                for (CArchiBase* element : c.selected)
                    selection.Add(element, 0);
            };
            selectOnly();
            CommandState wallMove(33145);
            ASSERT_TRUE(view.OnUpdateCommandUi(wallMove));
            EXPECT_EQ(wallMove.enabled, c.wallMove);
            view.OnCommand(33145);
            // A refused wall move must leave the select tool current instead of starting a tool
            // without a wall to move.
            EXPECT_EQ(CurrentToolClass(drawing), c.wallMove ? "CWallMoveTransformProc" : "CSelectProc");

            selectOnly();
            view.OnCommand(32832);
            // For other selections the move command may start a different tool, so the check asks
            // only whether it is the wall move tool.
            EXPECT_EQ(CurrentToolClass(drawing) == "CWallMoveTransformProc", c.wallMove) << "編集 → 移動";
        }
        selection.DeselectAll();
        selection.Add(between, 0);
        view.OnCommand(33145);
        ASSERT_EQ(CurrentToolClass(drawing), "CWallMoveTransformProc");
        // With the wall already selected, the tool skips its picking stage and stands at step 2
        // without a click.
        EXPECT_EQ(drawing.GetToolManager()->GetCurrentProc()->GetStep(), 2)
            << "the moved wall follows the mouse";
    }
    // The message service still points to a local object of this test and has to let go of it
    // before that object is destroyed.
    CMessageService::Install(nullptr);
}
