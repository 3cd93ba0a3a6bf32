#include "CAppHelp.h"
#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CProgramShell.h"
#include "CRegistryStore.h"
#include "DesktopViewer.h"
#include "FrameResources.h"
#include "TempDir.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QShortcut>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kManual = std::string(KV_PROGRAM_DIR) + "/KALVENTO3.PDF";
constexpr int kWaitMs = 30000;

bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(kWaitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

std::string fileText(const fs::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PDF viewer of the desktop's that only notes what it was asked to open: its
// desktop entry in the test's own data folder, named the default for PDF files.
class StubViewer {
public:
    StubViewer()
    {
        const fs::path applications = fs::path(std::getenv("XDG_DATA_HOME")) / "applications";
        fs::create_directories(applications);
        std::ofstream(m_program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << Marker().string() << ".part'\n"
                                 << "mv '" << Marker().string() << ".part' '" << Marker().string() << "'\n";
        fs::permissions(m_program, fs::perms::owner_all);
        std::ofstream(applications / "kv-stub-viewer.desktop")
            << "[Desktop Entry]\nType=Application\nName=Stub viewer\nExec=" << m_program.string()
            << " %f\nMimeType=application/pdf;\n";
        std::ofstream(applications / "mimeapps.list")
            << "[Default Applications]\napplication/pdf=kv-stub-viewer.desktop\n";
    }
    ~StubViewer()
    {
        const fs::path applications = fs::path(std::getenv("XDG_DATA_HOME")) / "applications";
        fs::remove(applications / "kv-stub-viewer.desktop");
        fs::remove(applications / "mimeapps.list");
    }

    std::string Program() const { return m_program.string(); }
    fs::path Marker() const { return m_folder.file("opened.txt"); }
    // The file the viewer was started with; empty when it was not started in time.
    std::string Opened()
    {
        if (!waitFor([this] { return fs::exists(Marker()); }))
            return {};
        std::string text = fileText(Marker());
        fs::remove(Marker());
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }

private:
    TempDir m_folder;
    fs::path m_program = m_folder.file("viewer.sh");
};

} // namespace

TEST(ManualTest, TheBuiltManualIsAPdfInJapanese)
{
    ASSERT_TRUE(fs::is_regular_file(kManual)) << "the build puts the manual beside the program";
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QString::fromStdString(kManual), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(kWaitMs));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* expected : {"Kalvento3 ユーザーマニュアル", "はじめての間取り", "下絵のトレース",
                                 "一括変換", "設定ファイル", "デスクトップとの連携", "できないこと"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST(ManualTest, HelpFindsTheManualAndTheDesktopsViewerOpensIt)
{
    StubViewer viewer;
    CAppHelp help;
    help.SetUp(std::string(KV_PROGRAM_DIR) + "/", DesktopViewer::FindFor, DesktopViewer::StartDetached);
    ASSERT_TRUE(help.HasManualCommand());
    EXPECT_EQ(help.ViewerCommand(), viewer.Program());
    help.WinHelp(0x10000 + 32775, CAppHelp::kHelpContext);
    EXPECT_EQ(viewer.Opened(), help.ManualPath());
    EXPECT_EQ(fs::canonical(help.ManualPath()), fs::canonical(kManual));
}

// The windowed program over the build's program folder: once the desktop has
// answered, the help menu offers the manual, and its item and F1 open it,
// also while no drawing is open.
TEST(ManualTest, TheHelpMenuAndF1OpenTheManual)
{
    StubViewer viewer;
    TempDir user;
    CRegistryStore store(user.file("registry.txt"));
    CPlotApp app({user.path().string() + "/", std::string(KV_PROGRAM_DIR) + "/"}, &store);
    CProgramShell shell(app);
    ASSERT_TRUE(shell.CreateMainWindow(false));
    shell.ShowMainWindow(false);
    CMainFrame& frame = *shell.MainFrame();

    ASSERT_TRUE(waitFor([&frame] {
        return frame.menuBar()->actions().back()->menu()->actions().size() == 3;
    })) << "the manual item never came";
    QMenu* help = frame.menuBar()->actions().back()->menu();
    QAction* manual = help->actions().front();
    EXPECT_EQ(manual->text(), QStringLiteral("ｵﾝﾗｲﾝﾏﾆｭｱﾙ"));
    frame.UpdateCommandUi();
    ASSERT_TRUE(manual->isEnabled());
    manual->trigger();
    EXPECT_EQ(viewer.Opened(), app.Help().ManualPath());

    QShortcut* f1 = nullptr;
    for (QShortcut* shortcut : frame.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_F1))
            f1 = shortcut;
    ASSERT_NE(f1, nullptr);
    QMetaObject::invokeMethod(f1, "activated");
    EXPECT_EQ(viewer.Opened(), app.Help().ManualPath());
    FrameResources::OfferManual(false);
}
