/*
 * Exercises the main window as a whole: menus, bars, command routing, palette values, recent
 * files, window arrangement and the questions at closing. The fixture's tests build a frame over a
 * shared application object and, where a drawing is needed, open a window with a fake view that
 * records what reaches it. Tests about saving also put a real document behind the window. Settings
 * live in the application object, so they outlast a frame and the next one can read them. Where a
 * question is expected, a scripted message service is installed before the frame is built and
 * withdrawn after it is gone.
 */
#include "CChildFrame.h"
#include "CHeadlessMessages.h"
#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CPlotStatusBar.h"
#include "CRegistryStore.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "CascadeLayout.h"
#include "FakeFrameView.h"
#include "MessageBox.h"
#include "TempDir.h"
#include "ToolMessages.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

class MainFrameTest : public testing::Test {
protected:
    CPlotApp::Folders folders() const { return {temp.path().string() + "/", temp.path().string() + "/"}; }

    // A drawing window with a fake view; the frame owns the view.
    FakeFrameView& openDrawing(CMainFrame& frame, const QString& title = QStringLiteral("無題1"))
    {
        // One object fills both arguments. The reference handed back is good only while the frame
        // keeps the window.
        auto* view = new FakeFrameView;
        frame.OpenChildFrame(view, view, title);
        return *view;
    }

    // A drawing held by the frame, shown in a window with a fake view.
    CPlotDoc& openDocument(CMainFrame& frame, const std::string& title)
    {
        // The frame takes ownership, so the reference ends when the frame drops the drawing, as
        // the closing tests make it do.
        CPlotDoc& document = frame.AddDocument(std::make_unique<CPlotDoc>());
        document.SetTitle(title);
        openWindow(frame, document, QString::fromStdString(title));
        return document;
    }
    // One more window of a drawing.
    void openWindow(CMainFrame& frame, CPlotDoc& document, const QString& title)
    {
        auto* view = new FakeFrameView;
        // The last argument ties the window to its drawing. openDrawing passes none, so no
        // document of the test stands behind its windows.
        frame.OpenChildFrame(view, view, title, &document);
    }

    // Initialised from top to bottom: store needs a file name from temp, and app needs the folders
    // and the address of store.
    TempDir temp;
    CRegistryStore store{temp.file("registry.txt")};
    CPlotApp app{folders(), &store};
};

QStringList MenuTitles(const QMainWindow& window)
{
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions())
        titles.append(action->text());
    return titles;
}

// Separators are kept as "|", so a group boundary in the wrong place fails the comparison just as
// a wrong text does.
QStringList ToolTips(const QToolBar& bar)
{
    QStringList tips;
    for (const QAction* action : bar.actions())
        tips.append(action->isSeparator() ? QStringLiteral("|") : action->toolTip());
    return tips;
}

// Searches depth first and returns the first match in menu order, or null. The text has to match
// exactly, including the mnemonic in brackets, trailing dots and a key hint after a tab.
QAction* FindMenuItem(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction* found = FindMenuItem(*action->menu(), text))
                return found;
    }
    return nullptr;
}

// Compares only the items below the titles, not the titles themselves. Each entry of the menu bar
// has to own a menu, since it is dereferenced without a check.
QAction* FindMenuItem(const QMainWindow& window, const QString& text)
{
    for (QAction* top : window.menuBar()->actions())
        if (QAction* found = FindMenuItem(*top->menu(), text))
            return found;
    return nullptr;
}

} // namespace

