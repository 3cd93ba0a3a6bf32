#include "CActProcManager.h"
#include "CChildFrame.h"
#include "CDrawText.h"
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CMainFrame.h"
#include "CMessageService.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CPlotView.h"
#include "CRegistryStore.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "CommandIds.h"
#include "FileIdentity.h"
#include "MessageBox.h"
#include "MinimizedLayout.h"
#include "TempDir.h"
#include "TestSheetSettings.h"
#include "ToolMessages.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kWindowNew = 57648;
constexpr int kWindowArrange = 57649;
constexpr int kUndo = 57643;

// The pixels of a column of the surface from top to bottom (exclusive) that
// differ from the colour.
int PixelsOtherThan(const QImage& image, int x, int top, int bottom, QRgb colour)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        count += image.pixel(x, y) != colour ? 1 : 0;
    return count;
}

int RowPixelsOtherThan(const QImage& image, int y, int left, int right, QRgb colour)
{
    int count = 0;
    for (int x = left; x < right; ++x)
        count += image.pixel(x, y) != colour ? 1 : 0;
    return count;
}

// The main window with real drawings in real views, on a work area of a
// known size.
class DrawingWindowsTest : public testing::Test {
protected:
    DrawingWindowsTest()
    {
        CMessageService::Install(&messages);
        frame.resize(1100, 800);
        UseTestSheetSettings(app.GetEnvData());
    }
    ~DrawingWindowsTest() override { CMessageService::Install(nullptr); }

    CPlotDoc& NewDrawing(const std::string& title)
    {
        CPlotDoc& document = frame.AddDocument(std::make_unique<CPlotDoc>());
        document.SetTitle(title);
        EXPECT_TRUE(document.OnNewDocument());
        return document;
    }
    CChildFrame& Show(CPlotDoc& document)
    {
        CChildFrame* child = frame.OpenDocumentWindow(document);
        QApplication::processEvents();
        return *child;
    }
    QSize Area() const { return frame.MdiArea().viewport()->size(); }
    static CPlotView& ViewOf(CChildFrame& child) { return *static_cast<CPlotView*>(child.widget()); }
    std::vector<CChildFrame*> WindowsOf(const CPlotDoc& document) const
    {
        std::vector<CChildFrame*> windows;
        for (QMdiSubWindow* window : frame.MdiArea().subWindowList())
            if (auto* child = qobject_cast<CChildFrame*>(window); child && child->GetDocument() == &document)
                windows.push_back(child);
        return windows;
    }
    void ExpectWorkingSize(const QWidget& window, const char* which) const
    {
        EXPECT_GE(window.width(), Area().width() * 2 / 3) << which;
        EXPECT_GE(window.height(), Area().height() * 2 / 3) << which;
        EXPECT_TRUE(QRect(QPoint(0, 0), Area()).contains(window.geometry())) << which;
    }
    bool Run(int commandId)
    {
        frame.UpdateCommandUi();
        QAction* action = frame.FindAction(commandId);
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        QApplication::processEvents();
        return true;
    }

    CHeadlessMessages messages;
    TempDir temp;
    CRegistryStore store{temp.file("registry.txt")};
    CPlotApp app{{temp.path().string() + "/", temp.path().string() + "/"}, &store};
    CMainFrame frame{app};
};

} // namespace

// Each new window takes the cascade's next place at most of the work area;
// once the user works maximised, the next one opens maximised too.
TEST_F(DrawingWindowsTest, NewWindowsOpenAtASizeToWorkIn)
{
    frame.show();
    std::set<std::pair<int, int>> corners;
    for (const char* title : {"一", "二", "三"}) {
        CChildFrame& child = Show(NewDrawing(title));
        ExpectWorkingSize(child, title);
        corners.insert({child.x(), child.y()});
    }
    EXPECT_EQ(corners.size(), 3u) << "each window shows the title bars of those under it";

    frame.ActiveChildFrame()->showMaximized();
    CChildFrame& fourth = Show(NewDrawing("四"));
    EXPECT_TRUE(fourth.isMaximized());
}

// A drawing named on the command line opens before the main window is up.
TEST_F(DrawingWindowsTest, AWindowOpenedBeforeTheMainWindowIsShownGetsAWorkingSizeToo)
{
    CChildFrame* child = frame.OpenDocumentWindow(NewDrawing("一"));
    frame.show();
    QApplication::processEvents();
    ExpectWorkingSize(*child, "opened before the main window was shown");
    EXPECT_EQ(frame.windowTitle(), "Kalvento3 - 一") << "the main window names the active drawing";
}

