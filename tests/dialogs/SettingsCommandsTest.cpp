/*
 * Starts settings commands by number on a tool test bed and checks what their dialogs leave
 * behind. Run registers an answer for the expected dialog type, starts the command, and the answer
 * edits controls and closes the dialog while the command is waiting. The tests mostly run a
 * command twice, first cancelled and then confirmed, and compare the application's CEnvData after
 * both. The fixture points the initial file into a temporary folder, so a test can also see
 * whether a command wrote it. The last test follows an applied file further, to the palette and a
 * newly drawn wall.
 */
#include "CArchiCompass.h"
#include "CCompassDlg.h"
#include "CEnvData.h"
#include "CHouse.h"
#include "CHouseFixingPage.h"
#include "CImageSetupPage.h"
#include "CInitApplyDlg.h"
#include "CInitialDlgSheet.h"
#include "CMainFrame.h"
#include "CPaletteBarPanel.h"
#include "CPartsPaletteBar.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "CRoomSetupDlg.h"
#include "CSettingsPageDlg.h"
#include "CTextPropPage.h"
#include "CToolDialogs.h"
#include "CWallEx.h"
#include "CWallProc.h"
#include "CWallSetDlg.h"
#include "DialogTestSupport.h"
#include "InitialFile.h"
#include "MessageBox.h"
#include "ModelServices.h"
#include "SettingsToolRegistry.h"
#include "ToolTestBed.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>

namespace {

// The tools' bed with the program's own dialogs.
class SettingsCommandTest : public ToolTestBed {
protected:
    void SetUp() override
    {
        ToolTestBed::SetUp();
        RegisterSettingsTools();
        // The second service object takes over the bed's library, so code that asks the installed
        // services for it meets the same one after the switch below.
        m_dialogServices.library = m_services.library;
        ModelServices::Install(&m_dialogServices);
        SetToolDialogs(&m_toolDialogs);
        CEnvData& settings = Settings();
        // The path lies in the temporary folder, which lets the wall test assert that no file
        // exists after a cancel and that one can be read after OK.
        settings.InitialFilePath = m_temp.file("Kalvento.ini").string();
        // Loading gives the settings an image size the image page accepts.
        settings.ImagePixels = 350;
        settings.ImageDpi = 72;
        // The room test dereferences the result of FindByName for this name without a null check,
        // so the type has to exist before the test body runs.
        if (!settings.RoomTypes.FindByName("洋室")) {
            auto type = std::make_unique<CRoomData>();
            type->Name = type->UserName = "洋室";
            settings.RoomTypes.Add(std::move(type));
        }
    }
    void TearDown() override
    {
        // The registered pointer leads to a member of this fixture. It is withdrawn while that
        // member is still alive, before the bed itself is taken down.
        SetToolDialogs(nullptr);
        ToolTestBed::TearDown();
    }
    CEnvData& Settings() { return m_app->GetEnvData(); }

    // Starts the command with the user's answer to its modal dialog.
    template <class Dialog> void Run(int command, std::function<void(Dialog&)> answer)
    {
        // The answer has to be registered before the command starts: Start does not come back from
        // a modal dialog until something has closed it.
        WhenModal<Dialog>(std::move(answer));
        Start(command);
    }

    // Hands out the real compass dialog, so that the north command opens a CCompassDlg the test
    // can answer.
    class Services : public ToolTestServices {
    public:
        std::unique_ptr<ICompassDlg> CreateCompassDlg() override { return std::make_unique<CCompassDlg>(); }
    };
    Services m_dialogServices;
    CToolDialogs m_toolDialogs;
};

// Gives the page inside a settings dialog by its concrete type. A command that hosts a different
// page makes the reference cast throw std::bad_cast, which fails the test instead of reading a
// wrong object.
template <class Page> Page& HostedPage(CSettingsPageDlg& dialog)
{
    return dynamic_cast<Page&>(dialog.Page());
}

} // namespace

TEST_F(SettingsCommandTest, TheWallCommandStoresOnOkAndWritesTheInitialFileAndCancelChangesNothing)
{
    Run<CSettingsPageDlg>(33176, [](CSettingsPageDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "壁設定");
        HostedPage<CWallSetDlg>(dialog).Item<QSpinBox>(CWallSetDlg::kWholeThicknessId)->setValue(300);
        dialog.reject();
    });
    // Had the cancelled 300 been stored, this would be 150, half of the whole thickness.
    EXPECT_EQ(Settings().WallThickRight, 50);
    EXPECT_FALSE(std::filesystem::exists(Settings().InitialFilePath));

    Run<CSettingsPageDlg>(33176, [](CSettingsPageDlg& dialog) {
        HostedPage<CWallSetDlg>(dialog).Item<QSpinBox>(CWallSetDlg::kWholeThicknessId)->setValue(300);
        dialog.accept();
    });
    // The page edits the whole thickness and the settings hold the two sides: 300 becomes 150
    // right and 150 left.
    EXPECT_EQ(Settings().WallThickRight, 150);
    EXPECT_EQ(Settings().WallThickLeft, 150);
    // The value in memory is spoiled on purpose. After the file has been read, 150 can come from
    // nowhere but the file.
    Settings().WallThickRight = 1;
    ASSERT_TRUE(ReadInitialFileGroups(Settings(), Settings().InitialFilePath));
    EXPECT_EQ(Settings().WallThickRight, 150) << "the next start reads the file over the registry";
    EXPECT_EQ(m_manager->GetCurrentProc(), nullptr);
}

