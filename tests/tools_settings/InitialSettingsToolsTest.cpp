/*
 * Runs the settings commands (export, import, apply and the drawing defaults) through an EditBench
 * and checks the files, the settings in memory, the messages and the drawing afterwards. A test
 * scripts the answers in ScriptedDialogs, starts a command by its number, and then reads what the
 * dialogs and CHeadlessMessages recorded. The tools, dialogs and message service have to be
 * installed before a command starts, which the fixture's constructor does. ApplyTest builds on
 * that fixture with a small drawing and a current file whose colours differ from those in memory.
 */
#include "AtomicFile.h"
#include "CDrawText.h"
#include "CEnvData.h"
#include "CFittingEx.h"
#include "CHeadlessMessages.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CInitAppProc.h"
#include "CInitReadProc.h"
#include "CMessageService.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CWallEx.h"
#include "EditBench.h"
#include "FileSizeLimits.h"
#include "IToolDialogs.h"
#include "InitialFile.h"
#include "LargestAllocation.h"
#include "OutsideInputs.h"
#include "PrivateProfile.h"
#include "SettingsToolRegistry.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Command numbers given to bench.Start, which runs the matching tool.
constexpr int kImport = 33189;
constexpr int kExport = 33190;
constexpr int kApply = 33191;
constexpr int kDrawingDefaults = 33194;

// The file dialogs answer with a path (or cancel), the clash and rename
// dialogs with the scripted answers, the apply dialog with its choice.
class ScriptedDialogs : public IToolDialogs {
public:
    int RunRoomNameDialog(int, int, int, std::string&) override { return 0; }
    bool ChooseInitialFile(bool forSaving, const std::string& proposedName, const std::string& folder,
                           std::string& path) override
    {
        // Recorded before the answer is chosen, so a cancelled dialog is seen by the tests too.
        asked.push_back((forSaving ? "save " : "open ") + proposedName + " " + folder);
        if (chosenPath.empty())
            return false;
        path = chosenPath;
        return true;
    }
    int RunFileConfirmDialog() override
    {
        ++confirms;
        // Answers are used up from the front. Once they run out the dialog answers -1, cancel, so
        // an unexpected extra question ends the command instead of repeating without end.
        int answer = confirmAnswers.empty() ? -1 : confirmAnswers.front();
        if (!confirmAnswers.empty())
            confirmAnswers.pop_front();
        return answer;
    }
    bool RunFileRenameDialog(const std::string& givenName, const std::string&, std::string& newName) override
    {
        // The given name is kept even when no new name follows, because the tests check which name
        // each question offers.
        renamed.push_back(givenName);
        if (newNames.empty())
            return false;
        newName = newNames.front();
        newNames.pop_front();
        return true;
    }
    int RunInitApplyDialog() override { return applyAnswer; }
    bool RunInitialSettingsSheet(CEnvData& settings, CEnvData& fileBuffer, IToolView* view) override
    {
        // The addresses are stored, not copies of the settings, so a test can tell whether the
        // sheet works on the application's own objects.
        sheetRuns.push_back({&settings, &fileBuffer, view});
        return true;
    }

    std::vector<std::string> asked;
    std::string chosenPath;
    // The answer -1 cancels, 0 overwrites and 1 asks for another name.
    std::deque<int> confirmAnswers;
    std::deque<std::string> newNames;
    std::vector<std::string> renamed;
    struct SheetRun {
        CEnvData* settings;
        CEnvData* fileBuffer;
        IToolView* view;
    };
    std::vector<SheetRun> sheetRuns;
    int confirms = 0;
    // With 2 the apply command goes through; 3 cancels it.
    int applyAnswer = 2;
};

class InitialSettingsToolsTest : public ::testing::Test {
protected:
    InitialSettingsToolsTest()
    {
        // Registration and the two installs come before any bench.Start, which would otherwise
        // find no tool, or dialogs and messages that the test can't script.
        RegisterSettingsTools();
        SetToolDialogs(&dialogs);
        CMessageService::Install(&messages);
        fs::create_directories(settingsFolder);
        fs::create_directories(elsewhere);
        CEnvData& env = Settings();
        for (const char* name : {"洋室", "和室", "ＲＣ躯体"}) {
            auto type = std::make_unique<CRoomData>();
            type->Name = name;
            type->RoomColor = 0x111111;
            env.RoomTypes.Add(std::move(type));
        }
        // The room types are added first so that the file written here holds them. It becomes the
        // current file, and the import tests also use its name, Kalvento.ini, for clashes.
        env.InitialFilePath = (settingsFolder / "Kalvento.ini").string();
        EXPECT_TRUE(WriteInitialFile(env, env.InitialFilePath));
    }
    ~InitialSettingsToolsTest() override
    {
        // Both pointers refer to members of this fixture. They are cleared here because the
        // destructor's body runs before the members are destroyed, so nothing global is left
        // pointing at them.
        CMessageService::Install(nullptr);
        SetToolDialogs(nullptr);
    }

