#include "CWallEx.h"
#include "PrivateProfile.h"
#include "UserScenario.h"

namespace {

// The menu "設定(&O)"; counted from the top-left corner of the sheet
// "作図設定", its wall tab and the wall page's colour button; counted back
// from its bottom-right corner, its OK and Cancel buttons.
constexpr const char* kSettingsMenu = "462 8";
constexpr int kWallTab[] = {89, 24};
constexpr int kWallColourButton[] = {135, 86};
constexpr int kSheetOk[] = {137, 22};
constexpr int kSheetCancel[] = {52, 22};
constexpr int kRed = 0x0000FF;
const QRgb kRedOnScreen = qRgb(255, 0, 0);

} // namespace

// The wall colour chosen in 設定 → 作図設定 is still in force after the
// program was ended and started again: the next room gets red walls.
TEST_F(UserScenarioTest, TheWallColourOfTheDrawingDefaultsSurvivesARestart)
{
    const fs::path drawing = m_home.file("red-walls.ZCG");
    const std::string sheet = "作図設定";
    RunScenario(Start() + Click(kSettingsMenu) + Shot("initial-settings-1-menu") + Key("n") +
                // The sheet reaches below the usual crop: the whole screen.
                WaitForWindow(sheet) + WholeShot("initial-settings-2-sheet") +
                ClickInWindow(sheet, kWallTab) + WholeShot("initial-settings-3-wall-page") +
                ClickInWindow(sheet, kWallColourButton) + WaitForWindow("壁色の設定") + Key("alt+h") +
                Key("ctrl+a") + Type("#ff0000", 80) + Shot("initial-settings-4-colour-dialog") +
                Key("Return") + Shot("initial-settings-5-red-chosen") +
                ClickInWindowFromBottomRight(sheet, kSheetOk) +
                // 終了 from the file menu, then a new start on the same settings.
                Click(kFileMenu) + Key("x") + WaitForExit() + Start() + Click(kRoomButton) +
                ClickAt(400, 300) + Shot("initial-settings-6-room-after-restart") + SaveAs(drawing) +
                Click(kSettingsMenu) + Key("n") + WaitForWindow(sheet) + ClickInWindow(sheet, kWallTab) +
                Shot("initial-settings-7-wall-page-after-restart") +
                ClickInWindowFromBottomRight(sheet, kSheetCancel) + Stop());

    const fs::path current = userData() / "INITIAL_FILE" / "Kalvento.ini";
    EXPECT_EQ(GetPrivateProfileInt("壁データ", "壁色", -1, current.string()), kRed)
        << "OK wrote the current file";
    std::unique_ptr<CPlotDoc> saved = Open(drawing);
    ASSERT_NE(saved, nullptr) << "the drawing was saved where the user typed";
    const std::vector<CArchiBase*> walls = AliveOnFirstStory(*saved, kTypeWall);
    ASSERT_EQ(walls.size(), 4u);
    for (CArchiBase* wall : walls)
        EXPECT_EQ(dynamic_cast<CWallEx&>(*wall).GetColor(), kRed);
    // Red on the screen: the walls of the room and the wall page's colour button.
    const int before = PixelsOf("initial-settings-3-wall-page", kRedOnScreen);
    EXPECT_GT(PixelsOf("initial-settings-6-room-after-restart", kRedOnScreen), before + 100);
    EXPECT_GT(PixelsOf("initial-settings-7-wall-page-after-restart", kRedOnScreen), before + 500);
}
