/*
 * Drives the sheet of initial settings over two holders: the current settings and a buffer for the
 * file being looked at. Loading a file fills the pages and moves the buffer to that file, and
 * registering writes the pages to a file under a title, but the current settings wait for OK in
 * both cases. OK checks the pages, stores them and writes the current file, while Cancel leaves
 * settings and file alone. The fixture gives each test a folder of its own and scripted answers
 * for the title dialogs, so most steps run without a modal window.
 */
#include "CEnvData.h"
#include "CFileRenameDlg.h"
#include "CHeadlessMessages.h"
#include "CHouseFixingPage.h"
#include "CImageSetupPage.h"
#include "CInitApplyPage.h"
#include "CInitFileSelectDlg.h"
#include "CInitialDlgSheet.h"
#include "CMessageService.h"
#include "CPlotAppStartup.h"
#include "CRoomData.h"
#include "CRoomSetupDlg.h"
#include "CTextPropPage.h"
#include "CWallSetDlg.h"
#include "DialogTestSupport.h"
#include "InitialFile.h"
#include "InitialFileNames.h"
#include "MessageBox.h"
#include "PrivateProfile.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The colour that "洋室" has in both holders at the start; a file with another colour shows whether
// a load has reached the room types.
constexpr int kWestern = 0x00AAAAAA;

// The sheet over the current settings of an application whose current file
// lies in a settings folder of its own; the buttons' small dialogs answer
// with the scripted titles.
class InitialDlgSheetTest : public ::testing::Test {
protected:
    // The order matters: the messages are caught first, the folder exists before the file is
    // written into it, and the settings are complete before WriteInitialFile, so that file and
    // holder agree when the sheet gets them.
    InitialDlgSheetTest()
    {
        CMessageService::Install(&messages);
        fs::create_directories(folder);
        // Both holders know the room types, as after start-up.
        for (CEnvData* holder : {&Settings(), &Buffer()}) {
            // Add takes the object over, so each holder needs a room type of its own.
            auto type = std::make_unique<CRoomData>();
            type->Name = "洋室";
            type->RoomColor = kWestern;
            holder->RoomTypes.Add(std::move(type));
            // Loading gives every holder an image size the image page accepts.
            holder->ImagePixels = 350;
            holder->ImageDpi = 72;
        }
        Settings().WallColor = 0x000011;
        Settings().InitialFilePath = (folder / "Kalvento.ini").string();
        EXPECT_TRUE(WriteInitialFile(Settings(), Settings().InitialFilePath));
        sheet.SetSettings(&Settings());
        sheet.SetFileBuffer(&Buffer());
        // Answers in place of the file choice. An empty chosenTitle returns false, which is the
        // cancelled choice, and the folder is kept for the tests to compare.
        sheet.SetTitleChooser([this](const std::string& shownFolder, std::string& title) {
            chooserFolders.push_back(shownFolder);
            title = chosenTitle;
            return !chosenTitle.empty();
        });
        // Answers in place of the title question in the same way and records the title the sheet
        // proposes.
        sheet.SetTitleAsker([this](const std::string& given, std::string& title) {
            givenTitles.push_back(given);
            title = typedTitle;
            return !typedTitle.empty();
        });
    }
    // The service must let go of the message object before that member is destroyed.
    ~InitialDlgSheetTest() override { CMessageService::Install(nullptr); }

