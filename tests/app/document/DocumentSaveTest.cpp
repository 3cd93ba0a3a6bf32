/*
 * Tests saving through CPlotDoc: what is left on disk, which file name is chosen and what the user
 * is asked. The fixture supplies a temporary folder, a messages object that records message boxes
 * and plays back scripted answers, and a host that records dialog requests and answers them. A
 * test prepares the path, the modified flag and the answers, saves through DoSave, OnFileSave,
 * OnFileSaveAs or SaveModified, and then compares the disk, the document's state and the recorded
 * questions. Answers have to be set before the call that asks for them.
 */
#include "DocumentTestSupport.h"
#include "FileSizeLimit.h"
#include "MessageBox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TEST_F(DocumentTest, FailedSaveKeepsThePreviousFileAndSaysSo)
{
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("keep.ZCH")));
    const std::string previous = ReadBytes(temp.file("keep.ZCH"));
    drawing->GetPlan()->m_SiteSize.x = 999.0;
    drawing->SetModifiedFlag(true);
    {
        // Half the old size stops the write partway, as the changed drawing needs about as much
        // room as before. The inner block ends the limit before the checks read the folder.
        FileSizeLimit limit(previous.size() / 2);
        EXPECT_FALSE(drawing->DoSave(Path("keep.ZCH")));
    }
    EXPECT_EQ(ReadBytes(temp.file("keep.ZCH")), previous);
    // A failed save must not leave a temporary file behind, so the name of each entry in the
    // folder is searched.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    // The flag has to stay set, because SaveModified asks nothing about an unmodified drawing and
    // the change would be lost on closing.
    EXPECT_TRUE(drawing->IsModified());
    EXPECT_EQ(drawing->GetFileVersion(), 358);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_NE(messages.Boxes()[0].text.find("元のファイルはそのまま残っています"), std::string::npos);
}

TEST_F(DocumentTest, SaveIntoReadOnlyFolderFailsAndKeepsTheOldFile)
{
    const auto folder = temp.path() / "locked";
    std::filesystem::create_directory(folder);
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave((folder / "old.ZCG").string()));
    const std::string previous = ReadBytes(folder / "old.ZCG");
    // Write permission is taken from the folder, not from the file. No file can then be created or
    // renamed in it, although old.ZCG itself stays writable.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Permission bits do not hold back the superuser, so the save could not be made to fail and
    // the test is skipped. The permissions are put back first, so that the temporary folder can be
    // removed.
    if (::access(folder.c_str(), W_OK) == 0) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "the superuser writes into read-only folders";
    }
    const bool saved = drawing->DoSave((folder / "old.ZCG").string());
    // Restored before the checks, so that a failing one does not leave a locked folder behind.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(folder / "old.ZCG"), previous);
    EXPECT_EQ(messages.Boxes().size(), 1u);
}

// DoSave may write to another name than the one it is given. The extension decides, in upper or
// lower case, and the path the drawing keeps is the name really written.
TEST_F(DocumentTest, ExtensionRulesChooseTheSavedName)
{
    auto drawing = NewDrawing();
    EXPECT_FALSE(drawing->DoSave(Path("x.rec"))); // no name saved under yet
    EXPECT_EQ(messages.Boxes().size(), 1u);
    ASSERT_TRUE(drawing->DoSave(Path("first.ZCH")));
    struct Case {
        const char* given;
        const char* saved;
    } cases[] = {
        {"x.REC", "first.ZCH"}, // "rec": the name it was last saved under
        {"a.zac", "a.ZCG"},     // an old drawing is saved in the plain form
        {"b.ZAC2", "b.ZCG"},    // any extension holding "zac"
        {"c.zch", "c.zch"},
    };
    // The cases share one drawing, so their order counts: x.REC must come first, while first.ZCH
    // is still the last saved name. After the a.zac case it would lead to a.ZCG.
    for (const Case& c : cases) {
        ASSERT_TRUE(drawing->DoSave(Path(c.given))) << c.given;
        EXPECT_TRUE(std::filesystem::exists(temp.file(c.saved))) << c.given;
        EXPECT_EQ(drawing->GetPathName(), Path(c.saved)) << c.given;
        EXPECT_EQ(drawing->GetLastSavedPath(), Path(c.saved)) << c.given;
    }
    EXPECT_FALSE(std::filesystem::exists(temp.file("x.REC")));
    // DoSave settles the name by itself; in none of these cases does it open the save dialog.
    EXPECT_TRUE(host.requests.empty());
}