    CEnvData& Settings() { return bench.app.GetEnvData(); }
    std::string LastMessage() const
    {
        return messages.Boxes().empty() ? std::string() : messages.Boxes().back().text;
    }
    // A settings file elsewhere whose wall colour tells it apart.
    std::string OtherFile(const std::string& name, int wallColour)
    {
        CEnvData& env = Settings();
        // The colour is changed just for the writing and put back afterwards, so a test that later
        // finds it in the settings knows that it came from the import.
        const int kept = env.WallColor;
        env.WallColor = wallColour;
        const std::string path = (elsewhere / name).string();
        EXPECT_TRUE(WriteInitialFile(env, path));
        env.WallColor = kept;
        return path;
    }
    static int WallColourOf(const fs::path& file)
    {
        // A missing key or file reads as -1, which none of the expected colours equals.
        return GetPrivateProfileInt("壁データ", "壁色", -1, file.string());
    }

    // The bench comes first because the two folder paths below are built from its temporary
    // folder, and members are initialised in the order of their declaration.
    EditBench bench;
    ScriptedDialogs dialogs;
    CHeadlessMessages messages;
    fs::path settingsFolder = bench.temp.path() / "INITIAL_FILE";
    fs::path elsewhere = bench.temp.path() / "elsewhere";
};

TEST_F(InitialSettingsToolsTest, ExportProposesKalventoAndWritesEveryGroup)
{
    Settings().WallColor = 4242;
    // With every apply flag clear the wall colour must still reach the file: the flags choose what
    // is applied to a drawing, not what is exported.
    Settings().InitialApplyFlags.fill(0);
    dialogs.chosenPath = (elsewhere / "out.ini").string();
    bench.Start(kExport);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0], "save Kalvento " + settingsFolder.string());
    EXPECT_EQ(WallColourOf(dialogs.chosenPath), 4242);
    EXPECT_TRUE(IsInitialFile(dialogs.chosenPath));
    // Exporting to another place doesn't make the exported file the current one.
    EXPECT_EQ(Settings().InitialFilePath, (settingsFolder / "Kalvento.ini").string());

    // The folder of this path doesn't exist. The message has to give the full path and the reason.
    dialogs.chosenPath = (elsewhere / "no/folder/out.ini").string();
    bench.Start(kExport);
    EXPECT_EQ(LastMessage(), "ファイルの書き込みに失敗しました\n" + dialogs.chosenPath +
                                 "（書き込む先のフォルダがありません）");
}

TEST_F(InitialSettingsToolsTest, TheDrawingDefaultsCommandOpensTheSheetOverBothHolders)
{
    bench.Start(kDrawingDefaults);
    ASSERT_EQ(dialogs.sheetRuns.size(), 1u);
    // Both are compared by address: the sheet must edit the application's settings and its file
    // buffer directly, since changes to a copy would be lost.
    EXPECT_EQ(dialogs.sheetRuns[0].settings, &bench.app.GetEnvData());
    EXPECT_EQ(dialogs.sheetRuns[0].fileBuffer, &bench.app.GetEnvBuffer());
    EXPECT_EQ(dialogs.sheetRuns[0].view, &bench.view);
}

TEST_F(InitialSettingsToolsTest, ImportCopiesReadsAndMakesTheFileCurrent)
{
    dialogs.chosenPath = OtherFile("mine.ini", 777);
    bench.Start(kImport);
    const fs::path target = settingsFolder / "mine.ini";
    EXPECT_EQ(WallColourOf(target), 777);
    EXPECT_EQ(Settings().WallColor, 777);
    EXPECT_EQ(Settings().InitialFilePath, target.string());
    // No file of that name was in the settings folder, so the user isn't asked about a clash.
    EXPECT_EQ(dialogs.confirms, 0);

    dialogs.chosenPath = Settings().InitialFilePath; // the current file itself
    bench.Start(kImport);
    EXPECT_EQ(LastMessage(), CInitReadProc::kSameFileMessage);
}

