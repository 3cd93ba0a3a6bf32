/*
 * Checks how the property link file is found, read and refused, and what start-up does with it.
 * The tests of the link alone search a program folder and then a data folder, and write the file
 * only in the second, so a file that is found also shows that the search goes on past a folder
 * without one. The last test runs a whole start-up with the /RL switch and a shell that logs its
 * calls, because there the order of the steps matters.
 */
#include "CAppCommandLineInfo.h"
#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "CPlotApp.h"
#include "CPlotAppStartup.h"
#include "CPropertyLink.h"
#include "CRegistryStore.h"
#include "Cp932.h"
#include "IStartupShell.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The link file in the second folder looked in (the program folder has none),
// written in CP932 as the property system writes it.
class PropertyLinkTest : public testing::Test {
protected:
    // The drawing and image folders are created up front because a link that names a folder that
    // does not exist is refused. Linked mode is set for the same reason: without it even a good
    // file gives no valid link.
    PropertyLinkTest()
    {
        CMessageService::Install(&messages);
        fs::create_directories(programFolder());
        fs::create_directories(dataFolder());
        fs::create_directories(dataFolder() / "drawings");
        fs::create_directories(dataFolder() / "images");
        link.SetLinkedMode(true);
    }
    ~PropertyLinkTest() override { CMessageService::Install(nullptr); }

    fs::path programFolder() const { return temp.file("program"); }
    fs::path dataFolder() const { return temp.file("data"); }
    fs::path linkFile() const { return dataFolder() / CPropertyLink::kFileName; }
    // The order is the search order, and the message about a missing file lists the paths in the
    // same order.
    std::vector<std::string> folders() const
    {
        return {programFolder().string() + "/", dataFolder().string() + "/"};
    }
    // The stream is a temporary, so the file is closed, and readable by the link, when the
    // statement ends. Binary mode keeps the line ends exactly as the test gives them.
    void writeLinkFile(const std::string& utf8) const
    {
        std::ofstream(linkFile(), std::ios::binary) << Cp932::FromUtf8(utf8);
    }
    // Gives an empty string when no box was shown, since back() must not be called on an empty
    // list.
    std::string lastMessage() const
    {
        return messages.Boxes().empty() ? std::string() : messages.Boxes().back().text;
    }

    TempDir temp;
    CHeadlessMessages messages;
    CPropertyLink link;
};

TEST_F(PropertyLinkTest, ReadsTheFirstThreeNonEmptyLines)
{
    // Of these seven lines three are blank and are skipped. The next three with text become the
    // base name, the drawing folder and the image folder, and the last is not used. The image
    // folder is relative and ends in a backslash, yet must still resolve.
    writeLinkFile("\r\n\r\n物件A-101\r\n\r\n" + (dataFolder() / "drawings").string() +
                  "\r\nimages\\\r\nignored\r\n");
    link.ReadWithMessages(folders());
    ASSERT_TRUE(link.IsValid()) << lastMessage();
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_EQ(link.GetBaseName(), "物件A-101");
    // The link holds the canonical path with a slash added, so the expected value is built the
    // same way; a symbolic link in the temporary path would otherwise make them differ.
    EXPECT_EQ(link.GetDrawingFolder(), fs::canonical(dataFolder() / "drawings").string() + "/");
    EXPECT_EQ(link.GetImageFolder(), fs::canonical(dataFolder() / "images").string() + "/")
        << "a relative folder is taken from the link file's folder";
    EXPECT_EQ(link.LinkedDrawingPath(), link.GetDrawingFolder() + "物件A-101.ZCH");
    EXPECT_EQ(link.GetLinkFilePath(), linkFile().string());
}

