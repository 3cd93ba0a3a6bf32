/*
 * Drives the picture calibration tool with clicks, keys and scripted answers and checks how it
 * warps the loaded picture onto the grid. The tool takes six points in turn, each on the picture
 * and then on the grid: an origin, a horizontal and a vertical reference. The sixth starts the
 * warp, after checks on the resulting size. While it runs the tool changes the view's snap switch
 * from step to step, so many tests also check that the earlier value comes back however the tool
 * ends.
 */
#include "CBmpPaintCabProc.h"
#include "SketchBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr const char* kSamePoint = "同一点の指定は出来ません。";
constexpr const char* kNoAngle = "水平･垂直基準点は角度を付けて指定してください。";
constexpr const char* kLargerThanSite =
    "補正されたビットマップがキャンパスより大きくなりますがよろしいですか。";
constexpr int kSelect = 32805;

// A 1000 × 800 mm picture at the origin, shown, with the snap switch on.
struct CalibrationBench : SketchBench {
    CalibrationBench()
    {
        // The second click fixes only the width and the direction: 100 × 80 pixels over 1000 mm
        // give a height of 800 mm, not 10.
        LoadAndPlace(MakePictureFile("plan.bmp", 100, 80), {0.0, 0.0}, {1000.0, 10.0});
        // Placing the picture marks the drawing as modified; the mark is cleared so that the tests
        // see just what the calibration does.
        drawing.modified = false;
        view.transform.SnapSwitch = 1;
    }
    // Gives null once another tool is current, so the tests assert on it before using it where the
    // tool might have ended.
    CBmpPaintCabProc* Tool() { return dynamic_cast<CBmpPaintCabProc*>(manager.GetCurrentProc()); }
    int Snap() const { return view.transform.SnapSwitch; }
    // The five clicks before the last: picture and grid points of origin and
    // horizontal reference, and the vertical reference on the picture.
    void PickFiveOfSix()
    {
        Click(100.0, 100.0);
        Click(30.0, 20.0); // snaps to (0, 0)
        Click(600.0, 150.0);
        Click(880.0, 40.0); // (910, 0)
        Click(150.0, 600.0);
    }
};

// The point at the given angle and distance from the origin, for references whose directions
// differ by a known amount.
CVector2F atDegrees(double degrees, double length = 1000.0)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {length * std::cos(radians), length * std::sin(radians)};
}

} // namespace

TEST(PictureCalibration, SixClicksWarpThePictureOntoTheGridAndGiveTheSnapSwitchBack)
{
    // Both starting values are tried, because the tool sets the switch to 0 and 1 by turns and one
    // of them would come out right by chance.
    for (const int snapBefore : {1, 0}) {
        SCOPED_TRACE(snapBefore);
        CalibrationBench bench;
        bench.view.transform.SnapSwitch = static_cast<std::uint8_t>(snapBefore);
        // Kept only to compare addresses: a successful warp puts another bitmap in place of this
        // one.
        const CImageBitmap* loaded = bench.Picture().GetBitmap();
        bench.Start(PictureCommand::Calibrate);
        EXPECT_EQ(bench.document.Pane(1), "下絵上の原点となる点を指定してください。");
        EXPECT_EQ(bench.Snap(), 0) << "points on the picture are taken as clicked";
        bench.Click(100.0, 100.0);
        EXPECT_EQ(bench.Snap(), 1) << "grid points snap";
        EXPECT_EQ(bench.document.Pane(1), "対応するグリッド上の点を指定してください。");
        bench.Click(30.0, 20.0);
        EXPECT_EQ(bench.Snap(), 0);
        bench.Click(600.0, 150.0);
        bench.Click(880.0, 40.0);
        bench.Click(150.0, 600.0);
        // Moving the cursor before the last click must not add a point; the two lists below still
        // hold three and two.
        bench.Send(ToolEvent::MouseMove, 100.0, 800.0);
        ASSERT_NE(bench.Tool(), nullptr);
        EXPECT_EQ(bench.Tool()->GetPicturePoints(),
                  (std::vector<CVector2F>{{100.0, 100.0}, {600.0, 150.0}, {150.0, 600.0}}));
        EXPECT_EQ(bench.Tool()->GetGridPoints(), (std::vector<CVector2F>{{0.0, 0.0}, {910.0, 0.0}}));
        // The click at (20, 900) snaps to (0, 910), as (880, 40) did to (910, 0): the grid points
        // lie 910 mm apart.
        bench.Click(20.0, 900.0); // (0, 910)

        EXPECT_TRUE(bench.Messages().empty()) << "the picture fits the site";
        EXPECT_EQ(bench.dialogs.progressTexts, std::vector<std::string>{"キャリブレーション処理中"});
        EXPECT_FALSE(bench.dialogs.positions.empty()) << "the warp reports its rows";
        EXPECT_EQ(bench.view.waitCursor, (std::vector<bool>{true, false}));
        EXPECT_NE(bench.Picture().GetBitmap(), loaded);
        EXPECT_FALSE(bench.Picture().IsCalibrationPending());
        EXPECT_TRUE(bench.drawing.modified);
        EXPECT_EQ(bench.CurrentCommand(), kSelect);
        EXPECT_EQ(bench.Snap(), snapBefore);
    }
}