// The title is cut at the first space, #, %, ; or slash of either kind, and .ZCH is added. In
// a%b;c the cut comes at the %, which leaves a.ZCH; an empty title leaves only the extension.
TEST_F(DocumentTest, NewDrawingNames)
{
    struct Case {
        const char* title;
        const char* name;
    } cases[] = {{"Kalvento31", "Kalvento31.ZCH"},
                 {"Plan 1", "Plan.ZCH"},
                 {"間取り#2", "間取り.ZCH"},
                 {"a%b;c", "a.ZCH"},
                 {"dir/x", "dir.ZCH"},
                 {"dir\\x", "dir.ZCH"},
                 {"", ".ZCH"}};
    for (const Case& c : cases)
        EXPECT_EQ(CPlotDoc::DefaultFileName(c.title), c.name) << c.title;
}

TEST_F(DocumentTest, SaveAsDialogSettings)
{
    auto drawing = NewDrawing();
    app.GetEnvData().ImageOutput.ZacOutPath = "/drawings/";
    auto request = drawing->SaveAsRequestFor("house.ZCH", true);
    EXPECT_EQ(request.title, "名前を付けて保存");
    // Descriptions and patterns alternate between the bars, and a double bar ends the list. The
    // filter index counts these pairs from 1, so ZCH is 1 and ZCG is 2.
    EXPECT_EQ(request.filter, "Kalvento3（圧縮形式）(*.ZCH)|*.ZCH|非圧縮形式 (*.ZCG)|*.ZCG||");
    EXPECT_EQ(request.defaultExtension, "ZCH");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.initialName, "/drawings/house.ZCH"); // never saved: in the remembered folder

    // Passing false gives the title for saving a copy. The extension is matched without regard to
    // case, so .Zcg selects the second filter and is proposed as ZCG.
    request = drawing->SaveAsRequestFor("/x/house.Zcg", false);
    EXPECT_EQ(request.title, "ｺﾋﾟｰを名前を付けて保存");
    EXPECT_EQ(request.defaultExtension, "ZCG");
    EXPECT_EQ(request.filterIndex, 2);

    // Once the drawing has been saved, the remembered folder is no longer put in front: the same
    // call that gave /drawings/house.ZCH now gives just house.ZCH.
    ASSERT_TRUE(drawing->DoSave(Path("saved.ZCH")));
    EXPECT_EQ(drawing->SaveAsRequestFor("house.ZCH", true).initialName, "house.ZCH");
}

TEST_F(DocumentTest, SaveAsAsksForTheNameAndRemembersTheFolder)
{
    auto drawing = NewDrawing();
    drawing->SetTitle("Plan 1");
    EXPECT_FALSE(drawing->OnFileSaveAs()); // cancelled: nothing written, no message
    ASSERT_EQ(host.requests.size(), 1u);
    // The proposed name comes from the title by the rule of DefaultFileName: Plan 1 is cut at the
    // space.
    EXPECT_EQ(host.requests[0].initialName, "Plan.ZCH");
    EXPECT_TRUE(messages.Boxes().empty());

    const auto folder = temp.path() / "chosen";
    std::filesystem::create_directory(folder);
    host.dialogAnswer = (folder / "mine.ZCG").string();
    ASSERT_TRUE(drawing->OnFileSaveAs());
    // The bytes 66 01 00 00 are 0x166 = 358 in little-endian order, the same number GetFileVersion
    // reports. The plain form starts with them.
    EXPECT_EQ(Contents(folder / "mine.ZCG").substr(0, 4), std::string("\x66\x01\x00\x00", 4));
    EXPECT_EQ(drawing->GetPathName(), host.dialogAnswer);
    EXPECT_EQ(drawing->GetTitle(), "mine.ZCG");
    // The folder is remembered with its closing slash, so that a bare file name can be added
    // directly behind it.
    EXPECT_EQ(app.GetEnvData().ImageOutput.ZacOutPath, folder.string() + "/");
    EXPECT_EQ(host.recentFiles.back(), host.dialogAnswer);
    EXPECT_FALSE(host.waitCursor);
}

