#include "CHeadlessMessages.h"
#include "CMainFrame.h"
#include "CMessageService.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CProgramShell.h"
#include "CRegistryStore.h"
#include "TempDir.h"

#include <QAction>
#include <QPrinter>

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
        CMessageService::Install(&m_messages);
        m_shell.CreateMainWindow(false);
    }
    ~ProgramShellTest() override { CMessageService::Install(nullptr); }

    std::string SavedDrawing(const std::string& name)
    {
        const std::string path = m_temp.file(name).string();
        CPlotDoc drawing;
        EXPECT_TRUE(drawing.OnNewDocument());
        EXPECT_TRUE(drawing.OnSaveDocument(path));
        return path;
    }

    CMainFrame& Frame() { return *m_shell.MainFrame(); }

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
    EXPECT_EQ(m_messages.Boxes().size(), 1u);
}
