/*
 * Runs the program's shell inside the test process: each test saves drawings to a scratch folder,
 * opens them through the shell or by menu commands, and then looks at the frame's open documents.
 * Message boxes are recorded, so a test can check both which message came and that none did. A
 * modal dialog is answered by a callback that must be registered before the command that opens it,
 * since the command waits for the answer. Events are processed after such steps, before the
 * windows are checked.
 */
#include "CChildFrame.h"
#include "CEntryConfirmDlg.h"
#include "CHeadlessMessages.h"
#include "CMainFrame.h"
#include "CMessageService.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CProgramShell.h"
#include "CRegistryStore.h"
#include "MessageBox.h"
#include "ModalDialogs.h"
#include "TempDir.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The windowed program's shell over an application of its own, with the
// messages answered headless.
class ProgramShellTest : public testing::Test {
protected:
    ProgramShellTest()
    {
        // The recorder goes in before the main window is created, so a message raised during
        // creation reaches it too.
        CMessageService::Install(&m_messages);
        m_shell.CreateMainWindow(false);
    }
    // The destructor's body runs before the members are destroyed, so the service lets go of
    // m_messages while it still exists.
    ~ProgramShellTest() override { CMessageService::Install(nullptr); }

    // Writes a new drawing through a document that is gone on return, so the shell finds only the
    // file. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    std::string SavedDrawing(const std::string& name)
    {
        const std::string path = m_temp.file(name).string();
        CPlotDoc drawing;
        EXPECT_TRUE(drawing.OnNewDocument());
        EXPECT_TRUE(drawing.OnSaveDocument(path));
        return path;
    }

    CMainFrame& Frame() { return *m_shell.MainFrame(); }

    // The order of these members matters: the store and the application take their paths from
    // m_temp, and the shell takes m_app. Destruction runs backwards, so the shell goes first and
    // the folder last.
    TempDir m_temp;
    CRegistryStore m_store{m_temp.file("registry.txt")};
    CPlotApp m_app{{m_temp.path().string() + "/", m_temp.path().string() + "/"}, &m_store};
    CHeadlessMessages m_messages;
    CProgramShell m_shell{m_app};
};

} // namespace

TEST_F(ProgramShellTest, ARecentFileOfTheFileMenuOpensTheDrawing)
{
    const std::string path = SavedDrawing("plan.ZCG");
    Frame().AddToRecentFiles(path);
    // The menu is brought up to date after the list has changed and before its action is looked up
    // and triggered.
    Frame().UpdateCommandUi();
    Frame().FindAction(57616)->trigger();
    ASSERT_EQ(Frame().GetOpenDocuments().size(), 1u);
    EXPECT_EQ(Frame().GetOpenDocuments().front()->GetPathName(), path);
}

TEST_F(ProgramShellTest, APrinterThatCannotStartAPageIsReportedAsNoPrinter)
{
    ASSERT_TRUE(m_shell.OpenDocument(SavedDrawing("plan.ZCG")));
    CPlotDoc& drawing = *Frame().GetOpenDocuments().front();

    QPrinter unusable(QPrinter::HighResolution);
    unusable.setOutputFormat(QPrinter::PdfFormat);
    // The folder "no-folder" is never created, so the printer cannot open its output file and
    // printing fails at the start.
    unusable.setOutputFileName(QString::fromStdString((m_temp.path() / "no-folder" / "page.pdf").string()));
    EXPECT_FALSE(CProgramShell::PrintOn(drawing, unusable));
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes()[0].text, "印刷できるプリンタが見つかりません。");

    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    const fs::path page = m_temp.file("page.pdf");
    pdf.setOutputFileName(QString::fromStdString(page.string()));
    EXPECT_TRUE(CProgramShell::PrintOn(drawing, pdf));
    EXPECT_GT(fs::file_size(page), 0u);
    // The count is still the one box of the failed attempt: the successful print added none.
    EXPECT_EQ(m_messages.Boxes().size(), 1u);
}