// A path ending in zac makes OnFileSave ask through the dialog, with the extension already
// replaced by ZCG. DoSave, in contrast, changes such a name without asking.
TEST_F(DocumentTest, SaveOfAnOldDrawingProposesThePlainForm)
{
    auto drawing = NewDrawing();
    WriteBytes(temp.file("old.zac"), "");
    drawing->SetPathName(Path("old.zac"), false);
    host.dialogAnswer = Path("old.ZCG");
    ASSERT_TRUE(drawing->OnFileSave());
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].initialName, Path("old.ZCG"));
    EXPECT_EQ(host.requests[0].defaultExtension, "ZCG");
    EXPECT_TRUE(std::filesystem::exists(temp.file("old.ZCG")));
}

// OnNewDocument takes the pending name over as the drawing's path and clears it in the host, so
// the next new drawing does not get it again. The recent files stay empty at this point, since
// nothing has been written yet.
TEST_F(DocumentTest, DrawingStartedWithANewNameIsSavedThereWithoutADialog)
{
    host.pendingNewName = Path("requested.ZCH");
    CPlotDoc drawing(&host);
    ASSERT_TRUE(drawing.OnNewDocument());
    EXPECT_EQ(drawing.GetPathName(), Path("requested.ZCH"));
    EXPECT_EQ(drawing.GetRequestedPath(), Path("requested.ZCH"));
    EXPECT_TRUE(host.recentFiles.empty());
    EXPECT_TRUE(host.pendingNewName.empty());

    ASSERT_TRUE(drawing.OnFileSave());
    EXPECT_TRUE(host.requests.empty());
    // In the compressed form the tag of 11 characters follows the first four bytes.
    EXPECT_EQ(Contents(temp.file("requested.ZCH")).substr(4, 11), "TAG_LZHFILE");
    EXPECT_EQ(drawing.GetLastSavedPath(), Path("requested.ZCH"));
}

// With forEntry set, a successful save is followed by a confirmation: IDOK closes the main frame
// and IDCANCEL leaves it open. The save itself succeeds either way.
TEST_F(DocumentTest, SavingForTheManagingProgramAsksWhetherToReturn)
{
    host.forEntry = true;
    auto drawing = NewDrawing();
    drawing->SetPathName(Path("entry.ZCH"), false);
    WriteBytes(temp.file("entry.ZCH"), "");
    host.entryAnswer = IDOK;
    ASSERT_TRUE(drawing->OnFileSave());
    EXPECT_EQ(host.entryConfirmations, 1);
    EXPECT_EQ(host.mainFrameCloses, 1);
    host.entryAnswer = IDCANCEL;
    ASSERT_TRUE(drawing->OnFileSave());
    // The counter runs on over both saves, so a value that is still 1 means the cancelled
    // confirmation closed nothing.
    EXPECT_EQ(host.mainFrameCloses, 1);
}

// The modified flag decides whether there is a question at all, and a link that is both set and
// valid decides which one. IDNO lets the drawing close without saving, while IDCANCEL keeps it
// open.
TEST_F(DocumentTest, ClosingAModifiedDrawingAsks)
{
    struct Case {
        bool linked, linkValid, modified;
        int answer;
        bool mayClose;
        const char* question; // null: no question
    } cases[] = {
        {false, false, false, IDYES, true, nullptr},
        {false, false, true, IDNO, true, "への変更を保存しますか?"},
        {false, false, true, IDCANCEL, false, "への変更を保存しますか?"},
        {true, true, false, IDCANCEL, true, nullptr},
        {true, true, true, IDCANCEL, false, "＠ゼフラにデータを保存しますか？"},
        {true, true, true, IDNO, true, "＠ゼフラにデータを保存しますか？"},
        // An invalid link still asks before the changes are dropped.
        {true, false, true, IDCANCEL, false, "への変更を保存しますか?"},
        {true, false, false, IDCANCEL, true, nullptr},
    };
    for (const Case& c : cases) {
        auto drawing = NewDrawing();
        drawing->m_bLinkedMode = c.linked;
        drawing->m_bLinkValid = c.linkValid;
        drawing->SetModifiedFlag(c.modified);
        messages.Clear();
        // An answer is scripted even for rows without a question. Where it is IDCANCEL, an
        // unexpected question would also show in the result.
        messages.ScriptAnswer(c.answer);
        EXPECT_EQ(drawing->SaveModified(), c.mayClose) << c.question;
        if (!c.question) {
            EXPECT_TRUE(messages.Boxes().empty());
            continue;
        }
        ASSERT_EQ(messages.Boxes().size(), 1u) << c.question;
        EXPECT_NE(messages.Boxes()[0].text.find(c.question), std::string::npos);
        // The mask leaves only the button set, so an icon or other bits in the style do not
        // matter.
        EXPECT_EQ(messages.Boxes()[0].style & MB_BUTTONMASK, unsigned(MB_YESNOCANCEL));
    }
}

