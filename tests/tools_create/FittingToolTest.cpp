/*
 * Drives the tool that sets doors and windows into walls through palette presses, clicks and keys,
 * then checks the house it leaves behind. The first click picks the wall and one end of the
 * opening, the second gives the other end, and a part pressed with the direction flag waits for a
 * third click. GetStep() counts these as 0, 1 and 2. The wall has to be drawn and the part pressed
 * before command 32777 starts the tool. Results are read from the plan, the message boxes, the
 * prompt pane and the count of overlay draws.
 */
#include "CFittingEx.h"
#include "CFittingProc.h"
#include "CHouseEditor.h"
#include "GeometryFunctions.h"
#include "ToolMessages.h"
#include "ToolTestBed.h"

#include <cmath>

namespace {

// The window is pressed with one code for both variants and without the direction flag, so two
// clicks finish it. The doors are pressed as a pair with the flag set, and the third click decides
// between the two codes.
constexpr int kTwoPaneWindow = 0x9706;
constexpr int kDoorLeft = 0x9500;
constexpr int kDoorRight = 0x9502;

class FittingToolTest : public ToolTestBed {
protected:
    // The tests take the last entry for the fitting just placed. An element of this type that is
    // no CFittingEx would come out as a null entry.
    std::vector<CFittingEx*> Fittings()
    {
        std::vector<CFittingEx*> fittings;
        for (CArchiBase* element : AliveOfType(kTypeFitting))
            fittings.push_back(dynamic_cast<CFittingEx*>(element));
        return fittings;
    }
    // Null when another tool, or none, is current, so it also tells whether the fitting tool is
    // still running.
    CFittingProc* Tool() { return dynamic_cast<CFittingProc*>(m_manager->GetCurrentProc()); }
    static CVector2F Centre(CFittingEx& fitting) { return *fitting.GetFirstPoint(); }
    static double Turn(double degrees) { return NormalizeDegree(degrees); }
};

} // namespace

TEST_F(FittingToolTest, AWindowIsPlacedAtTheSecondClickAcrossTheWallItSitsIn)
{
    DrawWall({0, 0}, {3640, 0});
    m_palette.PressFitting(kTwoPaneWindow, kTwoPaneWindow, false);
    Start(32777);
    EXPECT_EQ(m_document.Pane(1), "建具を配置する壁を選択してください。");
    Click(500, 20);
    ASSERT_NE(Tool(), nullptr);
    EXPECT_EQ(Tool()->GetStep(), 1);
    EXPECT_EQ(m_document.Pane(1), "配置する建具の大きさを指定してください。");
    Click(2300, 30);

    ASSERT_EQ(Fittings().size(), 1u);
    CFittingEx& window = *Fittings().front();
    EXPECT_EQ(window.m_nPartCode, kTwoPaneWindow);
    // Both clicks drop onto the wall's centre line, which makes y 0; x is halfway between 500 and
    // 2300.
    EXPECT_EQ(Centre(window), CVector2F(1400, 0));
    EXPECT_DOUBLE_EQ(window.m_dWidth, 1800.0);
    EXPECT_DOUBLE_EQ(window.m_dDepth, 100.0) << "the wall's face-to-face thickness";
    EXPECT_EQ(window.m_ptReference, CVector2F(0, 0));
    EXPECT_DOUBLE_EQ(window.m_dAngle, 0.0) << "the second click leaned to the left of the wall";
    EXPECT_DOUBLE_EQ(window.m_dHeight, 1100.0);
    EXPECT_EQ(window.GetName(), "引違い窓 ２枚");
    EXPECT_EQ(window.GetStory(), Story(1));
    std::string caption;
    ASSERT_TRUE(m_plan.GetHistory().GetUndoName(caption));
    EXPECT_EQ(caption, "建具の作成");
    EXPECT_EQ(m_view.commands.back(), 32805);
    // Drawing and erasing a band each count one, so an odd number would mean a band left on the
    // view.
    EXPECT_EQ(m_view.overlays % 2, 0) << "every band drawn was erased";
}

