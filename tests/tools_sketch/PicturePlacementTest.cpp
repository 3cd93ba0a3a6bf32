/*
 * Drives the move, scale and nudge tools of a placed picture with clicks and keys, then checks the
 * corners the picture ends up with. A test builds a PlacedPicture, starts a tool by its command
 * id, feeds it points or keys, and reads back the corners, the modified flag, the messages and the
 * current command. The first corner is the top left and the second the bottom right, with y
 * growing upwards. Refused or cancelled steps are expected to leave the picture and the flag as
 * they were.
 */
#include "CBmpPaintTransProc.h"
#include "SketchBench.h"
#include "SketchToolSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kFromOnBase = "基準点と拡大／縮小元基準点を同一にする事は出来ません。";
constexpr const char* kToOnBaseOrFrom =
    "基準点と拡大／縮小先点を同一にする事は出来ません。\n又元基準点と先点を同一にする事は出来ません。";

// A 2000 × 1000 mm picture with its bottom-left corner at the origin.
struct PlacedPicture : SketchBench {
    PlacedPicture()
    {
        // The second click settles the width alone here: 40 × 20 pixels stretched to 2000 mm give
        // 2000 × 20 / 40 = 1000 mm of height, although the click is at y = 10.
        LoadAndPlace(MakePictureFile("plan.bmp", 40, 20), {0.0, 0.0}, {2000.0, 10.0});
        // Cleared after the placing, so that a test which finds the flag set knows its own tool
        // set it.
        drawing.modified = false;
    }
};

// The scale test clicks its base point at (0, 0); the corners are the ones expected afterwards,
// top left first.
struct ScaleCase {
    CVector2F from;
    CVector2F to;
    CVector2F corner1;
    CVector2F corner2;
};

class PictureScale : public testing::TestWithParam<ScaleCase> {};

} // namespace

TEST(PictureMove, ShiftsBothCornersByTheTwoPoints)
{
    PlacedPicture bench;
    bench.Start(PictureCommand::Move);
    bench.Click(0.0, 0.0);
    bench.Send(ToolEvent::MouseMove, 500.0, -200.0);
    EXPECT_TRUE(bench.manager.GetCurrentProc()->IsFeedbackShown());
    bench.Click(910.0, -455.0);

    // The shift is the second click minus the first, (910, -455), so (0, 1000) becomes (910, 545).
    // The mouse move in between affects the preview alone.
    ExpectNear(bench.Corners().first, {910.0, 545.0});
    ExpectNear(bench.Corners().second, {2910.0, -455.0});
    EXPECT_TRUE(bench.drawing.modified);
    EXPECT_TRUE(bench.Ended());
}

TEST(PictureMove, StepBackStartsAgainAndEscapeLeavesThePicture)
{
    PlacedPicture bench;
    bench.Start(PictureCommand::Move);
    bench.Click(0.0, 0.0);
    bench.Send(ToolEvent::MouseMove, 500.0, 0.0);
    bench.StepBackWithBackspace();
    EXPECT_EQ(bench.document.Pane(1), "基準点を指定してください。");
    EXPECT_FALSE(bench.manager.GetCurrentProc()->IsFeedbackShown());
    // After the step back this click is a base point again. Were it still taken as the target, the
    // picture would move by 100 mm and the drawing would be marked as modified.
    bench.Click(100.0, 0.0);
    bench.Key(Keys::Escape);
    EXPECT_TRUE(bench.Ended());
    ExpectNear(bench.Corners().first, {0.0, 1000.0});
    EXPECT_FALSE(bench.drawing.modified);
}

TEST_P(PictureScale, MapsTheFromPointOntoTheToPointPerAxis)
{
    PlacedPicture bench;
    bench.Start(PictureCommand::Scale);
    bench.Click(0.0, 0.0);
    bench.Click(GetParam().from.x, GetParam().from.y);
    bench.Send(ToolEvent::MouseMove, 100.0, 100.0);
    bench.Click(GetParam().to.x, GetParam().to.y);

    EXPECT_TRUE(bench.Ended());
    ExpectNear(bench.Corners().first, GetParam().corner1);
    ExpectNear(bench.Corners().second, GetParam().corner2);
    EXPECT_TRUE(bench.drawing.modified);
}