TEST_F(DocumentTest, ModifiedDrawingSavedOnYesBeforeClosing)
{
    auto drawing = NewDrawing();
    drawing->SetPathName(Path("close.ZCG"), false);
    WriteBytes(temp.file("close.ZCG"), "");
    drawing->SetModifiedFlag(true);
    // Yes makes SaveModified save the drawing itself: the flag is cleared, and the file that was
    // written empty above now starts with the version bytes.
    messages.ScriptAnswer(IDYES);
    EXPECT_TRUE(drawing->SaveModified());
    EXPECT_FALSE(drawing->IsModified());
    EXPECT_EQ(Contents(temp.file("close.ZCG")).substr(0, 4), std::string("\x66\x01\x00\x00", 4));
}

namespace {

// The file's time of last writing.
timespec WriteTimeOf(const std::filesystem::path& path)
{
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one. If stat fails, the time stays zero.
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mtim;
}

// Sets the time of writing to the nanosecond and leaves the access time alone through UTIME_OMIT.
// A failed ASSERT leaves only this helper; the calling test runs on.
void SetWriteTime(const std::filesystem::path& path, timespec written)
{
    const timespec times[2] = {{0, UTIME_OMIT}, written};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Writes the bytes over the start of the file without truncating it or
// making a new one, as an editor that rewrites a file in place does.
void RewriteInPlace(const std::filesystem::path& path, const std::string& bytes)
{
    // Opening for reading as well is what keeps the contents: out alone would empty the file. A
    // path that does not exist fails to open instead of being created.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(file.is_open()) << path;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

// Two programs edit one drawing: the second save would silently put back what
// the other one wrote. It asks first; "no" keeps the file on disk and the
// drawing open with its changes, "yes" saves over it. A save under another
// name, and later saves of this document, ask nothing. The other program
// may save as this one does, by renaming a new file over the old one, or
// rewrite the file in place at the very same size, within the same second,
// and even put its time of writing back.
TEST_F(DocumentTest, SavingOverAFileChangedOnDiskAsksFirst)
{
    enum class Other { SavesByRename, RewritesInPlace, RewritesInPlaceAndKeepsTheTime };
    const struct {
        const char* how;
        Other other;
    } cases[] = {
        {"another document saves it", Other::SavesByRename},
        {"rewritten in place, its time a nanosecond off", Other::RewritesInPlace},
        {"rewritten in place, its time put back", Other::RewritesInPlaceAndKeepsTheTime},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        messages.Clear();
        // Each round gets a file of its own, so nothing known about the file of an earlier round
        // can affect the result.
        const std::filesystem::path shared = temp.file("shared" + std::to_string(++round) + ".ZCG");
        ASSERT_TRUE(NewDrawing()->DoSave(shared.string()));
        // The second drawing reads the file before the other program changes it, so what it knows
        // of the file is out of date when it saves.
        auto second = Open(shared);
        ASSERT_TRUE(opened);

        if (c.other == Other::SavesByRename) {
            auto first = Open(shared);
            ASSERT_TRUE(opened);
            first->GetPlan()->m_SiteSize.x = 11111.0;
            first->SetModifiedFlag(true);
            ASSERT_TRUE(first->OnFileSave());
            EXPECT_TRUE(messages.Boxes().empty()) << "the file is as the first drawing read it";
        } else {
            const std::filesystem::path elsewhere = temp.file("elsewhere.ZCG");
            // Only the site width differs, so the bytes change while the size stays the same. The
            // two checks below make sure of both.
            ASSERT_TRUE(NewDrawing(11111.0)->DoSave(elsewhere.string()));
            const std::string bytes = ReadBytes(elsewhere);
            ASSERT_EQ(bytes.size(), std::filesystem::file_size(shared)) << "the same size";
            ASSERT_NE(bytes, ReadBytes(shared));
            // Read before the rewrite, which would itself set a new time.
            timespec written = WriteTimeOf(shared);
            RewriteInPlace(shared, bytes);
            // Moves the time by a single nanosecond: 500 becomes 499. A field of 0 becomes 1,
            // since -1 is not a valid nanosecond count.
            if (c.other == Other::RewritesInPlace)
                written.tv_nsec = written.tv_nsec == 0 ? 1 : written.tv_nsec - 1;
            // In the third case the old time goes back unchanged. Size and time of writing then
            // both match, and the change has to be noticed by something else.
            SetWriteTime(shared, written);
        }
        const std::string otherSave = ReadBytes(shared);

        second->GetPlan()->m_SiteSize.x = 22222.0;
        second->SetModifiedFlag(true);
        messages.ScriptAnswer(IDNO);
        EXPECT_FALSE(second->OnFileSave());
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_NE(messages.Boxes()[0].text.find("ほかで変更されています"), std::string::npos);
        EXPECT_NE(messages.Boxes()[0].text.find(shared.string()), std::string::npos);
        EXPECT_EQ(ReadBytes(shared), otherSave) << "the other program's save stays";
        EXPECT_TRUE(second->IsModified()) << "the drawing stays open with its changes";
        // Closing asks two questions in a row, so the answers are queued in that order. The
        // refused overwrite makes the save fail, and SaveModified passes that on as false.
        messages.ScriptAnswer(IDYES); // save the changes before closing?
        messages.ScriptAnswer(IDNO);  // over the changed file?
        EXPECT_FALSE(second->SaveModified()) << "closing is called off";
        EXPECT_EQ(ReadBytes(shared), otherSave);
        messages.Clear();

        // With false as the second argument the drawing does not move to copy.ZCG: the OnFileSave
        // below still asks about the shared file and writes to it.
        EXPECT_TRUE(second->DoSave(Path("copy.ZCG"), false));
        EXPECT_TRUE(messages.Boxes().empty()) << "another file asks nothing";
        messages.ScriptAnswer(IDYES);
        EXPECT_TRUE(second->OnFileSave());
        EXPECT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(Open(shared)->GetPlan()->m_SiteSize.x, 22222.0) << "yes saves over it";
        messages.Clear();
        // Marks the drawing as changed again, so that this save has something to write. The
        // previous save must have renewed what the drawing knows of the file, or the question
        // would come back.
        second->SetModifiedFlag(true);
        EXPECT_TRUE(second->OnFileSave());
        EXPECT_TRUE(messages.Boxes().empty()) << "after its own save it asks no more";
    }
}

// Saving under a name that is a symbolic link writes the drawing the link
// names and keeps the link, the second time as the first; a FIFO under the
// name is refused by name and reason and stays a FIFO.
TEST_F(DocumentTest, SavingThroughALinkWritesTheLinkedDrawingAndKeepsTheLink)
{
    namespace fs = std::filesystem;
    fs::create_directories(temp.file("real"));
    fs::create_directories(temp.file("links"));
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("real/plan.ZCG")));
    // A relative target is resolved from the folder of the link, so ../real/plan.ZCG leads from
    // links to the drawing in real.
    fs::create_symlink("../real/plan.ZCG", temp.file("links/plan.ZCG"));
    // Each round writes a different width, so the second cannot pass on what the first one left in
    // the file.
    for (double width : {777.0, 888.0}) {
        SCOPED_TRACE(width);
        drawing->GetPlan()->m_SiteSize.x = width;
        drawing->SetModifiedFlag(true);
        ASSERT_TRUE(drawing->DoSave(Path("links/plan.ZCG")));
        EXPECT_TRUE(fs::is_symlink(temp.file("links/plan.ZCG")));
        auto reopened = NewDrawing();
        ASSERT_TRUE(reopened->OnOpenDocument(Path("real/plan.ZCG")));
        EXPECT_EQ(reopened->GetPlan()->m_SiteSize.x, width);
    }
    // One entry in each folder means that no temporary file was left beside the drawing or beside
    // the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.file("real")), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.file("links")), fs::directory_iterator()), 1);
    EXPECT_TRUE(messages.Boxes().empty());

    // Opening a FIFO for writing normally blocks until a reader appears, so a save that simply
    // opened the path would hang here. The kind of file has to be found out first.
    ASSERT_EQ(::mkfifo(temp.file("fifo.ZCG").c_str(), 0600), 0);
    EXPECT_FALSE(drawing->DoSave(Path("fifo.ZCG")));
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_NE(messages.Boxes()[0].text.find(Path("fifo.ZCG")), std::string::npos) << messages.Boxes()[0].text;
    EXPECT_NE(messages.Boxes()[0].text.find("通常のファイルではないため書き込めません"), std::string::npos)
        << messages.Boxes()[0].text;
    EXPECT_TRUE(fs::is_fifo(temp.file("fifo.ZCG")));
}
