#include "UserScenario.h"

#include <fstream>

namespace {

// The property system writes the link file into the user data folder and
// starts the program with "-RL"; the property's drawing exists already.
class LinkedModeScenarioTest : public UserScenarioTest {
protected:
    void SetUp() override
    {
        UserScenarioTest::SetUp();
        if (IsSkipped())
            return;
        fs::create_directories(drawings());
        fs::create_directories(images());
        fs::create_directories(userData());
        int status = -1;
        const std::string output = Shell::Output(std::string(KV_WRITE_PLANS_PATH) + " " +
                                                     Shell::Quote(drawings().string()) + " A-101.ZCH",
                                                 &status);
        ASSERT_EQ(status, 0) << output;
        std::ofstream(linkFile()) << "\r\nA-101\r\n"
                                  << drawings().string() << "\r\n"
                                  << images().string() << "\r\n";
    }

    fs::path drawings() const { return m_home.file("property/drawings"); }
    fs::path images() const { return m_home.file("property/images"); }
    fs::path linkFile() const { return userData() / "KVtoZP.INI"; }
};

TEST_F(LinkedModeScenarioTest, TheHandOverCommandSavesDrawingAndImageAndEndsTheProgram)
{
    const auto savedBefore = fs::last_write_time(drawings() / "A-101.ZCH");
    // In the File menu the keys pass over 新規作成, 開く and 閉じる to the
    // hand-over command, which follows them directly.
    // The hand-over ends the program: the scenario waits for that.
    RunScenario("kv_start " + Shell::Quote(KV_PROGRAM_PATH) + " -RL; " + Click(kFileMenu) +
                Shot("linked-file-menu") + Key("Down Down Down Down") + Shot("linked-hand-over-chosen") +
                Key("Return") + WaitForExit());
    EXPECT_EQ(Shell::Output("identify -format '%m' " + Shell::Quote((images() / "A-101.JPG").string())),
              "JPEG");
    EXPECT_GT(fs::last_write_time(drawings() / "A-101.ZCH"), savedBefore)
        << "the property's drawing was opened and handed over again";
    EXPECT_FALSE(fs::exists(linkFile())) << "the link file is consumed";
    CMessageService::Install(&m_messages);
    EXPECT_NE(Open(drawings() / "A-101.ZCH"), nullptr);
    CMessageService::Install(nullptr);
}

} // namespace
