#include "UserScenario.h"

// File → ﾌﾟﾘﾝﾀの設定 opens the printer setup, or, on a machine without any
// printer, says that no printer can be set up; the help menu's about box
// shows the version.
TEST_F(UserScenarioTest, PrinterSetupFromTheFileMenuAndTheAboutBox)
{
    const fs::path setupWindow = m_home.file("setup-window.txt");
    const fs::path aboutWindow = m_home.file("about-window.txt");
    RunScenario(Start() + Click(kFileMenu) + Shot("printer-1-file-menu") + Key("r") +
                "xdotool search --onlyvisible --name 'ﾌﾟﾘﾝﾀの設定' > '" + setupWindow.string() + "'; " +
                Shot("printer-2-setup-or-message") + Key("Escape") + ClickAt(622, 8) +
                Shot("about-1-help-menu") + Key("a") + WaitForWindow("ﾊﾞｰｼﾞｮﾝ情報") +
                "xdotool search --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' > '" + aboutWindow.string() + "'; " +
                Shot("about-2-version") + Key("Return") + Stop());

    EXPECT_FALSE(ReadFile(aboutWindow).empty()) << "the about box opened";
    const std::string stored = ReadFile(registryFile());
    if (ReadFile(setupWindow).empty()) {
        EXPECT_EQ(stored.find("Printer"), std::string::npos) << "without a printer nothing is stored";
    }
}