TEST(PictureCalibration, RepeatedPointsAndReferencesInLineAreRefused)
{
    CalibrationBench bench;
    bench.view.snapToGrid = false; // grid points taken as clicked
    bench.Start(PictureCommand::Calibrate);
    bench.Click(100.0, 100.0);
    bench.Click(100.0, 100.0); // a grid point on its picture point is allowed
    // The same place as the picture origin. The point is refused and the step stays, so the next
    // click is taken for the same point again.
    bench.Click(100.0, 100.0);
    EXPECT_EQ(bench.Messages(), std::vector<std::string>{kSamePoint});
    bench.Click(600.0, 100.0);
    // Now the grid origin is repeated as the grid's horizontal point, which is refused in the same
    // way.
    bench.Click(100.0, 100.0);
    EXPECT_EQ(bench.Messages(), (std::vector<std::string>{kSamePoint, kSamePoint}));
    bench.Click(1000.0, 100.0);
    bench.messages.Clear();
    // Seen from the picture origin at (100, 100), these points lie at 0° and 180° to the
    // horizontal reference at (600, 100). Neither direction opens an angle, so neither can serve
    // as the vertical reference.
    for (CVector2F inLine : {CVector2F(900.0, 100.0), CVector2F(-300.0, 100.0)}) {
        bench.Click(inLine.x, inLine.y);
        EXPECT_EQ(bench.messages.Boxes().back().text, kNoAngle);
        EXPECT_EQ(bench.messages.Boxes().back().style, MB_OK | MB_ICONEXCLAMATION);
    }
    EXPECT_EQ(bench.document.Pane(1), "下絵上の縦方向の基準となる点を指定してください。");
    bench.Click(100.0, 600.0);
    bench.Click(500.0, 100.0); // in line with the grid origin and horizontal point
    EXPECT_EQ(bench.messages.Boxes().back().text, kNoAngle);
    // The refused click isn't stored, so the grid list still holds the origin and the horizontal
    // point.
    EXPECT_EQ(bench.Tool()->GetGridPoints().size(), 2u);
}

TEST(PictureCalibration, ReferenceDirectionsMustOpenAnAngle)
{
    CBmpPaintCabProc tool;
    const CVector2F origin(0.0, 0.0);
    struct Case {
        double horizontal;
        double vertical;
        bool accepted;
    };
    // The angles are measured against a straight line both ways. 10° and 190.05° are 180.05°
    // apart, only 0.05° from opposite, and are refused; 190.2° is 0.2° away and passes.
    const Case cases[] = {
        {10.0, 190.05, false},
        {10.0, 190.2, true},
        {0.0, 90.0, true},
        {0.0, 0.05, false},
        {0.0, 180.0, false},
        // Across the wrap at 360°: 0.07° apart is no angle either.
        {359.98, 0.05, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << " " << c.vertical);
        EXPECT_EQ(tool.IsAngled({origin, atDegrees(c.horizontal)}, atDegrees(c.vertical)), c.accepted);
    }
    EXPECT_FALSE(tool.IsAngled({origin}, atDegrees(90.0))) << "two points are needed";
}

TEST(PictureCalibration, ThePictureMayCoverTheSiteAndATenthMore)
{
    const CVector2F site(20000.0, 15000.0);
    // The site is 20000 × 15000 = 300,000,000 mm², and a tenth more makes 330,000,000. That value
    // itself still fits, one more doesn't.
    EXPECT_TRUE(CBmpPaintCabProc::AreaFitsSite(330000000.0, site));
    EXPECT_FALSE(CBmpPaintCabProc::AreaFitsSite(330000001.0, site));
    EXPECT_TRUE(CBmpPaintCabProc::AreaFitsSite(1.0, site));
    EXPECT_FALSE(CBmpPaintCabProc::AreaFitsSite(0.0, site)) << "no area could be computed";
}