TEST_F(PropertyLinkTest, RefusesUnusableContentsNamingEachBadFolder)
{
    // A bad folder is named after the general message with its text from the file, so a file of
    // two lines gives empty parentheses. A bad base name gives the general message alone, although
    // both folders exist.
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"missing drawing folder", "A\nnowhere\nimages\n",
         std::string(CPropertyLink::kInvalidMessage) + "\n図面情報 (nowhere)"},
        {"missing image folder", "A\ndrawings\nnowhere\n",
         std::string(CPropertyLink::kInvalidMessage) + "\n画像情報 (nowhere)"},
        {"two lines only", "A\ndrawings\n", std::string(CPropertyLink::kInvalidMessage) + "\n画像情報 ()"},
        {"base name with a separator", "..\\..\\etc\\A\ndrawings\nimages\n", CPropertyLink::kInvalidMessage},
        {"base name climbing up", "A..B\ndrawings\nimages\n", CPropertyLink::kInvalidMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        writeLinkFile(c.text);
        link.ReadWithMessages(folders());
        EXPECT_FALSE(link.IsValid());
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(link.GetBaseName(), "");
        EXPECT_EQ(link.GetDrawingFolder(), "");
        EXPECT_EQ(link.GetLinkFilePath(), linkFile().string()) << "the file is still deleted at exit";
    }
}

TEST_F(PropertyLinkTest, AMissingFileIsToldAndNotDeletedAtExit)
{
    link.Read(folders());
    EXPECT_FALSE(link.IsValid());
    EXPECT_TRUE(messages.Boxes().empty()) << "the first reading is silent";
    link.ReadWithMessages(folders());
    EXPECT_EQ(lastMessage(), std::string(CPropertyLink::kMissingMessage) + "\n" +
                                 (programFolder() / CPropertyLink::kFileName).string() + "\n" +
                                 linkFile().string());
    EXPECT_EQ(link.GetLinkFilePath(), "");
}

TEST_F(PropertyLinkTest, NotLinkedModeIsNeverValid)
{
    // Both folders named here exist, so only the mode can make the link invalid.
    writeLinkFile("A\ndrawings\nimages\n");
    link.SetLinkedMode(false);
    link.Read(folders());
    EXPECT_FALSE(link.IsValid());
}

// The start-up's side: the link is read before the first drawing, the
// command is offered, the property's drawing opened, the file deleted at exit.
class LinkedStartupShell : public IStartupShell {
public:
    bool CreateMainWindow(bool) override { return true; }
    bool OpenDocument(const std::string& path) override
    {
        calls.push_back("open " + path);
        return true;
    }
    // Logs the link's state at the moment of the call, which shows that the link was read before
    // the first drawing is made and not merely by the end of start-up.
    bool NewDocument() override
    {
        calls.push_back(std::string("new, link ") + (GetPlotApp()->Link().IsValid() ? "valid" : "invalid"));
        return true;
    }
    void ShowMainWindow(bool) override { calls.push_back("show"); }
    void AddLinkCommand() override { calls.push_back("link command"); }
    void OnLinkRead() override { calls.push_back("link read"); }
    void StartBatch(int, const std::string&, const std::string&) override {}
    std::vector<std::string> calls;
};

TEST_F(PropertyLinkTest, StartUpInLinkedModeOpensThePropertysDrawingAndDeletesTheFileAtExit)
{
    CRegistryStore store(temp.file("registry.txt"));
    CPlotApp app(CPlotApp::Folders{dataFolder().string() + "/", KV_SHIPPED_DATA_DIR "/"}, &store);
    writeLinkFile("A-101\n" + (dataFolder() / "drawings").string() + "\n" +
                  (dataFolder() / "images").string());
    // The contents need not be a drawing, since the shell's OpenDocument only logs the path.
    std::ofstream(dataFolder() / "drawings" / "A-101.ZCH") << "the property's drawing";
    CAppCommandLineInfo line;
    line.ParseCommandLine({"/RL"});
    LinkedStartupShell shell;
    {
        CPlotAppStartup startup(app, line);
        ASSERT_TRUE(startup.InitInstance(shell));
        const std::string drawing = fs::canonical(dataFolder() / "drawings").string() + "/A-101.ZCH";
        EXPECT_EQ(shell.calls, (std::vector<std::string>{"new, link valid", "show", "link command",
                                                         "link read", "open " + drawing}));
        // Opening the drawing must leave the link file in place; it goes only with ExitInstance.
        EXPECT_TRUE(fs::exists(linkFile()));
        startup.ExitInstance();
    }
    EXPECT_FALSE(fs::exists(linkFile()));
}

} // namespace