// With the base at (0, 0) a corner is multiplied by to / from on each axis. The first case has the
// factors 2 and 0.5, so (0, 1000) goes to (0, 500) and (2000, 0) to (4000, 0). In the last case
// both are -1, which gives (0, -1000) and (-2000, 0); sorting the edges then yields top left
// (-2000, 0) and bottom right (0, -1000).
INSTANTIATE_TEST_SUITE_P(Points, PictureScale,
                         testing::Values(
                             // Twice as wide, half as high.
                             ScaleCase{{1000.0, 1000.0}, {2000.0, 500.0}, {0.0, 500.0}, {4000.0, 0.0}},
                             // A vertical pick keeps the width.
                             ScaleCase{{0.0, 1000.0}, {300.0, 2000.0}, {0.0, 2000.0}, {2000.0, 0.0}},
                             // Across the base: the rectangle comes back upright.
                             ScaleCase{
                                 {1000.0, 1000.0}, {-1000.0, -1000.0}, {-2000.0, 0.0}, {0.0, -1000.0}}));

TEST(PictureScale, OneAxisFactorPerPickedAxis)
{
    // The factor is the second offset divided by the first, sign included. It falls back to 1 when
    // either offset is 0: a zero divisor has no quotient, and a zero result would flatten the
    // picture.
    EXPECT_DOUBLE_EQ(CBmpPaintTransProc::AxisFactor(1000.0, 2000.0), 2.0);
    EXPECT_DOUBLE_EQ(CBmpPaintTransProc::AxisFactor(1000.0, -500.0), -0.5);
    EXPECT_DOUBLE_EQ(CBmpPaintTransProc::AxisFactor(0.0, 300.0), 1.0);
    EXPECT_DOUBLE_EQ(CBmpPaintTransProc::AxisFactor(500.0, 0.0), 1.0);
}

TEST(PictureScale, PointsOnTheBaseOrTheFromPointAreRefused)
{
    PlacedPicture bench;
    bench.Start(PictureCommand::Scale);
    bench.Click(0.0, 0.0);
    bench.Click(0.0, 0.0);
    EXPECT_EQ(bench.Messages(), std::vector<std::string>{kFromOnBase});
    EXPECT_EQ(bench.document.Pane(1), "拡大／縮小元点を指定してください。");

    // The list of shown boxes grows until it is cleared, so a leftover text would break the exact
    // comparisons below.
    bench.messages.Clear();
    bench.Click(1000.0, 1000.0);
    EXPECT_TRUE(bench.Messages().empty());
    for (CVector2F refused : {CVector2F(1000.0, 1000.0), CVector2F(0.0, 0.0)}) {
        bench.messages.Clear();
        bench.Click(refused.x, refused.y);
        EXPECT_EQ(bench.Messages(), std::vector<std::string>{kToOnBaseOrFrom});
        // A refusal keeps the base and from points, which lets the loop try the next point without
        // starting over.
        EXPECT_EQ(bench.CurrentCommand(), PictureCommand::Scale);
    }
    ExpectNear(bench.Corners().second, {2000.0, 0.0});
    EXPECT_FALSE(bench.drawing.modified);
}

TEST(PictureScale, TheSamePointTestIsWithinATenthOfAMillimetre)
{
    // Device points are whole millimetres here: test the rule on its own.
    EXPECT_TRUE(SketchTool::IsSamePoint({0.0, 0.0}, {0.09, -0.09}));
    // The limit itself already counts as different. The axes are compared one by one: (0.09,
    // -0.09) lies about 0.127 mm away and is still the same point.
    EXPECT_FALSE(SketchTool::IsSamePoint({0.0, 0.0}, {0.1, 0.0}));
    EXPECT_FALSE(SketchTool::IsSamePoint({0.0, 0.0}, {0.0, -0.1}));
}