TEST(PictureCalibration, DecliningTheSizeQuestionWaitsAndStepBackDropsTheLastGridPoint)
{
    CalibrationBench bench;
    // The site allows 1.1 × 250,000 = 275,000 mm². The six points enlarge areas by 828,100 /
    // 247,500, about 3.35, so the picture's 800,000 mm² become about 2.7 million and the question
    // must come.
    bench.plan.m_SiteSize = CVector2F(500.0, 500.0);
    const CImageBitmap* loaded = bench.Picture().GetBitmap();
    bench.Start(PictureCommand::Calibrate);
    bench.PickFiveOfSix();
    // The answer is scripted before the click, because the sixth click itself opens the box and
    // waits for it.
    bench.messages.ScriptAnswer(IDCANCEL);
    bench.Click(20.0, 900.0);
    ASSERT_EQ(bench.Messages(), std::vector<std::string>{kLargerThanSite});
    EXPECT_EQ(bench.messages.Boxes()[0].style, MB_OKCANCEL | MB_ICONINFORMATION);
    EXPECT_EQ(bench.CurrentCommand(), PictureCommand::Calibrate);
    // All six points are held, so there is no prompt for a next one. The tool stays current until
    // the user steps back or leaves.
    EXPECT_EQ(bench.document.Pane(1), "");
    EXPECT_EQ(bench.Picture().GetBitmap(), loaded);
    EXPECT_FALSE(bench.drawing.modified);

    bench.Click(500.0, 500.0); // nothing more to pick
    EXPECT_EQ(bench.Messages().size(), 1u);
    bench.StepBackWithBackspace();
    EXPECT_EQ(bench.document.Pane(1), "対応するグリッド上の点を指定してください。");
    // Only the last grid point is dropped. The three picture points stay, so one click is enough
    // to try again.
    EXPECT_EQ(bench.Tool()->GetGridPoints().size(), 2u);
    EXPECT_EQ(bench.Tool()->GetPicturePoints().size(), 3u);
    bench.messages.ScriptAnswer(IDOK);
    bench.Click(20.0, 900.0);
    EXPECT_EQ(bench.Messages().size(), 2u) << "the sixth click asks again";
    EXPECT_NE(bench.Picture().GetBitmap(), loaded);
    EXPECT_EQ(bench.CurrentCommand(), kSelect);
}

TEST(PictureCalibration, StepBackGoesOneStepAndDropsThePointsOfTheStepsLeft)
{
    CalibrationBench bench;
    bench.Start(PictureCommand::Calibrate);
    bench.PickFiveOfSix();
    // Each entry is the step after one Backspace, then the number of picture points and of grid
    // points. Five clicks lead to step 5 with three and two points, and going back to step 4
    // leaves two and two. The last entry repeats step 0, since there is nothing before it.
    const std::pair<int, std::pair<size_t, size_t>> expected[] = {{4, {2, 2}}, {3, {2, 1}}, {2, {1, 1}},
                                                                  {1, {1, 0}}, {0, {0, 0}}, {0, {0, 0}}};
    for (const auto& [step, sizes] : expected) {
        bench.StepBackWithBackspace();
        ASSERT_NE(bench.Tool(), nullptr) << "a step back never ends the tool";
        EXPECT_EQ(bench.Tool()->GetStep(), step);
        EXPECT_EQ(bench.Tool()->GetPicturePoints().size(), sizes.first);
        EXPECT_EQ(bench.Tool()->GetGridPoints().size(), sizes.second);
        // Odd steps ask for a grid point and snap, even ones ask for a picture point and don't.
        EXPECT_EQ(bench.Snap(), step % 2);
    }
}

TEST(PictureCalibration, EveryWayOutGivesTheSnapSwitchBack)
{
    {
        SCOPED_TRACE("escape");
        CalibrationBench bench;
        bench.Start(PictureCommand::Calibrate);
        bench.Click(100.0, 100.0);
        bench.Click(30.0, 20.0);
        // The tool is left at a step where it holds the switch at 0, so the 1 found afterwards
        // must have been put back.
        EXPECT_EQ(bench.Snap(), 0);
        bench.Key(Keys::Escape);
        EXPECT_EQ(bench.CurrentCommand(), kSelect);
        EXPECT_EQ(bench.Snap(), 1);
    }
    {
        SCOPED_TRACE("another command");
        CalibrationBench bench;
        bench.Start(PictureCommand::Calibrate);
        bench.Start(kSelect);
        EXPECT_EQ(bench.Snap(), 1);
    }
    {
        SCOPED_TRACE("picture hidden");
        CalibrationBench bench;
        bench.Start(PictureCommand::Calibrate);
        bench.Click(100.0, 100.0);
        bench.Picture().SetVisible(false);
        // Hiding the picture doesn't end the tool by itself; the next event it receives does, here
        // a mouse move.
        bench.Send(ToolEvent::MouseMove, 10.0, 10.0);
        EXPECT_EQ(bench.CurrentCommand(), kSelect);
        EXPECT_EQ(bench.Snap(), 1);
    }
}