TEST_F(InitialSettingsToolsTest, ANameClashIsOverwrittenRenamedOrCancelled)
{
    const fs::path clash = settingsFolder / "Kalvento.ini";
    // Another file is made current first, because choosing the current file itself is refused with
    // its own message and never gets as far as the clash. The file is also written, so that
    // "current" is a name already taken below.
    Settings().InitialFilePath = (settingsFolder / "current.ini").string();
    WriteInitialFile(Settings(), Settings().InitialFilePath);
    dialogs.chosenPath = OtherFile("Kalvento.ini", 5);

    dialogs.confirmAnswers = {-1};
    bench.Start(kImport);
    EXPECT_NE(WallColourOf(clash), 5); // cancelled: nothing copied

    // Rename: a name that leads out of the folder is asked again, then one
    // that exists too, then a free one.
    dialogs.confirmAnswers = {1, 1, 1};
    // The first name is refused and the second exists already. The recorded questions show the
    // difference: after the refused name the dialog offers "Kalvento" again, after the clash it
    // offers "current", the name that clashed.
    dialogs.newNames = {"../escape", "current", "renamed"};
    bench.Start(kImport);
    EXPECT_FALSE(fs::exists(bench.temp.path() / "escape.ini"));
    EXPECT_EQ(WallColourOf(settingsFolder / "renamed.ini"), 5);
    EXPECT_EQ(dialogs.renamed, (std::vector<std::string>{"Kalvento", "Kalvento", "current"}));
    EXPECT_EQ(Settings().InitialFilePath, (settingsFolder / "renamed.ini").string());

    // The last import made renamed.ini current, so Kalvento.ini is again a plain clash. Assigning
    // the list also drops any answer left over from the step before.
    dialogs.confirmAnswers = {0};
    bench.Start(kImport);
    EXPECT_EQ(WallColourOf(clash), 5); // overwritten
}

TEST_F(InitialSettingsToolsTest, AFileThatIsNoSettingsFileIsRefusedBeforeAnythingChanges)
{
    // The file has the name of one in the settings folder, so a copy made before the content is
    // checked would show up as changed bytes there.
    const fs::path wrong = elsewhere / "Kalvento.ini";
    AtomicFile::Write(wrong, "[Version]\r\n名称=Other\r\n");
    const auto before = AtomicFile::Read(settingsFolder / "Kalvento.ini", kMaxSettingsFileBytes);
    const std::string current = Settings().InitialFilePath;
    dialogs.chosenPath = wrong.string();
    bench.Start(kImport);
    EXPECT_EQ(LastMessage(), CInitReadProc::kNotInitialFileMessage);
    EXPECT_EQ(AtomicFile::Read(settingsFolder / "Kalvento.ini", kMaxSettingsFileBytes), before);
    EXPECT_EQ(Settings().InitialFilePath, current);
}

// A settings file named by a FIFO, a folder, an endless device or a 3 GiB file
// is refused unread, with a message naming it, before anything changes.
TEST_F(InitialSettingsToolsTest, AFileThatIsNoRegularFileOrTooLargeIsRefusedUnreadWithItsName)
{
    const auto before = AtomicFile::Read(settingsFolder / "Kalvento.ini", kMaxSettingsFileBytes);
    const std::string current = Settings().InitialFilePath;
    for (const OutsideInput& input : MakeOutsideInputs(elsewhere, "Kalvento.ini")) {
        SCOPED_TRACE(input.kind);
        messages.Clear();
        dialogs.chosenPath = input.path.string();
        // Created right before the command, so that it measures the import and not the making of
        // the input files.
        LargestAllocation largest;
        bench.Start(kImport);
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(LastMessage(), input.announcedSize
                                     ? input.path.string() +
                                           " は大きすぎるため開けません（3,221,225,472 バイト。"
                                           "読み込めるのは 4,194,304 バイトまで）。"
                                     : input.path.string() + " は通常のファイルではないため開けません。");
        if (LargestAllocation::Available()) {
            // 16 << 20 is 16 MiB: room enough above the 4,194,304 bytes a settings file may have,
            // yet far below the 3 GiB that reading the large file whole would take.
            EXPECT_LT(largest.Bytes(), size_t(16) << 20);
        }
    }
    EXPECT_EQ(AtomicFile::Read(settingsFolder / "Kalvento.ini", kMaxSettingsFileBytes), before);
    EXPECT_EQ(Settings().InitialFilePath, current);
}