// The main title names the active drawing once, whether its window is
// maximised or not, through opening, renaming, switching and restoring.
TEST_F(DrawingWindowsTest, TheMainTitleNamesTheActiveDrawingOnce)
{
    frame.show();
    CChildFrame& first = Show(NewDrawing("無題1"));
    EXPECT_EQ(frame.windowTitle(), "Kalvento3 - 無題1");

    first.showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(frame.windowTitle(), "Kalvento3 - [無題1]");

    CPlotDoc& second = NewDrawing("無題2");
    CChildFrame& other = Show(second);
    ASSERT_TRUE(other.isMaximized()) << "the next window opens maximised";
    EXPECT_EQ(frame.windowTitle(), "Kalvento3 - [無題2]");

    second.SetTitle("plan.ZCH");
    QApplication::processEvents();
    EXPECT_EQ(frame.windowTitle(), "Kalvento3 - [plan.ZCH]");

    frame.MdiArea().setActiveSubWindow(&first);
    QApplication::processEvents();
    EXPECT_EQ(frame.windowTitle(), "Kalvento3 - [無題1]");

    first.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(frame.windowTitle(), "Kalvento3 - 無題1");
}

// Another spelling of the open drawing's file is that drawing; another
// file is not, also one whose name differs in case only.
TEST_F(DrawingWindowsTest, AnOpenDrawingIsFoundByItsFileWhateverThePathsSpelling)
{
    const fs::path folder = temp.path() / "plans";
    fs::create_directories(folder);
    const fs::path path = folder / "plan.ZCG";
    {
        CPlotDoc writer;
        ASSERT_TRUE(writer.OnNewDocument());
        ASSERT_TRUE(writer.OnSaveDocument(path.string()));
        ASSERT_TRUE(writer.OnSaveDocument((folder / "PLAN.ZCG").string()));
        ASSERT_TRUE(writer.OnSaveDocument((folder / "other.ZCG").string()));
    }
    fs::create_symlink(path, temp.path() / "link.ZCG");
    fs::create_directory_symlink(folder, temp.path() / "linked-folder");
    fs::create_hard_link(path, temp.path() / "hard.ZCG");
    CPlotDoc& drawing = frame.AddDocument(std::make_unique<CPlotDoc>());
    ASSERT_TRUE(drawing.OnOpenDocument(path.string()));

    const std::string plans = folder.string();
    const struct {
        std::string path;
        bool same;
    } cases[] = {
        {path.string(), true},
        {plans + "/./plan.ZCG", true},
        {plans + "//plan.ZCG", true},
        {plans + "/../plans/plan.ZCG", true},
        {(temp.path() / "link.ZCG").string(), true},
        {(temp.path() / "linked-folder/plan.ZCG").string(), true},
        {(temp.path() / "hard.ZCG").string(), true},
        {plans + "/PLAN.ZCG", false},
        {plans + "/other.ZCG", false},
        {plans + "/missing.ZCG", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frame.FindOpenDocument(c.path), c.same ? &drawing : nullptr) << c.path;
        EXPECT_EQ(FileIdentity::SameFile(c.path, path.string()), c.same) << c.path;
    }
    EXPECT_TRUE(FileIdentity::SameFile(plans + "/gone/x.ZCG", plans + "/gone/../gone/x.ZCG"))
        << "files that do not exist compare by their tidied spelling";
}

TEST_F(DrawingWindowsTest, ShowingAnOpenDrawingBringsItsFirstWindowBackToTheFront)
{
    frame.show();
    CPlotDoc& first = NewDrawing("一");
    CChildFrame& firstWindow = Show(first);
    Show(NewDrawing("二"));
    firstWindow.showMinimized();
    frame.MdiArea().setActiveSubWindow(WindowsOf(*frame.GetOpenDocuments()[1])[0]);
    QApplication::processEvents();
    ASSERT_NE(frame.ActiveChildFrame(), &firstWindow);

    frame.ShowDocumentWindow(first);
    EXPECT_EQ(frame.ActiveChildFrame(), &firstWindow);
    EXPECT_FALSE(firstWindow.isMinimized());
    EXPECT_EQ(frame.GetOpenDocuments().size(), 2u);
}