TEST_F(FittingToolTest, AnOffCentreClickIsHeldToTheWallAndTheOpeningToItsMiddle)
{
    DrawWall({0, 0}, {3640, 0});
    m_palette.PressFitting(kTwoPaneWindow, kTwoPaneWindow, false);
    Start(32777);
    Click(500, 40);
    // Beyond the wall's end and below it: held to the end, facing right.
    Click(4000, -30);

    ASSERT_EQ(Fittings().size(), 1u);
    CFittingEx& window = *Fittings().front();
    // The second end stops at x = 3640, so the opening runs from 500 to 3640: 3140 wide about
    // 2070.
    EXPECT_EQ(Centre(window), CVector2F(2070, 0));
    EXPECT_DOUBLE_EQ(window.m_dWidth, 3140.0);
    // The side of the second click alone turns the window: the ends still run from left to right.
    EXPECT_DOUBLE_EQ(Turn(window.m_dAngle), 180.0);
}

TEST_F(FittingToolTest, CrossingWallsShortenTheOpeningAtBothEnds)
{
    DrawWall({910, -910}, {910, 910});
    DrawWall({2730, -910}, {2730, 910});
    DrawWall({0, 0}, {3640, 0});
    m_palette.PressFitting(kTwoPaneWindow, kTwoPaneWindow, false);
    Start(32777);
    Click(910, 0);
    Move(2000, 0);
    Click(2730, 0);

    ASSERT_EQ(Fittings().size(), 1u);
    CFittingEx& window = *Fittings().front();
    // The clicks are 1820 apart. Each crossing wall is 100 thick and its near half takes 50 off
    // the end clicked on its centre line, leaving 960 to 2680. Both ends lose the same, so the
    // middle stays at 1820.
    EXPECT_DOUBLE_EQ(window.m_dWidth, 1720.0);
    EXPECT_EQ(Centre(window), CVector2F(1820, 0));
    EXPECT_DOUBLE_EQ(window.m_dDepth, 100.0);
}

TEST_F(FittingToolTest, TheDirectionClicksQuarterChoosesThePartsVariant)
{
    DrawWall({0, 0}, {3640, 0});
    // The opening's centre is (1500, 0). The side of the wall sets the angle, 0 for left and 180
    // for right. A half turn also swaps ahead and behind, so diagonally opposite quarters give the
    // same code.
    struct Case {
        CVector2F direction;
        int code;
        double angle;
    } cases[] = {
        {{1800, 500}, kDoorRight, 0},    // left of the wall and ahead of the centre
        {{1200, -500}, kDoorRight, 180}, // right and behind
        {{1200, 500}, kDoorLeft, 0},     // left and behind
        {{1800, -500}, kDoorLeft, 180},  // right and ahead
    };
    m_palette.PressFitting(kDoorLeft, kDoorRight, true);
    // The doors pile up on one spot, yet none is refused as a repeat, since no two cases share
    // both code and angle.
    for (const Case& c : cases) {
        Start(32777);
        Click(1000, 0);
        Click(2000, 0);
        ASSERT_NE(Tool(), nullptr);
        ASSERT_EQ(Tool()->GetStep(), 2);
        EXPECT_EQ(m_document.Pane(1), "配置する建具の向き指定してください。");
        Click(c.direction.x, c.direction.y);
        ASSERT_FALSE(Fittings().empty());
        CFittingEx& door = *Fittings().back();
        EXPECT_EQ(door.m_nPartCode, c.code) << c.direction.x << ", " << c.direction.y;
        EXPECT_DOUBLE_EQ(Turn(door.m_dAngle), c.angle);
        EXPECT_DOUBLE_EQ(door.m_dWidth, 1000.0);
    }
    EXPECT_EQ(Fittings().size(), 4u);
}