// Adds a drawing with a room, a concrete room, walls, a fitting and a vertical text, and sets the
// current file and the settings in memory to different values. A new value found in the drawing
// can then only have come from the file, unless the test set it in memory itself.
class ApplyTest : public InitialSettingsToolsTest {
protected:
    ApplyTest()
    {
        room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
        concrete = bench.AddRoom("ＲＣ躯体", 3640, 0, 5460, 2730);
        walls = bench.AddWallsAround(0, 0, 3640, 2730);
        fitting = bench.AddFitting({1820, 0}, 780, 0);
        auto newText = std::make_unique<CDrawText>();
        newText->SetStory(bench.Story());
        newText->SetVertical(1);
        // The leading @ is how Windows names the vertical form of a font. The settings below name
        // "New" without it, so applying the font has to add it again.
        newText->Font().FaceName = "@Old";
        text = static_cast<CDrawText*>(bench.plan.GetHouse().AddChild(std::move(newText)));
        // The current file: new colours everywhere.
        CEnvData& env = Settings();
        env.WallColor = 0x00FF00;
        env.HouseFitColor = 0x0000FF;
        env.TextFont.FaceName = "New";
        for (int index = 0; index < env.RoomTypes.GetCount(); ++index)
            env.RoomTypes.GetAt(index)->RoomColor = 0xABCDEF;
        WriteInitialFile(env, env.InitialFilePath);
        // The memory is set apart from the file again. If both held the new values, a tool that
        // never read the file would pass.
        env.WallColor = 0;
        env.HouseFitColor = 0;
        env.TextFont.FaceName = "";
        for (int index = 0; index < env.RoomTypes.GetCount(); ++index)
            env.RoomTypes.GetAt(index)->RoomColor = 0x111111;
    }

    void Flags(std::initializer_list<int> set)
    {
        // Clears the flags left by an earlier call or by the settings themselves, so exactly the
        // listed ones are set.
        Settings().InitialApplyFlags.fill(0);
        for (int flag : set)
            Settings().InitialApplyFlags[static_cast<size_t>(flag)] = 1;
    }
    template <class T> T* AliveOne(int type)
    {
        // Takes the first living element of the type and gives null when there is none or when it
        // isn't a T; the callers assert before they use it.
        auto alive = bench.Alive(type);
        return alive.empty() ? nullptr : dynamic_cast<T*>(alive.front());
    }
    COLORREF ColourOf(const std::string& type)
    {
        for (CArchiBase* element : bench.Alive(kTypeRoom))
            if (auto* r = dynamic_cast<CRoomEx*>(element); r && r->GetRoomData().Name == type)
                return r->GetRoomData().RoomColor;
        // No colour used here has this value, so a missing room fails the comparison instead of
        // passing as black.
        return 0xFFFFFFFF;
    }

    CRoomEx* room;
    CRoomEx* concrete;
    std::vector<CWallEx*> walls;
    CFittingEx* fitting;
    CDrawText* text;
};

TEST_F(ApplyTest, OnlyRoomColoursChangeWithOnlyTheRoomColourFlag)
{
    Flags({0}); // R1
    // The file holds 0x00FF00 as the wall colour and the memory now holds 0x2222. As the wall flag
    // is clear, the concrete room must show the value from memory.
    Settings().WallColor = 0x2222;
    const COLORREF before = ColourOf("洋室");
    const size_t wallCount = bench.Alive(kTypeWall).size();
    bench.Start(kApply);
    EXPECT_EQ(ColourOf("洋室"), 0xABCDEFu);
    EXPECT_EQ(ColourOf("ＲＣ躯体"), 0x2222u); // concrete takes the settings' wall colour
    EXPECT_EQ(bench.Alive(kTypeWall).size(), wallCount);
    EXPECT_TRUE(walls[0]->IsAlive());
    EXPECT_TRUE(fitting->IsAlive());
    EXPECT_TRUE(text->IsAlive());
    EXPECT_EQ(bench.UndoName(), "初期値の適用");

    // The rooms made by the fixture have to be alive again after the undo, under the same pointers
    // that were taken before the command.
    ASSERT_TRUE(bench.plan.GetHistory().Undo());
    EXPECT_TRUE(room->IsAlive());
    EXPECT_TRUE(concrete->IsAlive());
    EXPECT_EQ(ColourOf("洋室"), before);
}