TEST_F(SettingsCommandTest, TheHouseEquipmentTextAndImageCommandsStoreOnOkOnly)
{
    // The button id is the first id of the group plus the choice, so the button at + 1 stands for
    // the value 1 that HouseFixDraw holds after OK.
    const auto chooseLinesOnly = [](CSettingsPageDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "住宅設備設定");
        HostedPage<CHouseFixingPage>(dialog)
            .Item<QRadioButton>(CHouseFixingPage::kFixtureStyleId + 1)
            ->click();
    };
    Run<CSettingsPageDlg>(33177, [&](CSettingsPageDlg& dialog) {
        chooseLinesOnly(dialog);
        dialog.reject();
    });
    EXPECT_EQ(Settings().HouseFixDraw, 0);
    Run<CSettingsPageDlg>(33177, [&](CSettingsPageDlg& dialog) {
        chooseLinesOnly(dialog);
        dialog.accept();
    });
    EXPECT_EQ(Settings().HouseFixDraw, 1);

    // The click toggles the box. Starting from 0 it sets bold, and the second run gives 1 again
    // because the cancelled first run left the setting at 0.
    const auto chooseBold = [](CSettingsPageDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "文字設定");
        HostedPage<CTextPropPage>(dialog).Item<QCheckBox>(CTextPropPage::kBoldId)->click();
    };
    Run<CSettingsPageDlg>(33178, [&](CSettingsPageDlg& dialog) {
        chooseBold(dialog);
        dialog.reject();
    });
    EXPECT_EQ(Settings().TextFont.Bold, 0);
    Run<CSettingsPageDlg>(33178, [&](CSettingsPageDlg& dialog) {
        chooseBold(dialog);
        dialog.accept();
    });
    EXPECT_EQ(Settings().TextFont.Bold, 1);

    Settings().ImagePixels = 350;
    Settings().ImageDpi = 72;
    const auto typeSize = [](CImageSetupPage& page) {
        EXPECT_EQ(page.windowTitle(), "画像設定");
        EXPECT_TRUE(page.Item<QPushButton>(CImageSetupPage::kRegisterButton)->isVisible());
        page.Item<QLineEdit>(CImageSetupPage::kPixelsEdit)->setText("800");
    };
    // This command shows the page itself as the dialog, without a CSettingsPageDlg around it, so
    // Run waits for the page type and the answer closes the page directly.
    Run<CImageSetupPage>(33179, [&](CImageSetupPage& page) {
        typeSize(page);
        page.reject();
    });
    EXPECT_EQ(Settings().ImagePixels, 350);
    Run<CImageSetupPage>(33179, [&](CImageSetupPage& page) {
        typeSize(page);
        page.accept();
    });
    EXPECT_EQ(Settings().ImagePixels, 800);
}

TEST_F(SettingsCommandTest, TheRoomAndDrawingSettingsCommandsStoreOnOkOnly)
{
    // The kind is chosen first, so that the click on the bold box lands on the room type whose
    // Bold is checked afterwards.
    const auto boldRoomNames = [](CRoomSetupDlg& dialog) {
        dialog.ChooseKind(QStringLiteral("洋室"));
        dialog.Item<QCheckBox>(CRoomSetupDlg::kBold)->click();
    };
    // Buttons carry their control id as object name. This closes the dialog through its own OK and
    // Cancel buttons rather than by calling accept or reject.
    const auto press = [](CRoomSetupDlg& dialog, int button) {
        dialog.findChild<QPushButton*>(QString::number(button))->click();
    };
    Run<CRoomSetupDlg>(33180, [&](CRoomSetupDlg& dialog) {
        boldRoomNames(dialog);
        press(dialog, IDCANCEL);
    });
    EXPECT_EQ(Settings().RoomTypes.FindByName("洋室")->Bold, 0);
    Run<CRoomSetupDlg>(33180, [&](CRoomSetupDlg& dialog) {
        boldRoomNames(dialog);
        press(dialog, IDOK);
    });
    EXPECT_EQ(Settings().RoomTypes.FindByName("洋室")->Bold, 1);
    EXPECT_TRUE(std::filesystem::exists(Settings().InitialFilePath)) << "OK writes the current file";

    // A whole thickness of 180 is stored as 90 on a side, while the cancelled run leaves the
    // starting 50.
    const auto thickWalls = [](CInitialDlgSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "作図設定");
        sheet.WallPage().Item<QSpinBox>(CWallSetDlg::kWholeThicknessId)->setValue(180);
    };
    Run<CInitialDlgSheet>(33151, [&](CInitialDlgSheet& sheet) {
        thickWalls(sheet);
        sheet.reject();
    });
    EXPECT_EQ(Settings().WallThickRight, 50);
    Run<CInitialDlgSheet>(33151, [&](CInitialDlgSheet& sheet) {
        thickWalls(sheet);
        sheet.accept();
    });
    EXPECT_EQ(Settings().WallThickRight, 90);
}

