/*
 * Checks the new and open commands of the application with a scripted file dialog in place of a
 * real one. The fixture hands the commands two callbacks, one counting new drawings and one
 * recording opened paths, so no drawing is really created or read. The tests then look at the
 * enabled state, the recorded paths and the folder remembered in the environment data.
 */
#include "CAppFileCommands.h"
#include "CEXTFileDialog.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "IToolCommandUi.h"
#include "TempDir.h"

#include <QDialog>
#include <QFileDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class StateUi : public IToolCommandUi {
public:
    explicit StateUi(unsigned id) : m_id(id) {}
    unsigned GetId() const override { return m_id; }
    void Enable(bool on) override { enabled = on; }
    void SetCheck(bool) override {}
    bool enabled = false;

private:
    unsigned m_id;
};

// Answers the open dialog with a file, or cancels it.
class ScriptedFileCommands : public CAppFileCommands {
public:
    using CAppFileCommands::CAppFileCommands;
    fs::path answer;
    std::vector<std::string> shownFilters;
    fs::path folderWhenShown;

protected:
    int runDialog(CBASEFileDialog& dialog) override
    {
        // Taken before the dialog is touched, this shows which folder the command made current
        // beforehand.
        folderWhenShown = fs::current_path();
        for (const QString& filter : dialog.Dialog().nameFilters())
            shownFilters.push_back(filter.toStdString());
        // An empty answer stands for a user who cancels.
        if (answer.empty())
            return QDialog::Rejected;
        // The folder is set first, so that the bare file name selected next is looked up in it.
        dialog.Dialog().setDirectory(QString::fromStdString(answer.parent_path().string()));
        dialog.Dialog().selectFile(QString::fromStdString(answer.filename().string()));
        return QDialog::Accepted;
    }
};

class AppFileCommandsTest : public testing::Test {
protected:
    AppFileCommandsTest()
        : m_previous(fs::current_path()), m_store(m_temp.file("registry.txt")),
          m_app(CPlotApp::Folders{m_temp.path().string() + "/", m_temp.path().string() + "/"}, &m_store),
          m_commands(
              m_app, [this] { return ++m_newCount > 0; },
              [this](const std::string& path) {
                  m_opened.push_back(path);
                  return true;
              })
    {
    }
    // The open command changes the current folder of the whole process to one inside m_temp, so it
    // is left before the members are destroyed.
    ~AppFileCommandsTest() override { fs::current_path(m_previous); }

    // The declaration order matters: the store and the application take their paths from m_temp,
    // the application keeps a pointer to the store, and the commands refer to the application.
    TempDir m_temp;
    fs::path m_previous;
    CRegistryStore m_store;
    CPlotApp m_app;
    int m_newCount = 0;
    std::vector<std::string> m_opened;
    ScriptedFileCommands m_commands;
};

TEST_F(AppFileCommandsTest, NewAndOpenAreOffWhileRunningForAnotherProgram)
{
    for (const bool restricted : {false, true}) {
        m_app.State().restrictedMode = restricted;
        for (const unsigned id : {57600u, 57601u}) {
            StateUi ui(id);
            EXPECT_TRUE(m_commands.OnUpdateCommand(ui));
            EXPECT_EQ(ui.enabled, !restricted);
        }
        // The callback returns true because the count is already above zero when compared, so a
        // false result can come only from the restriction.
        EXPECT_EQ(m_commands.OnFileNew(), !restricted);
    }
    // An id other than the two above must be left unclaimed, both for its state and for its
    // execution.
    StateUi other(57602);
    EXPECT_FALSE(m_commands.OnUpdateCommand(other));
    EXPECT_FALSE(m_commands.OnCommand(57602));
}

TEST_F(AppFileCommandsTest, OpenStartsInTheRememberedFolderAndRemembersTheChosenOne)
{
    const fs::path first = m_temp.file("first");
    const fs::path second = m_temp.file("second");
    fs::create_directories(first);
    fs::create_directories(second);
    const fs::path drawing = second / "plan.ZCH";
    std::ofstream(drawing) << "x";
    m_app.GetEnvData().ImageOutput.ZacOutPath = first.string() + "/";

    // Cancel opens nothing and keeps the remembered folder.
    EXPECT_TRUE(m_commands.OnCommand(57601));
    EXPECT_EQ(m_commands.folderWhenShown, first);
    EXPECT_TRUE(m_opened.empty());
    // The remembered folder is kept as text with a trailing slash, while the current folder
    // compared above has none.
    EXPECT_EQ(m_app.GetEnvData().ImageOutput.ZacOutPath, first.string() + "/");
    ASSERT_EQ(m_commands.shownFilters.size(), 3u);
    EXPECT_EQ(m_commands.shownFilters[1], "非圧縮形式 (*.ZCG)");

    m_commands.answer = drawing;
    EXPECT_TRUE(m_commands.OnFileOpen());
    EXPECT_EQ(m_opened, std::vector<std::string>{drawing.string()});
    // The folder comes from the chosen file's parent, again with the slash added.
    EXPECT_EQ(m_app.GetEnvData().ImageOutput.ZacOutPath, second.string() + "/");
}

} // namespace
