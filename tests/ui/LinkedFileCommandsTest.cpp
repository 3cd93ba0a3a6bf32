/*
 * Runs File New in linked mode against a drawing that the fixture owns, and checks when it is
 * closed, when a question comes first and when the command gives up. The commands reach the
 * drawing through two callbacks: one hands out the pointer, the other records the modified flag
 * and destroys the drawing. Questions go to a scripted message service, so an answer has to be
 * queued before the command that asks.
 */
#include "CAppFileCommands.h"
#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CRegistryStore.h"
#include "MessageBox.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// File New in linked mode with one drawing open; the closes are recorded.
class LinkedFileCommandsTest : public testing::Test {
protected:
    LinkedFileCommandsTest()
        : m_store(m_temp.file("registry.txt")),
          m_app(CPlotApp::Folders{m_temp.path().string() + "/", m_temp.path().string() + "/"}, &m_store),
          m_commands(
              m_app, [this] { return ++m_newCount > 0; }, [](const std::string&) { return true; })
    {
        CMessageService::Install(&m_messages);
        m_commands.SetLinkedDocumentAccess([this] { return m_document.get(); },
                                           [this](CPlotDoc& document) {
                                               // Read before the reset destroys the drawing. False
                                               // for a drawing that was opened modified means the
                                               // flag was cleared before the close.
                                               m_closedModified.push_back(document.IsModified());
                                               m_document.reset();
                                           });
        fs::create_directories(m_temp.file("d"));
        std::ofstream(m_temp.file("KVtoZP.INI")) << "A-101\nd\nd\n";
        m_app.Link().SetLinkedMode(true);
    }
    ~LinkedFileCommandsTest() override
    {
        m_document.reset();
        // The service was given the address of m_messages, a member that is destroyed right after
        // this body.
        CMessageService::Install(nullptr);
    }

    void openDrawing(bool validLink, bool modified)
    {
        // Without this call the mode is linked but no link has been read, which is the situation
        // of the last test.
        if (validLink)
            m_app.Link().Read({m_temp.path().string() + "/"});
        m_document = std::make_unique<CPlotDoc>();
        m_document->OnNewDocument();
        // Comes after OnNewDocument, so the test's choice is the one that counts.
        m_document->SetModifiedFlag(modified);
    }

    TempDir m_temp;
    CRegistryStore m_store;
    CPlotApp m_app;
    CHeadlessMessages m_messages;
    int m_newCount = 0;
    std::unique_ptr<CPlotDoc> m_document;
    std::vector<bool> m_closedModified;
    // Declared last because it is built from m_app and its callbacks use the members above; it is
    // also the first to be destroyed.
    CAppFileCommands m_commands;
};

TEST_F(LinkedFileCommandsTest, AnUnmodifiedDrawingIsClosedWithoutAQuestion)
{
    openDrawing(true, false);
    EXPECT_TRUE(m_commands.OnFileNew());
    EXPECT_TRUE(m_messages.Boxes().empty());
    EXPECT_EQ(m_closedModified, std::vector<bool>{false});
    EXPECT_EQ(m_newCount, 1);
}

TEST_F(LinkedFileCommandsTest, AModifiedLinkedDrawingIsDiscardedOnlyOnYes)
{
    openDrawing(true, true);
    m_messages.ScriptAnswer(IDNO);
    EXPECT_FALSE(m_commands.OnFileNew());
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes().back().text, CAppFileCommands::kDiscardForNewQuestion);
    EXPECT_TRUE(m_closedModified.empty()) << "No keeps the drawing";
    EXPECT_EQ(m_newCount, 0);

    // The refusal left the drawing open and the counter at 0, so the same fixture can try again.
    m_messages.ScriptAnswer(IDYES);
    EXPECT_TRUE(m_commands.OnFileNew());
    EXPECT_EQ(m_closedModified, std::vector<bool>{false}) << "closed without the save question";
    EXPECT_EQ(m_newCount, 1);
}

TEST_F(LinkedFileCommandsTest, WithoutAValidLinkTheChangesAreNotLostUnasked)
{
    openDrawing(false, true);
    m_messages.ScriptAnswer(IDCANCEL);
    EXPECT_FALSE(m_commands.OnFileNew());
    EXPECT_TRUE(m_closedModified.empty());
    // The ordinary save question appears here instead of the discard question, and Cancel stops
    // the command before the close callback runs.
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_NE(m_messages.Boxes().back().text.find("変更を保存しますか"), std::string::npos);
}

} // namespace