TEST_F(SettingsCommandTest, TheNorthCommandTurnsThePlanAndEveryCompassOnOkOnly)
{
    auto compass = std::make_unique<CArchiCompass>();
    compass->AddPoint(std::make_unique<CVector2F>(0, 0));
    compass->AddPoint(std::make_unique<CVector2F>(1600, 1600));
    compass->SetStory(Story(1));
    // The house takes over the compass. The raw pointer stays usable because the house keeps the
    // object through the test.
    auto* placed = static_cast<CArchiCompass*>(m_plan.GetHouse().AddChild(std::move(compass)));
    // The angle is typed in degrees. The plan and the settings keep it in radians, so 90 arrives
    // there as pi / 2, whereas the placed compass reports 90.
    const auto turnEast = [](CCompassDlg& dialog) {
        dialog.Item<QLineEdit>(CCompassDlg::kAngleEditId)->setText(QStringLiteral("90"));
    };
    Run<CCompassDlg>(32879, [&](CCompassDlg& dialog) {
        turnEast(dialog);
        dialog.reject();
    });
    EXPECT_DOUBLE_EQ(m_plan.m_GeoData.NorthAngle, 0.0);
    EXPECT_EQ(placed->GetAngle(), 0);

    Run<CCompassDlg>(32879, [&](CCompassDlg& dialog) {
        turnEast(dialog);
        dialog.accept();
    });
    EXPECT_NEAR(m_plan.m_GeoData.NorthAngle, std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(Settings().CompassAngle, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(placed->GetAngle(), 90);
    EXPECT_EQ(UndoSteps(), 0) << "the north is a setting of the plan";
    EXPECT_EQ(m_manager->GetCurrentProc(), nullptr);
}

TEST_F(SettingsCommandTest, ApplyingInitialSettingsShowsTheWallThicknessOnThePaletteAndTheNextWallTakesIt)
{
    CMainFrame frame(*m_app);
    // The reference points into the frame, which therefore has to stay alive until the last look
    // at the palette.
    QLineEdit& paletteThickness = *frame.PaletteBar().Panel().wallThickness;
    // A file whose walls are 150 mm thick, applied for the wall thickness only.
    CEnvData& settings = Settings();
    settings.WallThickRight = settings.WallThickLeft = 75;
    ASSERT_TRUE(WriteInitialFile(settings, settings.InitialFilePath));
    // Memory goes back to 50 a side once the file holds 75, so the file and the settings differ
    // and applying has a visible effect.
    settings.WallThickRight = settings.WallThickLeft = 50;
    // All flags are cleared before one is set, which keeps the other groups of the file out of
    // this apply.
    settings.InitialApplyFlags.fill(0);
    settings.InitialApplyFlags[12] = 1; // W2: the thickness of walls
    const QString before = paletteThickness.text();

    Run<CInitApplyDlg>(33191, [](CInitApplyDlg& dialog) {
        dialog.findChild<QPushButton*>(QString::number(CInitApplyDlg::kApplyFileId))->click();
    });
    // The settings hold one side, 75, while the palette text and GetWallThicknessRight give the
    // whole wall, 75 + 75 = 150.
    EXPECT_EQ(settings.WallThickRight, 75);
    EXPECT_NE(before, "150");
    EXPECT_EQ(paletteThickness.text(), "150");
    // The wall tool builds the next wall from this thickness.
    EXPECT_EQ(m_app->GetWallThicknessRight(), 150);
    // The wall tool is made by class name: keep its class in the test program.
    const CRuntimeClass* volatile wallTool = KV_RUNTIME_CLASS(CWallProc);
    (void)wallTool;
    DrawWall({0, 0}, {3640, 0});
    // The size is asserted before front() is used, since front() on an empty list is undefined.
    ASSERT_EQ(AliveWalls().size(), 1u);
    EXPECT_EQ(AliveWalls().front()->GetThickness(), 150);
}