    CEnvData& Settings() { return plotApp.App().GetEnvData(); }
    CEnvData& Buffer() { return plotApp.App().GetEnvBuffer(); }
    std::string LastMessage() const
    {
        // Without any box this gives an empty text, so that a comparison fails where back() on an
        // empty list would be undefined.
        return messages.Boxes().empty() ? std::string() : messages.Boxes().back().text;
    }
    // A settings file in the folder that differs from the current settings in
    // its wall colour and the colour of "洋室".
    std::string WriteOtherFile(const std::string& title, int wallColour, int roomColour)
    {
        // A separate holder keeps the current settings and the buffer out of the writing, so a
        // difference seen later can come from the file alone.
        CEnvData other(plotApp.App());
        auto type = std::make_unique<CRoomData>();
        type->Name = "洋室";
        type->RoomColor = roomColour;
        other.RoomTypes.Add(std::move(type));
        other.WallColor = wallColour;
        other.ImagePixels = 350;
        other.ImageDpi = 72;
        const std::string path = (folder / (title + ".ini")).string();
        EXPECT_TRUE(WriteInitialFile(other, path));
        return path;
    }
    static int WallColourOf(const std::string& path)
    {
        // A missing file or key gives -1, which none of the colours used here can be mistaken for.
        return GetPrivateProfileInt("壁データ", "壁色", -1, path);
    }
    QSpinBox& WholeThickness() { return *sheet.WallPage().Item<QSpinBox>(CWallSetDlg::kWholeThicknessId); }

    // Members are built in this order and destroyed in reverse. The sheet points into the
    // application's holders and has to go before plotApp, and folder takes its path from temp,
    // which must exist by then.
    TestPlotApp plotApp;
    CHeadlessMessages messages;
    TempDir temp;
    fs::path folder = temp.path() / "INITIAL_FILE";
    CInitialDlgSheet sheet;
    std::string chosenTitle;
    std::string typedTitle;
    std::vector<std::string> chooserFolders;
    std::vector<std::string> givenTitles;
};

TEST_F(InitialDlgSheetTest, OpensOnSixPagesOverTheCurrentFile)
{
    sheet.InitDialog();
    QTabWidget& tabs = sheet.Tabs();
    QStringList titles;
    for (int tab = 0; tab < tabs.count(); ++tab)
        titles.append(tabs.tabText(tab));
    EXPECT_EQ(titles, (QStringList{"部屋", "　壁　", "住宅設備", "文字", "画像", "初期値適用項目"}));
    EXPECT_EQ(tabs.currentWidget(), &sheet.RoomPage());
    EXPECT_EQ(sheet.PathEdit().text().toStdString(), Settings().InitialFilePath);
    EXPECT_TRUE(sheet.PathEdit().isReadOnly());
    // InitDialog lets the buffer start on the current file, so the two paths agree until a load or
    // a registration succeeds.
    EXPECT_EQ(Buffer().InitialFilePath, Settings().InitialFilePath);
    EXPECT_EQ(sheet.WallPage().Color, 0x000011);
    tabs.setCurrentIndex(1);
    EXPECT_EQ(tabs.currentWidget(), &sheet.WallPage());
}

// A text size out of range on the text page keeps the sheet open on that page and stores nothing.
TEST_F(InitialDlgSheetTest, OkRefusesATextSizeOutOfRange)
{
    sheet.InitDialog();
    const double width = Settings().TextFont.TextWidth;
    // Starting on another tab makes it visible that the refusal itself brings the text page to the
    // front.
    sheet.Tabs().setCurrentIndex(0);
    // This edit is valid. It must not be stored either, so every page has to be checked before the
    // first one is stored.
    sheet.WallPage().Color = 0x00FF00;
    sheet.TextPage().Item<QLineEdit>(CTextPropPage::kSizeEditId)->setText(QStringLiteral("99999"));
    sheet.accept();
    // 0 is the result of a dialog that has not been accepted; rejecting would give 0 as well, so
    // the message and the page in front are checked too.
    EXPECT_EQ(sheet.result(), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, CTextPropPage::kSizeOutOfRange);
    EXPECT_EQ(sheet.Tabs().currentWidget(), &sheet.TextPage());
    EXPECT_EQ(Settings().TextFont.TextWidth, width);
    EXPECT_EQ(Settings().WallColor, 0x000011);
}

