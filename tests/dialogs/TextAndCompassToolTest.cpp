/*
 * Runs the text and compass tools on a drafting test bed with real Qt dialogs, from the command
 * that starts a tool to the element placed in the plan. The fixtures put their own services and
 * tool dialogs over those of the bed. What the user does in a dialog is registered before the
 * command that opens it, because the modal run holds the test until the dialog closes. Clicks,
 * moves and step backs then go to the current tool, and the tests read the result from the plan,
 * its undo history, the settings and the status bar.
 */
#include "CArchiCompass.h"
#include "CCellCompo.h"
#include "CCompassDlg.h"
#include "CCompassProc.h"
#include "CDrawText.h"
#include "CDrawTextDlg.h"
#include "CEnvData.h"
#include "CFilePlaneSaveProc.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CMessageService.h"
#include "CRecordingDC.h"
#include "CRoomNameDlg.h"
#include "CTextPropPage.h"
#include "CToolDialogs.h"
#include "CViewTransform.h"
#include "DialogTestSupport.h"
#include "DraftTestBed.h"
#include "EditToolRegistry.h"
#include "ModelServices.h"
#include "OutputToolRegistry.h"
#include "SettingsToolRegistry.h"
#include "ToolMessages.h"
#include "WhiteCanvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The drafting tools' bed with the program's own text and compass dialogs.
class DraftDialogTestBed : public DraftTestBed {
protected:
    // The bed is set up first, because its library is handed on to the services installed here in
    // place of its own.
    void SetUp() override
    {
        DraftTestBed::SetUp();
        m_dialogServices.library = m_services.library;
        ModelServices::Install(&m_dialogServices);
        SetToolDialogs(&m_toolDialogs);
    }
    // The tool dialogs are taken out while m_toolDialogs still exists, and before the bed is torn
    // down, so no pointer to this fixture's member stays behind for the next test.
    void TearDown() override
    {
        SetToolDialogs(nullptr);
        DraftTestBed::TearDown();
    }

    // Overrides just the two factories whose real dialogs these tests drive; the other services
    // stay as the tool tests have them.
    class Services : public ToolTestServices {
    public:
        std::unique_ptr<ICompassDlg> CreateCompassDlg() override { return std::make_unique<CCompassDlg>(); }
        std::unique_ptr<IDrawTextDlg> CreateDrawTextDlg() override
        {
            return std::make_unique<CDrawTextDlg>();
        }
    };
    Services m_dialogServices;
    CToolDialogs m_toolDialogs;
};

class TextToolTest : public DraftDialogTestBed {
protected:
    // The user types the text and presses OK.
    static void TypeAndConfirm(const char* text)
    {
        // Must be called before the tool starts. The action keeps the pointer, not a copy of the
        // text, so the string has to live until the dialog opens; the tests pass literals.
        WhenModal<CDrawTextDlg>([text](CDrawTextDlg& dialog) {
            dialog.Page()
                .Item<QComboBox>(CTextPropPage::kTemplateComboId)
                ->setEditText(QString::fromUtf8(text));
            dialog.accept();
        });
    }
    static void Cancel()
    {
        WhenModal<CDrawTextDlg>([](CDrawTextDlg& dialog) { dialog.reject(); });
    }
    // Null when the plan holds no text and also when it holds several, so one null check in a test
    // covers both.
    CDrawText* OnlyText()
    {
        const std::vector<CArchiBase*> texts = AliveOfType(kTypeText);
        return texts.size() == 1 ? dynamic_cast<CDrawText*>(texts.front()) : nullptr;
    }
};

class CompassToolTest : public DraftDialogTestBed {
protected:
    // Puts a compass straight into the house without the tool, so it leaves no undo step. The
    // house owns it; the returned pointer is for looking only.
    CArchiCompass* AddCompass(int story)
    {
        auto compass = std::make_unique<CArchiCompass>();
        compass->AddPoint(std::make_unique<CVector2F>(0, 0));
        compass->AddPoint(std::make_unique<CVector2F>(1600, 1600));
        compass->SetStory(Story(story));
        return static_cast<CArchiCompass*>(m_plan.GetHouse().AddChild(std::move(compass)));
    }
    // The user turns the north to the degrees and presses OK.
    static void ConfirmNorth(int degrees)
    {
        // The degrees are captured by value, as this function has returned by the time the dialog
        // opens.
        WhenModal<CCompassDlg>([degrees](CCompassDlg& dialog) {
            dialog.Item<QLineEdit>(CCompassDlg::kAngleEditId)->setText(QString::number(degrees));
            dialog.accept();
        });
    }
    std::vector<CArchiCompass*> Compasses()
    {
        std::vector<CArchiCompass*> found;
        // The type filter is what makes the static cast valid.
        for (CArchiBase* element : AliveOfType(kTypeCompass))
            found.push_back(static_cast<CArchiCompass*>(element));
        return found;
    }
};

