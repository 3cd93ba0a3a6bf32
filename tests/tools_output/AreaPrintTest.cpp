/*
 * Drives the print commands against an edit bench whose view records dialogs, print areas and
 * commands instead of printing. A command goes in through the bench, the scripted dialog answer
 * decides whether it goes on, and the recorded lists show what reached the view. The area print
 * also needs two clicks, and text meant for the user lands in the headless message service that
 * the fixture installs.
 */
#include "CAreaPrintProc.h"
#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "EditBench.h"
#include "OutputToolRegistry.h"

#include <gtest/gtest.h>

namespace {

class AreaPrintTest : public ::testing::Test {
protected:
    AreaPrintTest()
    {
        RegisterOutputTools();
        bench.AddRoom("洋室", 0, 0, 3640, 2730);
        CMessageService::Install(&messages);
    }
    // The service holds a plain pointer to a member, so it is cleared here in the body, before the
    // members are destroyed.
    ~AreaPrintTest() override { CMessageService::Install(nullptr); }
    EditBench bench;
    CHeadlessMessages messages;
};

} // namespace

TEST_F(AreaPrintTest, PrintAndPreviewRunTheDialogAndThenTheViewsCommand)
{
    const struct {
        int command;
        bool confirmed;
        bool preview;
        std::vector<int> sent;
    } cases[] = {
        {CAreaPrintProc::kPrintCommand, true, false, {CAreaPrintProc::kPrintDirect}},
        {CAreaPrintProc::kPreviewCommand, true, true, {CAreaPrintProc::kPrintPreview}},
        {CAreaPrintProc::kPrintCommand, false, false, {}},
    };
    for (const auto& c : cases) {
        bench.view.commands.clear();
        bench.view.printDialogs.clear();
        bench.view.printDialogAnswer = c.confirmed;
        // Starting from true makes the last check of the loop meaningful: the command itself has
        // to clear the flag, even when the dialog is cancelled.
        bench.view.printAreaGiven = true; // as an area print before leaves it
        bench.Start(c.command);
        EXPECT_EQ(bench.view.printDialogs, std::vector<bool>{c.preview});
        // Compares just the first commands, as many as the case lists, so later ones such as
        // redraws do not matter. An empty list compares empty with empty, which is why the next
        // check is needed.
        EXPECT_EQ(std::vector<int>(bench.view.commands.begin(),
                                   bench.view.commands.begin() +
                                       std::min(bench.view.commands.size(), c.sent.size())),
                  c.sent);
        // Both sides ask whether the first command is something other than a direct print. For the
        // cancelled case the right side is true, so a direct print sent first would fail here.
        EXPECT_EQ(bench.view.commands.empty() || bench.view.commands.front() != CAreaPrintProc::kPrintDirect,
                  c.sent.empty() || c.sent.front() != CAreaPrintProc::kPrintDirect);
        EXPECT_FALSE(bench.view.printAreaGiven) << "no rectangle: the whole plan is printed";
    }
}

TEST_F(AreaPrintTest, AreaPrintWaitsForASecondCornerThatGivesAnArea)
{
    bench.view.printDialogAnswer = true;
    bench.Start(CAreaPrintProc::kAreaPrintCommand);
    EXPECT_TRUE(bench.view.printDialogs.empty());
    bench.Click(1000, 2000, ToolFlag::NoSnap);
    // 0.05 away on both axes still counts as the same point, so neither a dialog nor a message may
    // follow.
    bench.Click(1000.05, 2000.05, ToolFlag::NoSnap);
    EXPECT_TRUE(bench.view.printDialogs.empty()) << "the same point again keeps waiting";
    EXPECT_TRUE(messages.Boxes().empty());

    // A rectangle that differs only in y has no width to fit to the paper.
    bench.Click(1000.05, 500, ToolFlag::NoSnap);
    // Here y differs by 1500 but x by just 0.05, so the click is not a repeat; it is refused with
    // a message.
    EXPECT_TRUE(bench.view.printAreas.empty());
    EXPECT_TRUE(bench.view.printDialogs.empty());
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, CAreaPrintProc::kFlatAreaMessage);

    bench.Click(300, 500, ToolFlag::NoSnap);
    ASSERT_EQ(bench.view.printAreas.size(), 1u) << "the first corner is kept";
    // The corners arrive in click order, not sorted into low and high.
    EXPECT_EQ(bench.view.printAreas[0].first, CVector2F(1000.0, 2000.0));
    EXPECT_EQ(bench.view.printAreas[0].second, CVector2F(300.0, 500.0));
    EXPECT_TRUE(bench.view.printAreaGiven);
    EXPECT_EQ(bench.view.printDialogs, std::vector<bool>{false});
    ASSERT_FALSE(bench.view.commands.empty());
    EXPECT_EQ(bench.view.commands.front(), CAreaPrintProc::kPrintDirect);
}

TEST_F(AreaPrintTest, EscapeEndsTheAreaPrintAndTheToolBelowResumes)
{
    // Gives the manager a tool to return to once the area print ends.
    bench.Start(32805); // the select tool
    bench.Start(CAreaPrintProc::kAreaPrintCommand);
    bench.Click(0, 0);
    bench.Send(ToolEvent::MouseMove, 500, 500);
    bench.Key(0x1B);
    EXPECT_EQ(bench.manager.GetCurrentProc()->GetCommandId(), 32805);
    EXPECT_TRUE(bench.view.printDialogs.empty());
}