// A room name size out of range on the room page keeps the sheet open on that page and stores nothing.
TEST_F(InitialDlgSheetTest, OkRefusesARoomNameSizeOutOfRange)
{
    sheet.InitDialog();
    // The room page is normally in front after InitDialog, so the test leaves it first to see the
    // sheet return to it.
    sheet.Tabs().setCurrentIndex(1);
    sheet.WallPage().Color = 0x00FF00;
    auto* size = sheet.RoomPage().Item<QLineEdit>(CRoomSetupDlg::kSizeEdit);
    size->setText(QStringLiteral("0"));
    // setText alone does not count as typing; the page hears of the new size through textEdited.
    emit size->textEdited(size->text());
    sheet.accept();
    EXPECT_EQ(sheet.result(), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, CTextPropPage::kSizeOutOfRange);
    EXPECT_EQ(sheet.Tabs().currentWidget(), &sheet.RoomPage());
    EXPECT_EQ(Settings().WallColor, 0x000011);
}

// OK keeps the values beyond the run: the next start reads them from the current file.
TEST_F(InitialDlgSheetTest, OkStoresThePagesAndWritesThemForTheNextStart)
{
    sheet.InitDialog();
    sheet.WallPage().Color = 0x00FF00;
    // The page edits the whole thickness while the settings keep one half for each side, so 150 is
    // stored as 75 and 75.
    WholeThickness().setValue(150);
    sheet.HouseFixingPage().FixtureColor = 0x0000FF;
    // The check box with id 1956 belongs to flag 12, not to a position that could be reckoned from
    // the id.
    sheet.ApplyPage().Item<QCheckBox>(1956)->setChecked(true); // 壁厚
    sheet.accept();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(Settings().WallColor, 0x00FF00);
    EXPECT_EQ(Settings().WallThickRight, 75);
    EXPECT_EQ(Settings().HouseFixColor, 0x0000FF);
    EXPECT_EQ(Settings().InitialApplyFlags[12], 1);

    // A fresh holder knows nothing but the path, so the values compared below can only have come
    // from the file.
    CEnvData restarted(plotApp.App());
    restarted.InitialFilePath = Settings().InitialFilePath;
    ASSERT_TRUE(CPlotAppStartup::ReadWholeInitialFile(restarted));
    EXPECT_EQ(restarted.WallColor, 0x00FF00);
    EXPECT_EQ(restarted.WallThickLeft, 75);
    EXPECT_EQ(restarted.HouseFixColor, 0x0000FF);
    EXPECT_EQ(restarted.InitialApplyFlags[12], 1);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(InitialDlgSheetTest, AFailedWriteOnOkIsReportedAndTheValuesStillHold)
{
    // The folder "gone" is never created, so the write has to fail.
    Settings().InitialFilePath = (folder / "gone" / "Kalvento.ini").string();
    sheet.InitDialog();
    sheet.WallPage().Color = 0x00FF00;
    sheet.accept();
    EXPECT_EQ(LastMessage(), std::string(InitialFileNames::kWriteFailed) + "\n" + Settings().InitialFilePath +
                                 "（書き込む先のフォルダがありません）");
    // The failed write is reported but does not hold the sheet open, and the settings are in force
    // for this run.
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(Settings().WallColor, 0x00FF00);
}

// A loaded file shows in the pages; OK makes it the current file, Cancel leaves the current one.
TEST_F(InitialDlgSheetTest, LoadingAFileShowsItAndOkMakesItCurrent)
{
    const std::string other = WriteOtherFile("other", 0x123456, 0x00FFFF);
    chosenTitle = "other";
    sheet.InitDialog();
    // The scripted title is joined to the folder of the current file. The sheet reads the file,
    // shows it in the pages and moves the path line to it, with nothing current changed yet.
    sheet.OnLoadInitialFile();
    EXPECT_EQ(chooserFolders.front(), folder.string() + "/");
    EXPECT_EQ(sheet.WallPage().Color, 0x123456);
    EXPECT_EQ(sheet.PathEdit().text().toStdString(), other);
    EXPECT_EQ(sheet.RoomPage().GetRoomTypes().FindByName("洋室")->RoomColor, 0x00FFFFu);
    sheet.accept();
    EXPECT_EQ(Settings().InitialFilePath, other);
    EXPECT_EQ(Settings().WallColor, 0x123456);
    EXPECT_EQ(Settings().RoomTypes.FindByName("洋室")->RoomColor, 0x00FFFFu);
    // OK writes to the path that is current by then, which is other.ini; the first file must still
    // hold 0x000011.
    EXPECT_EQ(WallColourOf((folder / "Kalvento.ini").string()), 0x000011)
        << "the earlier file stays as it was";
}

TEST_F(InitialDlgSheetTest, CancelAfterALoadLeavesTheCurrentSettingsAndFile)
{
    WriteOtherFile("other", 0x123456, 0x00FFFF);
    chosenTitle = "other";
    sheet.InitDialog();
    sheet.OnLoadInitialFile();
    sheet.reject();
    EXPECT_EQ(Settings().InitialFilePath, (folder / "Kalvento.ini").string());
    EXPECT_EQ(Settings().WallColor, 0x000011);
    // The cast gives both sides of the comparison the same unsigned type.
    EXPECT_EQ(Settings().RoomTypes.FindByName("洋室")->RoomColor, COLORREF(kWestern));
}

TEST_F(InitialDlgSheetTest, AMissingOrWrongFileIsNotLoaded)
{
    // A [Version] section with a name is not enough to pass for a settings file.
    std::ofstream(folder / "notes.ini") << "[Version]\n名称=other\n";
    sheet.InitDialog();
    // An unsaved edit serves as a marker: a failed load that refreshed the pages would wipe it
    // out.
    sheet.WallPage().Color = 0x0000AA;
    // No file is ever written for "vanished", so it stands for one that has gone, while "notes"
    // exists with the wrong content. Each has its own message.
    for (const auto& [title, message] : {std::pair{"vanished", CInitialDlgSheet::kMissingFileMessage},
                                         std::pair{"notes", InitialFileNames::kNotInitialFile}}) {
        chosenTitle = title;
        sheet.OnLoadInitialFile();
        EXPECT_EQ(LastMessage(), message) << title;
        EXPECT_EQ(sheet.WallPage().Color, 0x0000AA) << title;
        EXPECT_EQ(Buffer().InitialFilePath, Settings().InitialFilePath) << title;
        EXPECT_EQ(sheet.PathEdit().text().toStdString(), Settings().InitialFilePath) << title;
    }

    chosenTitle.clear(); // the choice cancelled
    // Cancelling is no error, so the number of boxes must not grow.
    const size_t shown = messages.Boxes().size();
    sheet.OnLoadInitialFile();
    EXPECT_EQ(messages.Boxes().size(), shown);
}

// The choice of a folder without settings files refuses "適用" until the user cancels.
TEST_F(InitialDlgSheetTest, AnEmptyFolderOffersNothingToLoad)
{
    const fs::path empty = temp.path() / "empty";
    fs::create_directories(empty);
    // The choice looks in the folder of the current file, so the path alone moves it to the empty
    // folder; the file itself need not exist.
    Settings().InitialFilePath = (empty / "Kalvento.ini").string();
    // An empty function takes the scripted answer away, and the sheet opens the real
    // CInitFileSelectDlg.
    sheet.SetTitleChooser({});
    sheet.InitDialog();
    WhenModal<CInitFileSelectDlg>([](CInitFileSelectDlg& dialog) {
        // This accept is refused with a message and leaves the dialog open, so the reject after it
        // is needed to end the modal run.
        dialog.accept();
        dialog.reject();
    });
    sheet.OnLoadInitialFile();
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, CInitFileSelectDlg::kNothingChosenMessage);
}