TEST(PictureNudge, ArrowsMoveByTheSnapPitchShiftByATwentiethCtrlStretches)
{
    struct Case {
        unsigned key;
        bool shift;
        bool ctrl;
        CVector2F corner1;
        CVector2F corner2;
    };
    // The snap pitch is 455 mm; the picture spans (0, 1000)-(2000, 0).
    const Case cases[] = {
        {Keys::Right, false, false, {455.0, 1000.0}, {2455.0, 0.0}},
        {Keys::Right, true, false, {22.75, 1000.0}, {2022.75, 0.0}},
        {Keys::Right, false, true, {455.0, 1000.0}, {1545.0, 0.0}},
        {Keys::Left, false, true, {-455.0, 1000.0}, {2455.0, 0.0}},
        {Keys::Up, false, false, {0.0, 1455.0}, {2000.0, 455.0}},
        {Keys::Down, true, true, {0.0, 977.25}, {2000.0, 22.75}},
    };
    // Shift takes a twentieth of the pitch, 455 / 20 = 22.75. With Ctrl the two edges on the
    // arrow's axis move in opposite directions: Right takes 0 to 455 and 2000 to 1545, Left takes
    // them to -455 and 2455.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " shift " << c.shift << " ctrl " << c.ctrl);
        // A new bench for each case keeps the nudges from adding up.
        PlacedPicture bench;
        bench.Start(PictureCommand::Nudge);
        HeldModifiers held(c.shift, c.ctrl);
        const int repaints = bench.view.invalidations;
        bench.Key(c.key);
        ExpectNear(bench.Corners().first, c.corner1);
        ExpectNear(bench.Corners().second, c.corner2);
        EXPECT_TRUE(bench.drawing.modified);
        EXPECT_GT(bench.view.invalidations, repaints);
        EXPECT_EQ(bench.CurrentCommand(), PictureCommand::Nudge) << "arrows keep the tool";
    }
}

TEST(PictureNudge, ANudgeThatLeavesNoPictureIsRefused)
{
    PlacedPicture bench;
    bench.plan.m_SnapData.Step = CVector2F(500.0, 500.0);
    bench.Start(PictureCommand::Nudge);
    HeldModifiers ctrl(false, true);
    bench.Key(Keys::Down); // 1000 mm high, both edges 500 mm together
    // The top edge would drop to 500 and the bottom edge rise to 500; a height of zero is refused
    // as a whole.
    ExpectNear(bench.Corners().first, {0.0, 1000.0});
    ExpectNear(bench.Corners().second, {2000.0, 0.0});
    EXPECT_FALSE(bench.drawing.modified);

    // Narrower than two pitches: the rectangle turns inside out and comes back upright.
    bench.plan.m_SnapData.Step = CVector2F(1500.0, 1500.0);
    // The left edge goes to 1500 and the right edge to 500; swapped, they span 500 to 1500.
    bench.Key(Keys::Right);
    ExpectNear(bench.Corners().first, {500.0, 1000.0});
    ExpectNear(bench.Corners().second, {1500.0, 0.0});
}

TEST(PictureNudge, OtherKeysDoNothingAndAClickOrBackspaceEnds)
{
    PlacedPicture bench;
    bench.Start(PictureCommand::Nudge);
    EXPECT_EQ(bench.document.Pane(1),
              "矢印キーで微調整を行います。画面を左クリックすると終了します。（拡張：SHIFT, CTRL）");
    // Escape ends the move tool but not this one.
    bench.Key(Keys::Escape);
    bench.Key('A');
    EXPECT_EQ(bench.CurrentCommand(), PictureCommand::Nudge);
    EXPECT_FALSE(bench.drawing.modified);
    bench.Click(5000.0, 5000.0);
    EXPECT_TRUE(bench.Ended());

    bench.Start(PictureCommand::Nudge);
    bench.Key(Keys::Backspace);
    EXPECT_TRUE(bench.Ended());
}