TEST_F(ApplyTest, WithEveryFlagClearTheDrawingStaysAndAnEmptyStepIsNamed)
{
    Flags({});
    bench.Start(kApply);
    EXPECT_TRUE(room->IsAlive());
    EXPECT_TRUE(concrete->IsAlive());
    EXPECT_TRUE(walls[0]->IsAlive());
    EXPECT_TRUE(fitting->IsAlive());
    EXPECT_TRUE(text->IsAlive());
    // The undo step is recorded even though nothing in the drawing changed.
    EXPECT_EQ(bench.UndoName(), "初期値の適用");
}

TEST_F(ApplyTest, WallsFittingsAndTextsFollowTheirFlagsAndOneUndoRestoresAll)
{
    Flags({11, 14, 18}); // W1, F1, D1
    const COLORREF roomColour = ColourOf("洋室");
    bench.Start(kApply);
    auto* wall = AliveOne<CWallEx>(kTypeWall);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->GetColor(), 0x00FF00);
    // The wall isn't recoloured in place: the old one is no longer alive and another stands for
    // it. The old object still exists for the undo, so its pointer can still be asked.
    EXPECT_FALSE(walls[0]->IsAlive());
    auto* newFitting = AliveOne<CFittingEx>(kTypeFitting);
    ASSERT_NE(newFitting, nullptr);
    EXPECT_EQ(newFitting->m_nColor, 0x0000FF);
    auto* newText = AliveOne<CDrawText>(kTypeText);
    ASSERT_NE(newText, nullptr);
    EXPECT_EQ(newText->Font().FaceName, "@New"); // the vertical text stays vertical
    EXPECT_EQ(ColourOf("洋室"), roomColour);

    ASSERT_TRUE(bench.plan.GetHistory().Undo());
    EXPECT_TRUE(walls[0]->IsAlive());
    EXPECT_TRUE(fitting->IsAlive());
    EXPECT_TRUE(text->IsAlive());
    // Had the undo revived the old text without removing the new one, there would be two.
    EXPECT_EQ(bench.Alive(kTypeText).size(), 1u);
}

TEST_F(ApplyTest, TheWallThicknessAppliesBothHalvesToEveryWall)
{
    Flags({12}); // W2
    Settings().WallThickRight = 75;
    Settings().WallThickLeft = 75;
    // The file is written again from memory, where the colours were set back to 0. That doesn't
    // matter here, because only the thickness flag is set.
    WriteInitialFile(Settings(), Settings().InitialFilePath);
    bench.Start(kApply);
    const auto alive = bench.Alive(kTypeWall);
    // Each wall is replaced by exactly one other, so the number of living walls stays the same.
    ASSERT_EQ(alive.size(), walls.size());
    for (CArchiBase* element : alive) {
        auto* wall = dynamic_cast<CWallEx*>(element);
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->GetThickness1(), 75);
        EXPECT_EQ(wall->GetThickness2(), 75);
    }
    EXPECT_FALSE(walls[0]->IsAlive());
    ASSERT_TRUE(bench.plan.GetHistory().Undo());
    EXPECT_TRUE(walls[0]->IsAlive());
}

TEST_F(ApplyTest, WithoutACurrentFileTheBuiltInSettingsApplyAndStoredSettingsStay)
{
    Settings().LibraryFolder = "/my/library/";
    // This file doesn't exist, so the command reports it, goes on with the built-in settings and
    // still records its undo step. The library folder must not be overwritten by a built-in value
    // on the way.
    Settings().InitialFilePath = (settingsFolder / "gone.ini").string();
    Flags({0});
    bench.Start(kApply);
    EXPECT_EQ(LastMessage(), CInitAppProc::kNoFileMessage);
    EXPECT_EQ(Settings().LibraryFolder, "/my/library/");
    EXPECT_EQ(bench.UndoName(), "初期値の適用");
}

TEST_F(ApplyTest, CancelChangesNothing)
{
    dialogs.applyAnswer = 3;
    Flags({0});
    bench.Start(kApply);
    EXPECT_TRUE(room->IsAlive());
    // A cancelled command leaves no undo step, unlike one that runs with every flag clear.
    EXPECT_NE(bench.UndoName(), "初期値の適用");
}

} // namespace