// Started with "NEW=" for another program: every save asks whether to go back
// to it; OK ends the program, "編集続行" keeps the drawing open.
TEST_F(ProgramShellTest, ASaveForAnotherProgramAsksToGoBackAndOkClosesTheWindow)
{
    // The declining pass comes first and leaves its drawing open; the accepting pass must end with
    // the window hidden and no drawing left. Each pass has its own file name, so the file of the
    // first cannot satisfy the check of the second.
    for (const bool goBack : {false, true}) {
        const std::string path = m_temp.file(goBack ? "back.ZCG" : "stay.ZCG").string();
        m_app.State().restrictedMode = true;
        m_app.State().pendingNewName = true;
        m_app.State().pendingPath = path;
        ASSERT_TRUE(m_shell.NewDocument());
        Frame().show();
        ModalDialogs::WhenModal<CEntryConfirmDlg>(
            "question after the save", [goBack](CEntryConfirmDlg& dialog) {
                dialog.Item<QPushButton>(goBack ? IDOK : IDCANCEL)->click();
            });
        ASSERT_TRUE(Frame().OnCommand(57603));
        EXPECT_TRUE(fs::exists(path)) << "saved under the name given with NEW=";
        QCoreApplication::processEvents();
        EXPECT_EQ(Frame().isVisible(), !goBack);
        EXPECT_EQ(Frame().GetOpenDocuments().size(), goBack ? 0u : 1u);
    }
}

TEST_F(ProgramShellTest, QtsOwnButtonsSpeakJapanese)
{
    QTranslator translation;
    ASSERT_TRUE(CProgramShell::InstallQtTranslation(translation)) << "qt6-translations-l10n is installed";
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    // An installed translator applies to the whole application, so it is taken off before this
    // local object goes.
    QCoreApplication::removeTranslator(&translation);
}

// However an open drawing is asked for again (the command line at start-up,
// the recent files, File Open) and however its path is spelled, its window
// comes to the front and no second copy is read.
TEST_F(ProgramShellTest, AnOpenDrawingAskedForAgainComesToTheFrontInsteadOfASecondCopy)
{
    const std::string path = SavedDrawing("plan.ZCG");
    const std::string other = SavedDrawing("other.ZCG");
    // The link is another name for the same file, so comparing the path texts alone would not find
    // the open drawing.
    fs::create_symlink(path, m_temp.file("link.ZCG"));
    const std::string folder = m_temp.path().string();
    enum class Way { CommandLine, RecentFile, FileOpen };
    const struct {
        Way way;
        std::string spelling;
    } cases[] = {
        {Way::CommandLine, path},
        {Way::RecentFile, path},
        {Way::FileOpen, path},
        {Way::CommandLine, folder + "/./plan.ZCG"},
        {Way::RecentFile, m_temp.file("link.ZCG").string()},
        {Way::FileOpen, m_temp.file("link.ZCG").string()},
    };
    Frame().show();
    // Past the first open, which would close an untouched drawing for the next.
    m_app.State().firstOpen = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        SCOPED_TRACE(c.spelling);
        ASSERT_TRUE(m_shell.OpenDocument(path));
        // Opened second, the other drawing is in front when the request comes. Otherwise the check
        // for the front window could pass without anything having been raised.
        ASSERT_TRUE(m_shell.OpenDocument(other));
        CPlotDoc* drawing = Frame().FindOpenDocument(path);
        ASSERT_NE(drawing, nullptr);
        // The flag also serves as a mark: a drawing read again from the disk would come back
        // unmodified.
        drawing->SetModifiedFlag(true);
        switch (c.way) {
        case Way::CommandLine:
            EXPECT_TRUE(m_shell.OpenDocument(c.spelling));
            break;
        case Way::RecentFile:
            Frame().AddToRecentFiles(c.spelling);
            Frame().UpdateCommandUi();
            Frame().FindAction(57616)->trigger();
            break;
        case Way::FileOpen:
            ModalDialogs::WhenModal<QFileDialog>("open dialog", [&c](QFileDialog& dialog) {
                ModalDialogs::ChooseFile(dialog, QString::fromStdString(c.spelling));
            });
            EXPECT_TRUE(Frame().OnCommand(57601));
            break;
        }
        QCoreApplication::processEvents();
        // The two are plan.ZCG and other.ZCG; a second copy would make three.
        EXPECT_EQ(Frame().GetOpenDocuments().size(), 2u) << "no second copy";
        ASSERT_NE(Frame().ActiveChildFrame(), nullptr);
        EXPECT_EQ(Frame().ActiveChildFrame()->GetDocument(), drawing) << "its window in front";
        EXPECT_TRUE(drawing->IsModified()) << "the changes are kept, not read over";
        // Cleared so that closing finds no unsaved changes to ask about; the next case then starts
        // with no drawing open.
        drawing->SetModifiedFlag(false);
        ASSERT_TRUE(Frame().CloseAllDocuments());
    }
    EXPECT_TRUE(m_messages.Boxes().empty());
}