// Passes each message box on to the bed's headless service and runs an action
// while it is shown; the bed's service is put back at the end.
class MessageWatch : public CMessageService {
public:
    MessageWatch(CHeadlessMessages& messages, std::function<void()> whileShown)
        : m_messages(messages), m_whileShown(std::move(whileShown))
    {
        CMessageService::Install(this);
    }
    ~MessageWatch() override { CMessageService::Install(&m_messages); }
    // Not copyable: the destructor of a copy would put the bed's service back while the first
    // watch is still in use.
    MessageWatch(const MessageWatch&) = delete;
    MessageWatch& operator=(const MessageWatch&) = delete;

    int Show(const std::string& text, const std::string& caption, unsigned style) override
    {
        // Runs before the headless service answers, so the action sees the state the user would
        // see behind the box.
        m_whileShown();
        return m_messages.Show(text, caption, style);
    }

private:
    CHeadlessMessages& m_messages;
    std::function<void()> m_whileShown;
};

} // namespace

TEST_F(TextToolTest, TheTypedTextIsPlacedWhereTheUserClicks)
{
    // Fixed character sizes, so the expected box can be worked out whatever the default font is.
    m_app->GetEnvData().TextFont.TextWidth = 200.0;
    m_app->GetEnvData().TextFont.TextHeight = 400.0;
    TypeAndConfirm("洋室");
    // The dialog opens and closes within Start, so the tool already waits for the position when it
    // returns.
    Start(33122);
    ASSERT_EQ(Step(), 1);
    EXPECT_EQ(m_document.Pane(1), "配置する位置を指定してください。");
    Move(1000, 2000);
    CCellCompo* band = m_manager->GetCurrentProc()->GetFeedback();
    EXPECT_EQ(band->GetSize(), CVector2F(800, 400)) << "four CP932 bytes of 200 mm";
    EXPECT_EQ(band->GetOrigin(), CVector2F(1000, 2000));
    Click(1000, 2000);

    CDrawText* text = OnlyText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "洋室");
    EXPECT_EQ(Outline(text), (std::vector<CVector2F>{{1000, 2000}}));
    EXPECT_EQ(text->GetName(), "文字：洋室");
    EXPECT_EQ(text->GetStory(), Story(1));
    EXPECT_DOUBLE_EQ(text->Font().TextWidth, 200.0);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(UndoCaption(), "文字の入力");
    EXPECT_EQ(m_manager->GetCurrentProc(), nullptr) << "one text per activation";
    EXPECT_EQ(m_app->GetEnvData().StoredTexts[0], "洋室") << "the text joins the stock texts";
}