TEST_F(InitialDlgSheetTest, RegisteringWritesThePagesUnderTheTypedOrTheSameTitle)
{
    sheet.InitDialog();
    sheet.WallPage().Color = 0x0000BB;
    // The cleared box has to arrive in the file as INIT_ENTRY_R1 = 0; the default of -1 below
    // tells a written 0 from a missing key.
    sheet.ApplyPage().Item<QCheckBox>(1945)->setChecked(false); // 部屋色
    typedTitle = "mine";
    sheet.OnRegisterInitialFile();
    const std::string mine = (folder / "mine.ini").string();
    EXPECT_EQ(givenTitles.back(), "Kalvento");
    EXPECT_EQ(WallColourOf(mine), 0x0000BB);
    EXPECT_EQ(GetPrivateProfileInt("INIT_SECTION", "INIT_ENTRY_R1", -1, mine), 0);
    // Registering moves the buffer and the path line to the new file, and so the next registration
    // proposes "mine".
    EXPECT_EQ(Buffer().InitialFilePath, mine);
    EXPECT_EQ(sheet.PathEdit().text().toStdString(), mine);
    EXPECT_EQ(Settings().WallColor, 0x000011) << "the current settings wait for OK";

    sheet.WallPage().Color = 0x0000CC;
    // typedTitle still holds "mine". Writing over a settings file under its own title is allowed
    // and replaces 0x0000BB.
    sheet.OnRegisterInitialFile(); // the title the asker proposes, kept
    EXPECT_EQ(givenTitles.back(), "mine");
    EXPECT_EQ(WallColourOf(mine), 0x0000CC);
}