// アイコンの整列 puts the minimised windows side by side along the bottom
// of the work area, whereever the user had dragged them; without a
// minimised window it is greyed.
TEST_F(DrawingWindowsTest, ArrangeIconsLinesTheMinimisedWindowsUpAlongTheBottom)
{
    frame.show();
    std::vector<CChildFrame*> windows;
    for (const char* title : {"一", "二", "三"})
        windows.push_back(&Show(NewDrawing(title)));
    frame.UpdateCommandUi();
    EXPECT_FALSE(frame.FindAction(kWindowArrange)->isEnabled());

    windows[0]->showMinimized();
    windows[1]->showMinimized();
    QApplication::processEvents();
    windows[0]->move(300, 200);
    windows[1]->move(40, 10);
    ASSERT_TRUE(Run(kWindowArrange));
    const int bottom = Area().height();
    EXPECT_EQ(windows[0]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(windows[1]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(std::min(windows[0]->x(), windows[1]->x()), 0);
    EXPECT_FALSE(windows[0]->geometry().intersects(windows[1]->geometry()));
    EXPECT_FALSE(windows[2]->isMinimized()) << "the open window stays where it is";
}

TEST(MinimizedLayout, FillsTheBottomRowThenTheRowAbove)
{
    const std::vector<QSize> sizes(5, QSize(160, 30));
    const std::vector<QPoint> places = MinimizedLayout::Layout(sizes, QSize(500, 400));
    EXPECT_EQ(places, (std::vector<QPoint>{{0, 370}, {160, 370}, {320, 370}, {0, 340}, {160, 340}}));
    EXPECT_EQ(MinimizedLayout::Layout({QSize(600, 30)}, QSize(500, 400)), std::vector<QPoint>{QPoint(0, 370)})
        << "a window wider than the area still gets a place";
}

// 新しいウィンドウを開く: a second window on the same drawing, numbered in
// the titles; both show every change; closing one keeps the drawing open,
// closing the last one asks to save and closes it.
TEST_F(DrawingWindowsTest, NewWindowShowsTheSameDrawingInASecondWindow)
{
    frame.show();
    frame.UpdateCommandUi();
    EXPECT_FALSE(frame.FindAction(kWindowNew)->isEnabled()) << "without a drawing";
    CPlotDoc& drawing = NewDrawing("一");
    CChildFrame& first = Show(drawing);
    CPlan& plan = *drawing.GetPlan();
    CStoryData* story = plan.GetHouse().GetStoryList()->FindByNumber(1);
    ASSERT_NE(story, nullptr);
    // A large text in the middle of the sheet, as one undo step.
    ASSERT_TRUE(plan.GetHistory().BeginStep("文字の作成"));
    auto text = std::make_unique<CDrawText>();
    text->SetText("共有");
    CVector2F at = plan.m_SiteSize / 2.0;
    text->SetSinglePoint(&at);
    text->Font().TextHeight = text->Font().TextWidth = 1500;
    text->BuildShape();
    text->SetStory(story);
    plan.GetHistory().Record(plan.GetHouse().AddChild(std::move(text)), CObjectEntry::kCreated);
    plan.GetHistory().EndStep();
    ViewOf(first).Invalidate();

    ASSERT_TRUE(Run(kWindowNew));
    const std::vector<CChildFrame*> windows = WindowsOf(drawing);
    ASSERT_EQ(windows.size(), 2u);
    CChildFrame& second = *windows[1];
    EXPECT_EQ(drawing.GetViewCount(), 2);
    EXPECT_EQ(first.windowTitle(), "一:1");
    EXPECT_EQ(second.windowTitle(), "一:2");
    EXPECT_EQ(frame.ActiveChildFrame(), &second);
    ExpectWorkingSize(second, "the second window");

    // Undone in the first window, the text goes from both.
    const QImage firstBefore = ViewOf(first).Surface().copy();
    const QImage secondBefore = ViewOf(second).Surface().copy();
    frame.MdiArea().setActiveSubWindow(&first);
    ASSERT_TRUE(Run(kUndo));
    EXPECT_NE(ViewOf(first).Surface(), firstBefore) << "the window of the command";
    EXPECT_NE(ViewOf(second).Surface(), secondBefore) << "the other window of the drawing";

    // Closing one window keeps the drawing, without a question.
    drawing.SetModifiedFlag(true);
    second.close();
    QApplication::processEvents();
    EXPECT_TRUE(messages.Boxes().empty());
    ASSERT_EQ(frame.GetOpenDocuments(), std::vector<CPlotDoc*>{&drawing});
    EXPECT_EQ(first.windowTitle(), "一") << "the window left drops its number";
    EXPECT_EQ(drawing.GetViewCount(), 1);

    messages.ScriptAnswer(IDNO);
    first.close();
    QApplication::processEvents();
    EXPECT_EQ(messages.Boxes().size(), 1u) << "the last window asks to save the changes";
    EXPECT_TRUE(frame.GetOpenDocuments().empty());
}

// A tool's rubber band shows in every window of the drawing; a window that
// paints itself again draws the band on itself and leaves the other
// window's band alone.
TEST_F(DrawingWindowsTest, ARubberBandStaysInTheOtherWindowWhenOneRepaints)
{
    frame.show();
    CPlotDoc& drawing = NewDrawing("一");
    CPlotView& first = ViewOf(Show(drawing));
    ASSERT_TRUE(Run(kWindowNew));
    CPlotView& second = ViewOf(*WindowsOf(drawing)[1]);
    ASSERT_TRUE(Run(CommandId::Wall));
    const QImage plain = second.Surface().copy();
    first.Surface();

    CPoint start;
    CPoint end;
    first.GetTransform().WorldToDevice(drawing.GetPlan()->m_SiteSize * 0.25, start);
    first.GetTransform().WorldToDevice(drawing.GetPlan()->m_SiteSize * 0.75, end);
    CActProcManager& tools = *drawing.GetToolManager();
    tools.Dispatch(&first, ToolEvent::MouseMove, 0, start);
    tools.Dispatch(&first, ToolEvent::LeftDown, 0, start);
    tools.Dispatch(&first, ToolEvent::LeftUp, 0, start);
    tools.Dispatch(&first, ToolEvent::MouseMove, 0, end);
    const QImage banded = second.Surface().copy();
    ASSERT_NE(banded, plain) << "the wall's band shows in the second window";

    first.RecomputeLayout();
    first.Surface();
    EXPECT_EQ(second.Surface(), banded);
}

// On the screen the sheet ends at its edge as it does on paper: beyond its
// right and its bottom edge the screen shows its own colour, as beyond the
// left and the top edge, with no dark band along them.
TEST_F(DrawingWindowsTest, TheScreenShowsTheSheetsRightAndBottomEdgesAsItsLeftAndTopOnes)
{
    frame.show();
    CPlotDoc& document = NewDrawing("一");
    CPlotView& view = ViewOf(Show(document));
    // Smaller than the window, so that the screen shows round every edge.
    view.ZoomAt(CVector2F(0, 0), document.GetPlan()->m_SiteSize, 0.8);
    const QImage& surface = view.Surface();
    ASSERT_TRUE(surface.save(QStringLiteral(KV_TEST_OUTPUT_DIR "/sheet-edge.png")));

    CPoint low;
    CPoint high;
    view.GetTransform().WorldToDevice(CVector2F(0, 0), low);
    view.GetTransform().WorldToDevice(document.GetPlan()->m_SiteSize, high);
    const CPoint scroll = view.GetScrollPosition();
    const int left = std::min(low.x, high.x) - scroll.x;
    const int right = std::max(low.x, high.x) - scroll.x;
    const int top = std::min(low.y, high.y) - scroll.y;
    const int bottom = std::max(low.y, high.y) - scroll.y;
    ASSERT_GE(left, 10);
    ASSERT_GE(top, 10);
    ASSERT_LE(right, surface.width() - 10);
    ASSERT_LE(bottom, surface.height() - 10);

    const QRgb screen = surface.pixel(left / 2, (top + bottom) / 2);
    ASSERT_EQ(surface.pixel((left + right) / 2, top / 2), screen) << "the screen above as left of the sheet";
    ASSERT_NE(surface.pixel(left + 3, top + 3), screen) << "the sheet has a colour of its own";
    // Past the right edge (right and bottom are exclusive) and past the
    // bottom: the screen's colour, but for the grid points on the edge,
    // which reach a pixel over it as on the left edge and on paper.
    for (int k = 0; k < 8; ++k) {
        EXPECT_LE(PixelsOtherThan(surface, right + k, top, bottom, screen), k < 2 ? (bottom - top) / 4 : 0)
            << "column " << k << " past the right edge";
        EXPECT_LE(RowPixelsOtherThan(surface, bottom + k, left, right, screen),
                  k < 2 ? (right - left) / 4 : 0)
            << "row " << k << " past the bottom edge";
    }
    // The sheet reaches its edge: its last column is the sheet's, not the screen's.
    EXPECT_GT(PixelsOtherThan(surface, right - 2, top, bottom, screen), (bottom - top) / 2);
}