TEST_F(TextToolTest, TheStyleChosenForOneTextIsOfferedForTheNext)
{
    // Both styles start switched off, so that one click on each check box below switches it on.
    m_app->GetEnvData().TextFont.Bold = 0;
    m_app->GetEnvData().TextVertical = 0;
    WhenModal<CDrawTextDlg>([](CDrawTextDlg& dialog) {
        dialog.Page().Item<QComboBox>(CTextPropPage::kTemplateComboId)->setEditText(QStringLiteral("納戸"));
        dialog.Page().Item<QLineEdit>(CTextPropPage::kSizeEditId)->setText(QStringLiteral("30"));
        dialog.Page().Item<QCheckBox>(CTextPropPage::kBoldId)->click();
        dialog.Page().Item<QCheckBox>(CTextPropPage::kVerticalId)->click();
        dialog.accept();
    });
    Start(33122);
    Click(1000, 2000);
    ASSERT_NE(OnlyText(), nullptr);
    // Read from the placed text and not given as a number: the rule tested is that the settings
    // follow the text, whatever width 30 points gives.
    const double width = OnlyText()->Font().TextWidth;

    const CEnvData& settings = m_app->GetEnvData();
    EXPECT_DOUBLE_EQ(settings.TextFont.TextWidth, width);
    EXPECT_EQ(settings.TextFont.Bold, 1);
    EXPECT_EQ(settings.TextVertical, 1);
    bool boldShown = false;
    bool verticalShown = false;
    // The flags can be captured by reference because the dialog runs inside the Start below, while
    // they are still in scope.
    WhenModal<CDrawTextDlg>([&](CDrawTextDlg& dialog) {
        boldShown = dialog.Page().Item<QCheckBox>(CTextPropPage::kBoldId)->isChecked();
        verticalShown = dialog.Page().Item<QCheckBox>(CTextPropPage::kVerticalId)->isChecked();
        // Rejecting leaves the plan with the one text and still lets the opening state be read.
        dialog.reject();
    });
    Start(33122);
    EXPECT_TRUE(boldShown) << "the next text's dialog opens with the last text's style";
    EXPECT_TRUE(verticalShown);
}

TEST_F(TextToolTest, CancellingOrConfirmingNoTextEndsTheToolWithoutAChange)
{
    Cancel();
    Start(33122);
    EXPECT_EQ(m_manager->GetCurrentProc(), nullptr);
    // The second way out: the dialog is accepted, but there is no text to place.
    TypeAndConfirm("");
    Start(33122);
    EXPECT_EQ(m_manager->GetCurrentProc(), nullptr) << "an empty text could be neither seen nor selected";
    EXPECT_TRUE(AliveOfType(kTypeText).empty());
    EXPECT_EQ(UndoSteps(), 0);
}