TEST_F(InitialDlgSheetTest, ATitleLeadingOutOfTheFolderOrOntoAForeignFileIsRefused)
{
    // An existing file without the contents of a settings file must not be overwritten by a
    // registration.
    std::ofstream(folder / "foreign.ini") << "[Other]\nkey=1\n";
    sheet.InitDialog();
    // Both kinds of slash and ".." alone are refused as names. "foreign" is a proper name and
    // fails later, on the file found there, which is why its message differs.
    for (const char* title : {"../escape", "sub/name", "sub\\name", "..", "foreign"}) {
        typedTitle = title;
        sheet.OnRegisterInitialFile();
        const bool foreign = std::string(title) == "foreign";
        EXPECT_EQ(LastMessage(),
                  foreign ? InitialFileNames::kNotInitialFile : CFileRenameDlg::kBadNameMessage)
            << title;
        EXPECT_EQ(Buffer().InitialFilePath, Settings().InitialFilePath) << title;
    }
    // The settings folder lies directly in temp, so "../escape" would have ended up here.
    EXPECT_FALSE(fs::exists(temp.path() / "escape.ini"));
    EXPECT_EQ(GetPrivateProfileInt("壁データ", "壁色", -1, (folder / "foreign.ini").string()), -1);
    // Only Kalvento.ini and foreign.ini may be there; a third entry would be a leftover of a
    // refused title.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// Enter inside a page is the sheet's OK: the pages are stored as by the button.
TEST_F(InitialDlgSheetTest, EnterInsideAPageClosesTheSheetWithOk)
{
    sheet.InitDialog();
    sheet.HouseFixingPage().FittingColor = 0x00ABCD;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to the image page, but the edit was made on the equipment page, so storing has
    // to cover more than the page that got Enter.
    QApplication::sendEvent(&sheet.ImagePage(), &enter);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(Settings().HouseFitColor, 0x00ABCD);
}

TEST_F(InitialDlgSheetTest, ALoadedFileWithoutAnImageFolderKeepsThePagesFolder)
{
    Settings().ImageFolder = "/plans/images";
    const std::string other = WriteOtherFile("other", 0x123456, kWestern);
    // Written without a folder, the file holds no key for it.
    DeletePrivateProfileKey("画像設定", "保存場所", other);
    // Makes sure that the key is really gone. An empty value would read back as "" and not as the
    // default, and would test something else.
    ASSERT_EQ(GetPrivateProfileString("画像設定", "保存場所", "<none>", other), "<none>");
    chosenTitle = "other";
    sheet.InitDialog();
    sheet.OnLoadInitialFile();
    // The missing key leaves the folder that the page had, while the values the file does hold,
    // such as the wall colour, are taken over.
    EXPECT_EQ(sheet.ImagePage().Settings().folder, "/plans/images");
    EXPECT_EQ(sheet.WallPage().Color, 0x123456);
}

} // namespace