TEST_F(FittingToolTest, TheSameSecondPointWarnsAndAskedAgain)
{
    DrawWall({0, 0}, {3640, 0});
    m_palette.PressFitting(kTwoPaneWindow, kTwoPaneWindow, false);
    Start(32777);
    Click(500, 0);
    // A gap of 0.05 counts as the same point. The wall and the first end are kept, so the click at
    // 1500 below completes the window without picking the wall again.
    Click(500.05, 0);
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes().front().text, "１点目と２点目が同一点です。\n２点目の入力に戻ります。");
    EXPECT_EQ(Tool()->GetStep(), 1);
    EXPECT_FALSE(Tool()->IsFeedbackShown());
    EXPECT_EQ(m_view.overlays % 2, 0) << "the band went with the message";
    Click(1500, 0);
    EXPECT_EQ(Fittings().size(), 1u);

    // A click past the wall's end is held to it, a hair from the first end.
    m_messages.Clear();
    Start(32777);
    Click(3639.5, 0);
    Click(3900, 0);
    // The points are compared after the hold: 3900 becomes 3640, only 0.5 from the first end,
    // although the clicks themselves are 260.5 apart.
    EXPECT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(Tool()->GetStep(), 1);
    EXPECT_EQ(Fittings().size(), 1u);
}

TEST_F(FittingToolTest, RefusedOpeningsLeaveTheToolAtTheSecondEnd)
{
    DrawWall({0, 0}, {3640, 0});
    DrawWall({910, -910}, {910, 910});
    m_palette.PressFitting(kTwoPaneWindow, kTwoPaneWindow, false);
    // Both ends inside the crossing wall: nothing is left of the opening.
    Start(32777);
    // The crossing wall covers x from 860 to 960, so 880 and 940 both lie within it.
    Click(880, 10);
    Click(940, 10);
    EXPECT_TRUE(Fittings().empty());
    EXPECT_EQ(Tool()->GetStep(), 1);

    // The same window twice on one spot.
    Start(32777);
    Click(1500, 10);
    Click(2500, 10);
    Start(32777);
    Click(1500, 10);
    Click(2500, 10);
    EXPECT_EQ(Fittings().size(), 1u);
    // A repeat is refused without a message, and the tool goes on waiting for another second end.
    EXPECT_EQ(Tool()->GetStep(), 1);
    EXPECT_TRUE(m_messages.Boxes().empty());
}

TEST_F(FittingToolTest, StartingStepsAndPicks)
{
    DrawWall({0, 0}, {3640, 0});
    m_palette.PressFitting(0, 0, false);
    Start(32777);
    EXPECT_EQ(m_view.commands.back(), 32805) << "nothing pressed on the palette";

    m_palette.PressFitting(kDoorLeft, kDoorRight, true);
    Start(32777);
    Click(1000, 200);
    EXPECT_EQ(Tool()->GetStep(), 0) << "200 mm from the wall is no wall";
    Key(8);
    EXPECT_NE(Tool(), nullptr) << "step back at the first end keeps the tool";
    Click(1000, 20);
    Click(2000, 0);
    ASSERT_EQ(Tool()->GetStep(), 2);
    const int drawn = m_view.overlays;
    Key(8);
    EXPECT_EQ(Tool()->GetStep(), 1);
    EXPECT_TRUE(Tool()->IsFeedbackShown()) << "the line to the second end is shown again";
    EXPECT_EQ(m_view.overlays, drawn + 2);

    // A fitting picked elsewhere gives its sizes; the palette still names the code.
    Dispatch(WM_PLOT_FITTINGPICKED, 0x9708);
    // The 0 makes a missing prototype fail the comparison instead of being dereferenced.
    EXPECT_DOUBLE_EQ(
        Tool()->GetPrototype() ? dynamic_cast<CFittingEx&>(*Tool()->GetPrototype()).m_dHeight : 0, 1100.0);
    Click(2000, 0);
    Click(1800, 500);
    ASSERT_EQ(Fittings().size(), 1u);
    // The pick brought the height but not the code, which still comes from the pressed pair:
    // (1800, 500) is left of the wall and ahead of the centre at 1500.
    EXPECT_EQ(Fittings().front()->m_nPartCode, kDoorRight);
    EXPECT_DOUBLE_EQ(Fittings().front()->m_dHeight, 1100.0);

    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_TRUE(Fittings().empty());
}