namespace {

// The corners of the box a band draws through a view of `scale` pixels per
// millimetre, in device pixels, in drawing order.
std::vector<CVector2F> DrawnCorners(CCellCompo& band, double scale)
{
    CViewTransform view;
    view.Scale = scale;
    // Plan y runs up and device y runs down from this origin, so device y is (4000 - y) * scale. A
    // point at (2000, 1500) with scale 0.1 lands at (200, 250).
    view.SetOrigin(CVector2F(0, 4000));
    CRecordingDC dc;
    band.Draw(dc, view, CVector2F(), 0);
    std::vector<CVector2F> corners;
    // Either call may draw the box, so both are collected.
    for (const CRecordedCall& call : dc.Calls())
        if (call.name == "Polygon" || call.name == "Polyline")
            for (const CPoint& point : call.points)
                corners.emplace_back(point.x, point.y);
    return corners;
}

double Distance(const CVector2F& a, const CVector2F& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

TEST_F(TextToolTest, TheBoxFollowingTheCursorShowsTheSpaceTheTextTakes)
{
    struct Case {
        double scale; // pixels per millimetre
        double angle; // degrees
    };
    // At scale 0.1 the box is 80 by 40 pixels and at 0.02 it is 16 by 8, so a box of fixed pixel
    // size would fail one of them.
    for (const Case& c : {Case{0.1, 0}, Case{0.02, 0}, Case{0.1, 30}, Case{0.05, 90}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", angle " << c.angle);
        // Set anew in each round, since confirming a dialog writes its font back to the settings.
        m_app->GetEnvData().TextFont.TextWidth = 200.0;
        m_app->GetEnvData().TextFont.TextHeight = 400.0;
        m_app->GetEnvData().TextFont.Rotate = c.angle;
        TypeAndConfirm("洋室");
        Start(33122);
        ASSERT_EQ(Step(), 1);
        Move(2000, 1500);
        CCellCompo* band = m_manager->GetCurrentProc()->GetFeedback();
        const std::vector<CVector2F> corners = DrawnCorners(*band, c.scale);
        // At least four, as a closed outline may repeat its first corner; the checks below need
        // the first three.
        ASSERT_GE(corners.size(), 4u);
        // Four CP932 bytes of 200 mm along the text, one character of 400 mm across it.
        EXPECT_NEAR(Distance(corners[0], corners[1]), 800 * c.scale, 1.5);
        // The tolerance of 1.5 pixels leaves room for corners rounded to whole device pixels.
        EXPECT_NEAR(Distance(corners[1], corners[2]), 400 * c.scale, 1.5);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre even when the box
        // is turned.
        const CVector2F centre = (corners[0] + corners[2]) / 2.0;
        EXPECT_NEAR(centre.x, 2000 * c.scale, 1.0) << "centred on the cursor";
        EXPECT_NEAR(centre.y, (4000 - 1500) * c.scale, 1.0);
        const CVector2F along = corners[1] - corners[0];
        // Device y runs down, so it is negated to get the angle as the plan counts it. At 90
        // degrees and scale 0.05 the side is about (0, -40), and atan2(40, 0) gives 90.
        EXPECT_NEAR(std::atan2(-along.y, along.x) * 180 / kPi, c.angle, 2.0) << "turned by the font's angle";
        // The step back opens the dialog again; cancelling it there ends the tool, so the next
        // round starts with none.
        Cancel();
        Dispatch(WM_PLOT_STEPBACK);
        ASSERT_EQ(m_manager->GetCurrentProc(), nullptr);
    }
}

TEST_F(TextToolTest, StepBackOpensTheDialogAgainWithTheTextEntered)
{
    TypeAndConfirm("洋室");
    Start(33122);
    // Shows the box at the cursor, so there is something to erase when the tool steps back.
    Move(500, 500);
    QString shown;
    WhenModal<CDrawTextDlg>([&shown](CDrawTextDlg& dialog) {
        shown = dialog.Page().Item<QComboBox>(CTextPropPage::kTemplateComboId)->currentText();
        dialog.reject();
    });
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_EQ(shown, QStringLiteral("洋室"));
    // Drawing and erasing both count as overlays, so an even count means that each box drawn was
    // also removed.
    EXPECT_EQ(m_view.overlays % 2, 0) << "the box was erased";
    EXPECT_EQ(m_manager->GetCurrentProc(), nullptr);
}

TEST_F(CompassToolTest, ConfirmingOnTheSecondStoryTurnsTheCompassesOfEveryStory)
{
    CArchiCompass* first = AddCompass(1);
    CArchiCompass* second = AddCompass(2);
    // The second story is shown, so the first compass can only turn if the tool reaches beyond the
    // story on screen.
    ShowStory(2);
    ConfirmNorth(90);
    Start(33160);
    EXPECT_EQ(first->GetAngle(), 90);
    EXPECT_EQ(second->GetAngle(), 90);
    // The plan and the settings hold the north in radians, while the compasses hold degrees: 90
    // there is pi / 2 here.
    EXPECT_NEAR(m_plan.m_GeoData.NorthAngle, kPi / 2, 1e-12);
    EXPECT_NEAR(m_app->GetEnvData().CompassAngle, kPi / 2, 1e-12);
    EXPECT_EQ(UndoSteps(), 0) << "the north direction is a setting of the plan";
    EXPECT_EQ(m_document.Pane(1), "配置基準点を指定してください。");

    Click(0, 0);
    EXPECT_EQ(m_document.Pane(1), "方位計の大きさを指定してください。");
    // The longer side of the drag counts: 500 against 300 gives a square of 500, on the negative
    // side of both axes.
    Click(-300, -500);
    ASSERT_EQ(Compasses().size(), 3u);
    CArchiCompass* placed = Compasses().back();
    EXPECT_EQ(placed->GetAngle(), 90);
    EXPECT_EQ(placed->GetStory(), Story(2));
    EXPECT_EQ(Outline(placed), (std::vector<CVector2F>{{0, 0}, {-500, -500}}));
    EXPECT_EQ(UndoCaption(), "方位計の作成");
    EXPECT_TRUE(SelectFollows());

    // One undo removes only the placed compass, leaving the two added by hand.
    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_EQ(Compasses().size(), 2u);
    EXPECT_EQ(first->GetAngle(), 90) << "undo takes back the compass, not the direction";
}

TEST_F(CompassToolTest, ACancelledDialogStillPlacesACompassOfTheDefaults)
{
    // Half a turn, so the 180 degrees expected below can only come from the plan, not from a north
    // left at zero.
    m_plan.m_GeoData.NorthAngle = kPi;
    WhenModal<CCompassDlg>([](CCompassDlg& dialog) { dialog.reject(); });
    Start(33160);
    Click(0, 0);
    // The drag of 1000 by 800 is made square by its longer side.
    Click(1000, 800);
    ASSERT_EQ(Compasses().size(), 1u);
    CArchiCompass* placed = Compasses().front();
    EXPECT_EQ(placed->GetDesign(), 0);
    EXPECT_EQ(placed->GetLineColor(), 0u);
    EXPECT_EQ(placed->GetFillColor(), 0xFFFFFFu);
    EXPECT_EQ(placed->GetAngle(), 180);
    EXPECT_EQ(Outline(placed), (std::vector<CVector2F>{{0, 0}, {1000, 1000}}));
}

TEST_F(CompassToolTest, TheSquareTakesTheClickNotAnEarlierMoveAndNeedsASize)
{
    WhenModal<CCompassDlg>([](CCompassDlg& dialog) { dialog.reject(); });
    Start(33160);
    // Only button presses are sent, with no move between them, so the far corner has to come from
    // the press itself.
    Dispatch(ToolEvent::LeftDown, 0, CVector2F(0, 0));
    Dispatch(ToolEvent::LeftDown, 0, CVector2F(0, 0));
    EXPECT_TRUE(Compasses().empty()) << "a square without size is not placed";
    // The refused click keeps the first corner, so the next press completes the same square.
    EXPECT_EQ(Step(), 1);
    Dispatch(ToolEvent::LeftDown, 0, CVector2F(600, 800));
    ASSERT_EQ(Compasses().size(), 1u);
    EXPECT_EQ(Outline(Compasses().front()), (std::vector<CVector2F>{{0, 0}, {800, 800}}));
}

TEST(CompassSquare, LiesInTheQuadrantOfTheDragAZeroComponentTakingTheOthersSign)
{
    // The far corner takes the larger distance for both axes, each with its own sign: (500, -200)
    // gives (500, -500). An axis without movement has no sign and borrows the other's: (0, -300)
    // gives (-300, -300).
    struct Case {
        CVector2F second, far;
    } cases[] = {
        {{-300, -500}, {-500, -500}},
        {{400, 0}, {400, 400}},
        {{0, -300}, {-300, -300}},
        {{500, -200}, {500, -500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCompassProc::FarCorner({0, 0}, c.second), c.far) << c.second.x << "," << c.second.y;
}

TEST_F(CompassToolTest, ItsMenuStepsBackAndShowsTheViewCommandsWithoutTheSelectTool)
{
    WhenModal<CCompassDlg>([](CCompassDlg& dialog) { dialog.reject(); });
    Start(33160);
    Dispatch(ToolEvent::RightDown, ToolFlag::RightButton, CVector2F(100, 100));
    ASSERT_EQ(m_view.menus.size(), 1u);
    const ToolMenu& menu = m_view.menus.back();
    // Asserted and not just expected, as the checks below index into the menu.
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0].text, "ｵﾍﾟﾚｰｼｮﾝﾊﾞｯｸ");
    EXPECT_EQ(menu[2].subItems[3].text, "標準サイズ表示(&A)");
    EXPECT_EQ(menu[2].subItems[4].text, "物件全体表示(&W)");
    EXPECT_EQ(Step(), 0) << "the right click enters no point";
}

// While a dialog asks for settings or a name, or a message tells what was
// done, the bar asks for no point; once it has closed, it shows what the tool
// then current asks for, or nothing when the dialog's command was the only tool.
TEST_F(CompassToolTest, TheStatusBarAsksForNoPointWhileADialogIsOpenAndForWhatTheToolAsksAfter)
{
    // A command can only start a tool that is registered, and the cases below go beyond the text
    // and compass tools.
    RegisterOutputTools();
    RegisterSettingsTools();
    RegisterEditTools(); // links the room tool in, and the select tool that follows an export
    constexpr const char* kCompassPrompt = "配置基準点を指定してください。";
    constexpr const char* kSettingsPrompt = "必要な項目を設定してください。";
    constexpr const char* kRoomPrompt = "矩形の一つ目の頂点を指定してください。";
    constexpr const char* kSelectPrompt = "部材を選択して下さい。";
    std::string seen;
    // Shared by the print dialog's hook and the message watch, which have no Qt dialog for
    // WhenModal to act on.
    const auto seeWhenOpen = [&] { seen = m_document.Pane(1); };
    m_view.whilePrintDialogOpen = seeWhenOpen;
    // Declared after the action it calls and gone before it; the bed's service still records each
    // box for the check at the end.
    MessageWatch messages(m_messages, seeWhenOpen);
    // Returns a case that makes the compass the current tool and then runs the command over it.
    // The command is captured by value, because the case runs after this call has returned.
    const auto overTheCompass = [this](int command) {
        return [this, command] {
            WhenModal<CCompassDlg>([](CCompassDlg& dialog) { dialog.accept(); });
            Start(33160);
            Start(command);
        };
    };
    // Like overTheCompass, but it also reads the status bar while the settings page is open. The
    // table expects an empty bar afterwards: these commands do not return to the compass.
    const auto settingsPage = [&](int command) {
        return [&, command] {
            WhenModal<CCompassDlg>([](CCompassDlg& dialog) { dialog.accept(); });
            Start(33160);
            WhenModal<QDialog>([&](QDialog& dialog) {
                seen = m_document.Pane(1);
                dialog.accept();
                // A page that refuses its values here (no export folder) is
                // cancelled: the command ends the same way.
                if (dialog.isVisible())
                    dialog.reject();
            });
            Start(command);
        };
    };
    // The cases run in table order on one plan and one set of tools, so each run sets what it
    // depends on.
    const struct Case {
        const char* name;
        std::function<void()> run;
        const char* whileOpen;
        const char* after;
    } cases[] = {
        {"方位計",
         [&] {
             WhenModal<CCompassDlg>([&](CCompassDlg& dialog) {
                 seen = m_document.Pane(1);
                 dialog.accept();
             });
             Start(33160);
         },
         "", kCompassPrompt},
        {"壁設定 (over the compass)", settingsPage(33176), kSettingsPrompt, ""},
        {"画像設定 (over the compass)", settingsPage(33179), kSettingsPrompt, ""},
        {"印刷 (over the compass)", overTheCompass(33155), "", kCompassPrompt},
        {"印刷ﾌﾟﾚﾋﾞｭｰ (over the compass)", overTheCompass(33156), "", kCompassPrompt},
        {"台所 四角形, its name asked once both corners are given",
         [&] {
             // Placing again keeps the room tool, whose first corner is asked for next.
             m_document.continuousPlacement = true;
             // The room is chosen on the palette before its tool starts.
             m_palette.Press(2, 2, 0, "台所");
             Start(32774);
             Click(0, 0);
             // Registered after the first click, as the name is asked for on the second one.
             WhenModal<CRoomNameDlg>([&](CRoomNameDlg& dialog) {
                 seen = m_document.Pane(1);
                 dialog.accept();
             });
             Click(3640, 2730);
         },
         "", kRoomPrompt},
        {"画像形式で保存, the message that it was saved",
         [&] {
             // Undoes the setting of the room case, so that the select tool follows the export.
             m_document.continuousPlacement = false;
             AddCompass(1); // something to export
             CEnvData& env = m_app->GetEnvData();
             env.ImageFolder = m_temp.path().string() + "/";
             env.ImageExtension = "JPG";
             env.ImagePixels = 350;
             env.ImageDpi = 72;
             m_view.canvasFactory = [](int width, int height) {
                 return std::make_unique<WhiteCanvas>(width, height);
             };
             // Picks a file in the test's own temporary folder. The accept of QFileDialog is
             // protected, so it is invoked by name.
             WhenModal<QFileDialog>([&](QFileDialog& files) {
                 files.selectFile(QString::fromStdString(m_temp.path().string() + "/plan.jpg"));
                 QMetaObject::invokeMethod(&files, "accept");
             });
             // The text seen here is read by the message watch when the saved message appears, not
             // while the file dialog is open.
             Start(32876);
         },
         "", kSelectPrompt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A value no case expects, so a dialog that never opened fails the check and does not pass
        // as an empty bar.
        seen = "<no dialog>";
        c.run();
        EXPECT_EQ(seen, c.whileOpen) << "while the dialog is open";
        EXPECT_EQ(m_document.Pane(1), c.after) << "after it closed";
    }
    // The export is the last case, so its message is the last box recorded.
    ASSERT_FALSE(m_messages.Boxes().empty());
    EXPECT_EQ(m_messages.Boxes().back().text, CFilePlaneSaveProc::kSavedMessage);
}