TEST(PictureCalibration, StartingOnAHiddenPictureEndsAtOnce)
{
    CalibrationBench bench;
    // The command toggles, so it hides the picture that the bench has placed and shown.
    bench.Start(PictureCommand::Show);
    bench.Start(PictureCommand::Calibrate);
    EXPECT_EQ(bench.CurrentCommand(), kSelect);
    EXPECT_EQ(bench.Snap(), 1);
}

TEST(PictureCalibration, AFailedCalibrationSaysSoAndChangesNothing)
{
    SketchBench bench;
    // A picture read but never placed has no rectangle to warp.
    bench.dialogs.chosenPath = bench.MakePictureFile("plan.bmp", 100, 80);
    bench.Start(PictureCommand::Load);
    // Leaving before the first corner keeps the image but gives it an empty rectangle and hides
    // it. The next command shows it again, as the calibration ends at once on a hidden picture.
    bench.Key(Keys::Escape);
    bench.Start(PictureCommand::Show);
    bench.drawing.modified = false;
    const CImageBitmap* loaded = bench.Picture().GetBitmap();
    bench.Start(PictureCommand::Calibrate);
    bench.Click(100.0, 100.0);
    bench.Click(0.0, 0.0);
    bench.Click(600.0, 100.0);
    bench.Click(910.0, 0.0);
    bench.Click(100.0, 600.0);
    // An area of 0 counts as not fitting the site, so the size question comes first. It is
    // answered with OK to get on to the warp, which then fails.
    bench.messages.ScriptAnswer(IDOK);
    bench.Click(0.0, 910.0);

    ASSERT_EQ(bench.Messages().size(), 2u);
    EXPECT_EQ(bench.Messages()[0], kLargerThanSite) << "no area could be computed";
    EXPECT_EQ(bench.Messages()[1], "下絵の補正ができませんでした。下絵は変更されていません。");
    EXPECT_EQ(bench.Picture().GetBitmap(), loaded);
    EXPECT_FALSE(bench.Picture().IsCalibrationPending());
    EXPECT_FALSE(bench.drawing.modified);
    EXPECT_EQ(bench.CurrentCommand(), kSelect);
    // This bench never set the switch to 1, so the value to be given back is 0.
    EXPECT_EQ(bench.view.transform.SnapSwitch, 0);
}

// A grid point that would blow the picture up past what a picture may hold is
// refused with the size before anything is warped; the tool waits, and a
// step back and a nearer point calibrate.
TEST(PictureCalibration, AWarpPastThePictureLimitIsRefusedWithItsSize)
{
    CalibrationBench bench;
    const CImageBitmap* loaded = bench.Picture().GetBitmap();
    bench.Start(PictureCommand::Calibrate);
    bench.PickFiveOfSix();
    // A vertical reference 20 km up the grid, against 500 mm on the picture, stretches the picture
    // about forty thousand times in that direction.
    bench.Click(0.0, 20000000.0);
    // There is just this one message: the limit is checked before the question about the site
    // could be asked.
    ASSERT_EQ(bench.Messages().size(), 1u);
    // Only the start and the end are compared, as the computed size stands between them.
    EXPECT_TRUE(bench.Messages()[0].starts_with("補正した下絵が大きすぎます（")) << bench.Messages()[0];
    EXPECT_TRUE(bench.Messages()[0].ends_with(
        "画素。補正できるのは約35791万画素まで）。グリッド上の点を指定し直してください。"))
        << bench.Messages()[0];
    EXPECT_EQ(bench.messages.Boxes()[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(bench.Picture().GetBitmap(), loaded);
    EXPECT_FALSE(bench.drawing.modified);
    EXPECT_EQ(bench.CurrentCommand(), PictureCommand::Calibrate);

    bench.StepBackWithBackspace();
    bench.messages.ScriptAnswer(IDOK);
    bench.Click(20.0, 900.0);
    EXPECT_NE(bench.Picture().GetBitmap(), loaded);
    EXPECT_EQ(bench.CurrentCommand(), kSelect);
}