TEST_F(MainFrameTest, MenusFollowWhetherADrawingIsOpen)
{
    CMainFrame frame(app);
    EXPECT_EQ(MenuTitles(frame), (QStringList{"ファイル(&F)", "表示(&D)", "ヘルプ(&H)"}));
    ASSERT_NE(FindMenuItem(frame, "作成ﾂｰﾙﾊﾞｰ"), nullptr);
    // The item's data carries its command number, which links the menu text to the action that
    // FindAction returns for that number.
    EXPECT_EQ(FindMenuItem(frame, "作成ﾂｰﾙﾊﾞｰ")->data().toInt(), 33142);

    // One open drawing is enough to go from three menus to ten.
    openDrawing(frame);
    EXPECT_EQ(MenuTitles(frame),
              (QStringList{"ファイル(&F)", "編集(&E)", "表示(&D)", "作成(&C)", "作図(&W)", "補助線(&A)",
                           "下絵(&B)", "設定(&O)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
    // Items carry the command's status text; the caption lives in the tool tip.
    const QAction* hideAssist = FindMenuItem(frame, "補助線表示(&I)");
    ASSERT_NE(hideAssist, nullptr);
    EXPECT_EQ(hideAssist->statusTip(), "補助線の表示／非表示を切替えます。");
    EXPECT_EQ(FindMenuItem(frame, "元に戻す(&U)")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(FindMenuItem(frame, "やり直し(&R)")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
}

TEST_F(MainFrameTest, TheSettingsMenuOffersTheDrawingSettingsThenEachPageThenTheInitialSettingsFiles)
{
    CMainFrame frame(app);
    openDrawing(frame);
    // This menu exists only while a drawing is open, so the window has to come first. The pointer
    // stays null if the title is not found, and the assertion then ends the test before it is
    // used.
    const QMenu* settings = nullptr;
    for (const QAction* action : frame.menuBar()->actions())
        if (action->text() == "設定(&O)")
            settings = action->menu();
    ASSERT_NE(settings, nullptr);
    QStringList items;
    for (const QAction* action : settings->actions())
        items.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    EXPECT_EQ(items, (QStringList{"作図設定(&N)", "カラー表示(&L)", "グリッド設定(&G)...", "|",
                                  "部屋設定(&R)...", "壁設定(&W)...", "住宅設備設定(&H)...",
                                  "文字設定(&T)...", "画像設定(&I)...", "方角設定(&D)...", "|",
                                  "初期値の適用(&A)", "初期値の外部保存(&B)", "初期値の外部呼出(&C)"}));
}

TEST_F(MainFrameTest, RestrictedMenusOfferNoNewOrOpenAndSaveBackWithRegister)
{
    CMainFrame frame(app);
    frame.RestrictMenus();
    EXPECT_EQ(FindMenuItem(frame, "新規作成(&N)"), nullptr);
    EXPECT_EQ(FindMenuItem(frame, "開く(&O)..."), nullptr);
    EXPECT_NE(FindMenuItem(frame, "ﾌﾟﾘﾝﾀの設定(&R)..."), nullptr);

    // An open drawing brings the fuller set of menus, so the restriction is checked again to show
    // that it survives the change.
    openDrawing(frame);
    const QMenu& file = *frame.menuBar()->actions().front()->menu();
    QStringList items;
    for (const QAction* action : file.actions())
        items.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    // Only the first five entries are compared; what follows them in the menu is not fixed here.
    EXPECT_EQ(items.mid(0, 5), (QStringList{"閉じる(&C)", "登録(&S)", "|", "画像形式で保存(&I)...",
                                            "画像形式で範囲保存(&H)"}));
    // The caption is 登録, but the number is 57603, the command that the key table test ties to
    // Ctrl+S.
    EXPECT_EQ(FindMenuItem(frame, "登録(&S)")->data().toInt(), 57603);
    EXPECT_EQ(FindMenuItem(frame, "名前を付けて保存(&A)..."), nullptr);
}

TEST_F(MainFrameTest, ToolBarButtonsAndTipsDependOnTheMode)
{
    // Starts with a separator because it follows the mode-dependent buttons directly: 保存 in normal
    // mode, 選択ﾓｰﾄﾞ in restricted mode.
    const QStringList common{"|",
                             "画像形式で範囲保存",
                             "|",
                             "元に戻す",
                             "やり直し",
                             "|",
                             "中心縮小",
                             "中心拡大",
                             "標準サイズ表示",
                             "全表示",
                             "|",
                             "カラー表示",
                             "|",
                             "下絵の表示",
                             "補助線表示",
                             "初期値の適用",
                             "|",
                             "ｸﾞﾘｯﾄﾞ表示順位",
                             "ｽﾅｯﾌﾟ"};
    CMainFrame normal(app);
    EXPECT_EQ(ToolTips(normal.MainToolBar()),
              QStringList({"選択ﾓｰﾄﾞ", "|", "新規ﾌｧｲﾙ", "開く", "名前をつけて保存", "保存"}) + common);
    for (const QAction* action : normal.MainToolBar().actions())
        EXPECT_TRUE(action->isSeparator() || !action->icon().isNull()) << action->toolTip().toStdString();

    // Has to be set before the second frame is built, as the bar is compared straight after
    // construction. What drops out is one separator and the four file buttons.
    app.State().restrictedMode = true;
    CMainFrame restricted(app);
    EXPECT_EQ(ToolTips(restricted.MainToolBar()), QStringList({"選択ﾓｰﾄﾞ"}) + common);
}

TEST_F(MainFrameTest, CommandsGoToTheActiveDrawingFirstThenTheFrameThenTheApplication)
{
    CMainFrame frame(app);
    std::vector<int> appCommands;
    // Records a command before deciding on it, so anything that gets as far as the application
    // shows up, even if it is then declined. Only 57600 is accepted, and only 57600 is enabled.
    frame.SetAppCommandHandler(
        [&appCommands](int id) {
            appCommands.push_back(id);
            return id == 57600;
        },
        [](IToolCommandUi& ui) { return ui.GetId() == 57600; });

    FakeFrameView& first = openDrawing(frame, "一");
    FakeFrameView& second = openDrawing(frame, "二");
    frame.FindAction(32775)->trigger();
    EXPECT_EQ(second.manager.GetCurrentCommand(), 32775);
    // No current tool at all: the first drawing did not see the command.
    EXPECT_EQ(first.manager.GetCurrentProc(), nullptr);

    // The active window decides, not the one opened last.
    frame.MdiArea().setActiveSubWindow(frame.MdiArea().subWindowList().front());
    // subWindowList() returns the windows in creation order by default, so the one just activated
    // is 一, although 二 was opened last.
    frame.FindAction(32788)->trigger();
    EXPECT_EQ(first.manager.GetCurrentCommand(), 32788);

    frame.FindAction(57600)->trigger();
    // A list of one also proves that 32775 and 32788 were taken by the drawings and went no
    // further.
    EXPECT_EQ(appCommands, std::vector<int>{57600});
    EXPECT_EQ(first.commands.back(), 57600); // the view was asked first
}

TEST_F(MainFrameTest, EnableAndCheckStatesFollowTheUpdateRules)
{
    CMainFrame frame(app);
    frame.show();
    frame.UpdateCommandUi();
    // Without a drawing, the tool commands have no handler.
    EXPECT_FALSE(frame.FindAction(32775)->isEnabled());
    EXPECT_TRUE(frame.FindAction(33142)->isChecked());
    EXPECT_FALSE(frame.FindAction(57600)->isEnabled()); // no application handler installed

    // From here on the same commands have a view to answer for them, so the states depend on what
    // that view can do and not on whether one exists.
    FakeFrameView& view = openDrawing(frame);
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.FindAction(32775)->isEnabled());
    EXPECT_FALSE(frame.FindAction(33153)->isEnabled()); // mirror copy needs a selection
    EXPECT_FALSE(frame.FindAction(32788)->isChecked());

    frame.FindAction(32788)->trigger();
    // No UpdateCommandUi() comes between the trigger and this check: running a command refreshes
    // the states. The flag set directly on the fake document next is followed by an explicit call
    // instead.
    EXPECT_TRUE(frame.FindAction(32788)->isChecked());
    view.document.assistLinesShown = true;
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.FindAction(32922)->isChecked());

    // The bar commands check while their bar is shown.
    frame.FindAction(33142)->trigger();
    EXPECT_FALSE(frame.PaletteBar().isVisible());
    EXPECT_FALSE(frame.FindAction(33142)->isChecked());
    // These commands are checkable only while checked, unlike the entries of the window list
    // tested further down, which stay checkable without a mark.
    EXPECT_FALSE(frame.FindAction(33142)->isCheckable()) << "an unchecked item shows no empty box";
    frame.FindAction(33143)->trigger();
    EXPECT_FALSE(frame.MainToolBar().isVisible());
    EXPECT_FALSE(frame.FindAction(33143)->isChecked());
    // The same command works in both directions: the first trigger hid the bar, this one shows it
    // again.
    frame.FindAction(33143)->trigger();
    EXPECT_TRUE(frame.FindAction(33143)->isChecked());
}

TEST_F(MainFrameTest, StatusBarShowsTheToolPanesAndTheMenuPromptInTurn)
{
    CMainFrame frame(app);
    frame.show();
    auto panes = CStatusPaneList::CreateStandard();
    panes->GetAt(0)->SetText("壁");
    frame.SetToolPanes(panes.get());
    frame.SetPaneText(1, "始点を指定");
    EXPECT_EQ(frame.ShownPaneTexts().mid(0, 2), (QStringList{"壁", "始点を指定"}));

    // A status tip with text puts a single prompt pane in place of the tool panes, so five texts
    // remain: the prompt and the four indicators. GetDefaultShown() is 1 during that time.
    QStatusTipEvent prompt(QStringLiteral("壁を作成します。"));
    QApplication::sendEvent(&frame, &prompt);
    EXPECT_EQ(frame.StatusModel().GetDefaultShown(), 1);
    EXPECT_EQ(frame.ShownPaneTexts(), (QStringList{"壁を作成します。", "ｶﾅ", "CAP", "NUM", "SCRL"}));
    // Text set while a prompt is up must not disturb the prompt, but must not be lost either.
    frame.SetPaneText(1, "終点を指定");
    EXPECT_EQ(frame.ShownPaneTexts()[0], "壁を作成します。");

    // An empty tip ends the prompt. The pane then has to show 終点を指定, set in the meantime, and not
    // the 始点を指定 that stood there when the prompt came.
    QStatusTipEvent idle{QString()};
    QApplication::sendEvent(&frame, &idle);
    EXPECT_EQ(frame.ShownPaneTexts().mid(0, 2), (QStringList{"壁", "終点を指定"}));
}

TEST_F(MainFrameTest, ToggleViewFlagTurnsTheActiveViewsGridPriority)
{
    CMainFrame frame(app);
    frame.ToggleViewFlag(); // no drawing: nothing happens

    FakeFrameView& other = openDrawing(frame, "一");
    other.record.storyName = "2階";
    // Leaves the frame holding the record of the first drawing, story 2階. If the toggle started
    // from that record instead of the active view's, 2階 would end up in the second drawing.
    frame.OnGetStory(other.record);
    FakeFrameView& view = openDrawing(frame, "二");
    view.record.storyName = "1階";

    frame.ToggleViewFlag();
    EXPECT_EQ(view.record.gridPriority, 1);
    EXPECT_EQ(view.record.storyName, "1階"); // never the story of another drawing
    // The toggle also asks for the keyboard to go back to the drawing, once per call.
    EXPECT_EQ(view.focusRequests, 1);
    frame.ToggleViewFlag();
    EXPECT_EQ(view.record.gridPriority, 0);
    // The frame's own copy has to follow the view through both steps, 0 to 1 and back to 0.
    EXPECT_EQ(frame.GetStoryRecord().gridPriority, 0);
    EXPECT_EQ(other.recordsTaken, 0);
}

TEST_F(MainFrameTest, RestrictedModeMaximisesTheDrawingAndFitsIt)
{
    app.State().restrictedMode = true;
    CMainFrame frame(app);
    frame.show();
    FakeFrameView& view = openDrawing(frame);
    QApplication::processEvents();
    EXPECT_TRUE(frame.ActiveChildFrame()->isMaximized());
    // Opening the window is all the test did, so both commands come from the frame, 33001 before
    // 33002. In normal mode, checked below, the list stays empty.
    EXPECT_EQ(view.commands, (std::vector<int>{33001, 33002}));

    // The flag sits in the shared application object, so it has to be cleared before the second
    // frame is built.
    app.State().restrictedMode = false;
    CMainFrame normal(app);
    normal.show();
    FakeFrameView& second = openDrawing(normal);
    QApplication::processEvents();
    EXPECT_FALSE(normal.ActiveChildFrame()->isMaximized());
    EXPECT_TRUE(second.commands.empty());
}

TEST_F(MainFrameTest, PaletteValuesReachTheSettingsAndTheApplication)
{
    CMainFrame frame(app);
    frame.SetValue(PaletteValue::AppWallThickness, 120);
    // A single palette value sets the thickness on both sides.
    EXPECT_EQ(app.GetWallThicknessRight(), 120);
    EXPECT_EQ(app.GetWallThicknessLeft(), 120);
    frame.SetValue(PaletteValue::AppShapeWidthLeft, 0); // reads as the default width
    EXPECT_EQ(app.GetDrawWidthLeft(), 50);
    frame.SetValue(PaletteValue::LineColor, 0x0000FF);
    EXPECT_EQ(app.GetEnvData().LineInfo.Color, 0x0000FF);
    EXPECT_EQ(frame.GetValue(PaletteValue::LineColor), 0x0000FF);

    // A double click on a part leaves placement continuous, a click ends it.
    FakeFrameView& view = openDrawing(frame);
    frame.OnPaletteCommand(1765, PaletteEvent::DoubleClicked);
    EXPECT_TRUE(app.IsContinuousPlacement());
    // The same part number comes in both times; only the kind of event differs.
    frame.OnPaletteCommand(1765, PaletteEvent::Clicked);
    EXPECT_FALSE(app.IsContinuousPlacement());
    // The frame hands out the interface meant for the palette, which in the fake is a member of
    // its own, so the addresses are compared.
    EXPECT_EQ(frame.GetCurrentView(), &view.paletteView);
}

TEST_F(MainFrameTest, ClosingAskesToSaveAChangedDrawingAndStaysWhenCancelled)
{
    // Lives outside the inner block, so the frame is destroyed while the service is still
    // installed.
    CHeadlessMessages messages;
    CMessageService::Install(&messages);
    {
        CMainFrame frame(app);
        frame.show();
        CPlotDoc& document = openDocument(frame, "無題1");
        document.SetModifiedFlag(true);
        // A second window of the same drawing closes without a question.
        openWindow(frame, document, "無題1:2");
        // This closes the newer window. The changed drawing is still shown in the other one, so
        // nothing is lost and nothing has to be asked.
        frame.ActiveChildFrame()->close();
        QApplication::processEvents();
        EXPECT_TRUE(messages.Boxes().empty());
        EXPECT_EQ(frame.GetOpenDocuments().size(), 1u);

        // Queued first, because the question is asked and answered inside close().
        messages.ScriptAnswer(IDCANCEL);
        EXPECT_FALSE(frame.close());
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_NE(messages.Boxes()[0].text.find("無題1"), std::string::npos);
        // Cancelling leaves both the drawing and its window in place, so the next close starts
        // from the same state and asks again.
        EXPECT_EQ(frame.GetOpenDocuments().size(), 1u);
        EXPECT_EQ(frame.MdiArea().subWindowList().size(), 1);

        messages.ScriptAnswer(IDNO);
        EXPECT_TRUE(frame.close());
        EXPECT_TRUE(frame.GetOpenDocuments().empty());
        EXPECT_TRUE(frame.MdiArea().subWindowList().isEmpty());
        // With the last window gone the menus shrink back to the three of an empty frame.
        EXPECT_EQ(MenuTitles(frame).size(), 3);
    }
    CMessageService::Install(nullptr);
}

TEST_F(MainFrameTest, BatchRequestsRunAndCloseTheWindowAndOnlyTheImageBatchLosesQuotes)
{
    struct Case {
        unsigned message;
        std::string source;
        std::string destination;
        std::string expectedSource;
        std::string expectedDestination;
    };
    // Quotes go from both paths for WM_PLOT_BATCHIMAGE alone: "/out" with its quotes arrives there
    // as /out, while the other two messages pass it on as it came. The blank inside /data/図面 A
    // stays, and paths without quotes are unchanged for each message.
    const Case cases[] = {
        {WM_PLOT_BATCHIMAGE, "\"/data/図面 A\"", "\"/out\"", "/data/図面 A", "/out"},
        {WM_PLOT_BATCHIMAGE, "/data", "/data", "/data", "/data"},
        {WM_PLOT_BATCHTOZCH, "\"/data\"", "\"/out\"", "\"/data\"", "\"/out\""},
        {WM_PLOT_BATCHTOZCG, "\"/data\"", "/out", "\"/data\"", "/out"},
    };
    for (const Case& c : cases) {
        // A new frame for each case, since a request ends by closing its window.
        CMainFrame frame(app);
        frame.show();
        std::vector<std::string> run;
        frame.SetBatchRunner([&run](int message, const std::string& source, const std::string& destination) {
            run = {std::to_string(message), source, destination};
        });
        frame.OnBatchRequest(static_cast<int>(c.message), c.source, c.destination);
        EXPECT_EQ(run, (std::vector<std::string>{std::to_string(c.message), c.expectedSource,
                                                 c.expectedDestination}));
        EXPECT_FALSE(frame.isVisible());
    }
}

TEST_F(MainFrameTest, RecentDrawingsAreKeptFourDeepAndOpenFromTheFileMenu)
{
    {
        CMainFrame frame(app);
        frame.UpdateCommandUi();
        // With an empty list the first of these commands serves as a disabled placeholder.
        EXPECT_EQ(frame.FindAction(57616)->text(), "最近使ったファイル");
        EXPECT_FALSE(frame.FindAction(57616)->isEnabled());
        // Traced with four places, newest first: after a, b and c the list is c b a. The second a
        // moves to the front instead of appearing twice: a c b. Then d gives d a c b, and e pushes
        // out b, the oldest: e d a c.
        for (const char* path : {"/d/a.ZCH", "/d/b.ZCH", "/d/c.ZCH", "/d/a.ZCH", "/d/d.ZCH", "/d/e.ZCH"})
            frame.AddToRecentFiles(path);
        EXPECT_EQ(frame.RecentFiles(),
                  (std::vector<std::string>{"/d/e.ZCH", "/d/d.ZCH", "/d/a.ZCH", "/d/c.ZCH"}));
    }
    EXPECT_EQ(app.GetProfile().GetProfileString("Recent File List", "File1"), "/d/e.ZCH");

    // This frame is never given a path, so what its menu shows comes from the stored list.
    CMainFrame frame(app);
    std::vector<std::string> opened;
    frame.SetRecentFileOpener([&opened](const std::string& path) {
        opened.push_back(path);
        return true;
    });
    frame.UpdateCommandUi();
    // Numbers and commands run in step: 57616 is entry 1, 57617 entry 2, with the digit as the
    // mnemonic.
    EXPECT_EQ(frame.FindAction(57617)->text(), "&2 /d/d.ZCH");
    EXPECT_TRUE(frame.FindAction(57617)->isEnabled());
    frame.FindAction(57617)->trigger();
    // The opener receives the bare path, without the "&2 " of the menu text.
    EXPECT_EQ(opened, std::vector<std::string>{"/d/d.ZCH"});
}

TEST_F(MainFrameTest, ARoomTypeChosenOnThePaletteBecomesTheCurrentType)
{
    // Added before the frame is built. 洋室, the first one in, is the current type until another is
    // chosen.
    for (const char* name : {"洋室", "和室", "浴室"}) {
        auto type = std::make_unique<CRoomData>();
        type->Name = name;
        app.GetRoomInfo().Add(std::move(type));
    }
    CMainFrame frame(app);
    EXPECT_EQ(app.GetRoomInfo().GetDefault()->Name, "洋室");
    EXPECT_TRUE(frame.SelectRoomType("和室"));
    EXPECT_EQ(app.GetRoomInfo().GetDefault()->Name, "和室");
    EXPECT_TRUE(frame.SelectRoomType("浴室"));
    EXPECT_EQ(app.GetRoomInfo().GetDefault()->Name, "浴室");
    // An unknown name keeps the type chosen last.
    EXPECT_FALSE(frame.SelectRoomType("物置小屋"));
    EXPECT_EQ(app.GetRoomInfo().GetDefault()->Name, "浴室");
}

TEST_F(MainFrameTest, ASaveUnderANewNameRetitlesTheWindowsAndTheSaveQuestionNamesTheFile)
{
    CHeadlessMessages messages;
    CMessageService::Install(&messages);
    {
        CMainFrame frame(app);
        CPlotDoc& document = frame.AddDocument(std::make_unique<CPlotDoc>());
        document.SetTitle("無題1");
        auto* view = new FakeFrameView;
        frame.OpenChildFrame(view, view, "無題1", &document);
        document.SetPathName("/home/user/図面/plan.ZCH", false);
        // The title becomes the last part of the path, extension included. The window follows the
        // document without a further call to the frame.
        EXPECT_EQ(frame.ActiveChildFrame()->windowTitle(), "plan.ZCH");

        document.SetModifiedFlag(true);
        messages.ScriptAnswer(IDNO);
        EXPECT_TRUE(frame.close());
        ASSERT_EQ(messages.Boxes().size(), 1u);
        // The question uses the new title, neither the full path nor the earlier 無題1.
        EXPECT_EQ(messages.Boxes()[0].text, "plan.ZCH への変更を保存しますか?");
    }
    CMessageService::Install(nullptr);
}

TEST_F(MainFrameTest, KeysOfTheAcceleratorTableAndTheirMenuHints)
{
    CMainFrame frame(app);
    openDrawing(frame);
    // The lists are compared whole, order included. The first key is the one a menu displays, so
    // 57643 has to begin with Ctrl+Z, with Alt+Backspace as a second way. An empty list means a
    // command without a key.
    const struct {
        int command;
        QList<QKeySequence> keys;
    } cases[] = {
        {57600, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {57601, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {57603, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {33155, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {33186, {QKeySequence(Qt::CTRL | Qt::Key_A)}},
        {57643, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {57644, {QKeySequence(Qt::CTRL | Qt::Key_R)}},
        {32809, {QKeySequence(Qt::Key_Delete)}},
        {32788, {QKeySequence(Qt::Key_PageUp)}},
        {32789, {QKeySequence(Qt::Key_PageDown)}},
        {33001, {QKeySequence(Qt::Key_Home)}},
        {33104, {QKeySequence(Qt::Key_End)}},
        {33002, {}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(frame.FindAction(c.command), nullptr) << c.command;
        EXPECT_EQ(frame.FindAction(c.command)->shortcuts(), c.keys) << c.command;
    }
    // Here the hint is part of the item's text, set off by a tab, so it has to be written out for
    // the search to match. 物件全体表示 has no key and so no tab.
    for (const char* text : {"拡大(&I)\tPageUp", "縮小(&O)\tPageDown", "標準サイズ表示(&A)\tHome",
                             "再描画(&R)\tEnd", "物件全体表示(&W)"})
        EXPECT_NE(FindMenuItem(frame, text), nullptr) << text;
}

TEST_F(MainFrameTest, TheDrawingWindowTakesTheKeyboardBackWhenADialogCloses)
{
    CMainFrame frame(app);
    frame.show();
    FakeFrameView& view = openDrawing(frame);
    view.setFocusPolicy(Qt::StrongFocus);
    QDialog dialog(&frame);
    dialog.setModal(true);
    dialog.show();
    QApplication::processEvents();
    // Without a window manager the keyboard goes nowhere once the dialog closes.
    dialog.hide();
    // Stages the situation by hand: no active window and no widget with the focus. Events are then
    // processed before the checks, so that the frame gets its chance to react.
    QApplication::setActiveWindow(nullptr);
    view.clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &frame);
    EXPECT_TRUE(view.hasFocus());
}

TEST_F(MainFrameTest, WindowsShowTheProgramsIcon)
{
    CMainFrame frame(app);
    frame.show();
    openDrawing(frame);
    // Checked first because null icons would have equal keys and pass the comparisons below.
    ASSERT_FALSE(frame.windowIcon().isNull());
    ASSERT_NE(frame.ActiveChildFrame(), nullptr);
    // Icons have the same cacheKey() when they share their data, so this shows one icon in use and
    // not two that look alike.
    EXPECT_EQ(frame.ActiveChildFrame()->windowIcon().cacheKey(), frame.windowIcon().cacheKey());
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), frame.windowIcon().cacheKey()) << "dialogs too";
}

TEST_F(MainFrameTest, CloseAsksOnceAndTheDrawingLeftBecomesActive)
{
    CHeadlessMessages messages;
    CMessageService::Install(&messages);
    {
        CMainFrame frame(app);
        frame.show();
        CPlotDoc& first = openDocument(frame, "一");
        CPlotDoc& second = openDocument(frame, "二");
        second.SetModifiedFlag(true);
        // The changed drawing now has two windows and the unchanged one has a single window, so a
        // question per window would show up as a second box.
        openWindow(frame, second, "二:2");
        frame.UpdateCommandUi();
        ASSERT_TRUE(frame.FindAction(57602)->isEnabled());

        messages.ScriptAnswer(IDNO);
        // The command closes the whole drawing with both its windows, whereas closing one child
        // window leaves the drawing open as long as another shows it.
        EXPECT_TRUE(frame.OnCommand(57602));
        QApplication::processEvents();
        EXPECT_EQ(messages.Boxes().size(), 1u) << "one question for the drawing, not one per window";
        EXPECT_EQ(frame.GetOpenDocuments(), std::vector<CPlotDoc*>{&first});
        ASSERT_NE(frame.ActiveChildFrame(), nullptr);
        // With both windows gone, the activation has to pass to the remaining drawing; commands
        // are answered by the active window.
        EXPECT_EQ(frame.ActiveChildFrame()->GetDocument(), &first);
        frame.UpdateCommandUi();
        EXPECT_TRUE(frame.FindAction(32805)->isEnabled()) << "the tool bar serves the drawing left";
    }
    CMessageService::Install(nullptr);
}

// The ウィンドウ menu lists the drawing windows, the active one checked, and
// an item brings its window to the front; overlapping windows keep a size to
// draw in.
TEST_F(MainFrameTest, TheWindowMenuListsTheDrawingsAndCascadeKeepsThemUsable)
{
    CMainFrame frame(app);
    frame.resize(1100, 800);
    frame.show();
    openDrawing(frame, QStringLiteral("一.ZCH"));
    openDrawing(frame, QStringLiteral("二.ZCH"));
    openDrawing(frame, QStringLiteral("三.ZCH"));
    ASSERT_NE(frame.WindowMenu(), nullptr);
    // Refreshes the list and returns the checkable entries only, which leaves out separators and
    // the commands for arranging windows. As it refreshes on each call, entries that were added
    // again instead of replaced would show up twice.
    auto listed = [&frame] {
        frame.ListDrawingWindows();
        QStringList items;
        for (const QAction* action : frame.WindowMenu()->actions())
            if (action->isCheckable())
                items << action->text() + (action->isChecked() ? QStringLiteral(" ✓") : QString());
        return items;
    };
    // The window opened last is the active one and carries the mark.
    EXPECT_EQ(listed(), (QStringList{"&1 一.ZCH", "&2 二.ZCH", "&3 三.ZCH ✓"}));
    for (QAction* action : frame.WindowMenu()->actions())
        if (action->text() == QStringLiteral("&1 一.ZCH"))
            action->trigger();
    EXPECT_EQ(frame.MdiArea().activeSubWindow()->windowTitle(), QStringLiteral("一.ZCH"));
    EXPECT_EQ(listed(), (QStringList{"&1 一.ZCH ✓", "&2 二.ZCH", "&3 三.ZCH"})) << "listed once, not again";

    ASSERT_TRUE(frame.OnCommand(57650)); // 重ねて表示
    // The viewport is the room the windows really have; menus and bars take their share of the
    // 1100 × 800 frame.
    const QSize area = frame.MdiArea().viewport()->size();
    std::set<std::pair<int, int>> corners;
    for (QMdiSubWindow* window : frame.MdiArea().subWindowList()) {
        EXPECT_GE(window->width(), area.width() * 2 / 3) << window->windowTitle().toStdString();
        EXPECT_GE(window->height(), area.height() * 2 / 3) << window->windowTitle().toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(window->geometry()));
        // Windows on the same spot would fall together in the set and leave fewer than three
        // corners.
        corners.insert({window->x(), window->y()});
    }
    EXPECT_EQ(corners.size(), 3u) << "each window shows its title bar";
}

TEST(CascadeLayout, StepsWithinTheAreaAndStartsOverAtItsCorner)
{
    // Three windows need two steps of 30, so each is 900 - 60 = 840 wide and 600 - 60 = 540 high.
    // The third starts at 60, 60 and ends exactly at the far corner of the area.
    const std::vector<QRect> three = CascadeLayout::Layout(3, QSize(900, 600), 30);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], QRect(0, 0, 840, 540));
    EXPECT_EQ(three[2], QRect(60, 60, 840, 540));
    // Forty windows would need 39 steps, so the size stops at 600 × 400, which leaves 300 across
    // and 200 down. The height decides: six steps of 30 make 180 and a seventh would make 210, so
    // indexes 0 to 6 fit and index 7 goes back to the corner.
    const std::vector<QRect> many = CascadeLayout::Layout(40, QSize(900, 600), 30);
    EXPECT_EQ(many[0].size(), QSize(600, 400)) << "never smaller than two thirds of the area";
    for (const QRect& place : many)
        EXPECT_TRUE(QRect(0, 0, 900, 600).contains(place));
    EXPECT_EQ(many[7].topLeft(), QPoint(0, 0)) << "the eighth starts over";
    EXPECT_TRUE(CascadeLayout::Layout(0, QSize(900, 600), 30).empty());
}

// A pane shown under the pointer sends a prompt of its own (the toolkit's
// enter and leave); the bar, laid out for one prompt, must not lay itself
// out again for it without end.
TEST_F(MainFrameTest, PromptsFromPanesShownUnderThePointerDoNotRecurse)
{
    CMainFrame frame(app);
    frame.show();
    frame.SetToolPanes(CStatusPaneList::CreateStandard().get());
    // Plays the part of the toolkit: whenever a label directly on the status bar is shown, it
    // sends the frame another prompt from inside that event. depth counts the echoes now nested,
    // deepest keeps the highest count reached.
    struct PaneEcho : QObject {
        CMainFrame* frame = nullptr;
        int depth = 0;
        int deepest = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* label = qobject_cast<QLabel*>(watched);
            // The limit on depth makes a bar that keeps laying itself out fail with a large number
            // in deepest, not by exhausting the stack.
            if (event->type() != QEvent::Show || !label || label->parent() != frame->statusBar() ||
                depth > 20)
                return false;
            ++depth;
            deepest = std::max(deepest, depth);
            // Odd depths send an empty tip and even ones a text, so a nested echo asks for the
            // opposite of the one around it and would keep an unguarded bar switching.
            QStatusTipEvent tip(depth % 2 ? QString() : QStringLiteral("壁を作成します。"));
            QApplication::sendEvent(frame, &tip);
            --depth;
            return false;
        }
    } echo;
    echo.frame = &frame;
    // Installed on the application, the filter sees the events of labels created later as well.
    qApp->installEventFilter(&echo);
    QStatusTipEvent prompt(QStringLiteral("作成されたすべての部材が表示されるように調整して表示します。"));
    QApplication::sendEvent(&frame, &prompt);
    QStatusTipEvent idle{QString()};
    QApplication::sendEvent(&frame, &idle);
    qApp->removeEventFilter(&echo);
    // Exactly 1: the echo did fire, so the case was really met, and no pane was shown from within
    // an echoed prompt.
    EXPECT_EQ(echo.deepest, 1);
    // The last tip sent from here was empty, so the tool panes, number 0, have to be back.
    EXPECT_EQ(frame.StatusModel().GetDefaultShown(), 0) << "the last prompt the user saw decides";
}
