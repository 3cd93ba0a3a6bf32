/*
 * Draws stairs through the running tool manager and checks the elements, undo entries and
 * selection they leave in the plan. Command 33162 starts the drawing tool, 33163 the stair
 * settings and 33164 the omission of steps; the last two finish within Start, with their dialogs
 * answered at once by the fixture. The fixture lets ToolTestBed build the application and plan,
 * then swaps in its own services and dialogs. Tests feed points in millimetres as mouse events and
 * read back what is alive in the house. A stair lies on the right-hand side of the direction in
 * which its line is drawn.
 */
#include "CArchiSet.h"
#include "CHouseEditor.h"
#include "CRuntimeClass.h"
#include "CStairOmitProc.h"
#include "CStairPolyEx.h"
#include "CStairPolyProc.h"
#include "CStairRect.h"
#include "CStairSetupProc.h"
#include "CWallEx.h"
#include "IStairSetupDlg.h"
#include "MessageBox.h"
#include "ModelServices.h"
#include "ToolMessages.h"
#include "ToolTestBed.h"

#include <algorithm>
#include <optional>

namespace {

// Two and three steps of the bed's 910 mm grid. These are the wall centre lines of the stairwell;
// the inner faces lie half a wall thickness further in.
constexpr int kStairwellWidth = 1820;
constexpr int kStairwellDepth = 2730;

// The stair settings dialog as the program's dialog layer would fill it.
class FakeStairSetupDlg : public IStairSetupDlg {
public:
    void SetMode(int mode) override { this->mode = mode; }
    void SetUpText(const std::string& text) override { upText = text; }
    std::string GetUpText() const override { return upText; }
    void SetDownText(const std::string& text) override { downText = text; }
    std::string GetDownText() const override { return downText; }
    void SetFont(CFontData font) override { this->font = font; }
    CFontData GetFont() const override { return font; }

    int mode = 0;
    std::string upText;
    std::string downText;
    CFontData font;
};

class StairServices : public ToolTestServices {
public:
    std::unique_ptr<IStairSetupDlg> CreateStairSetupDlg() override
    {
        return std::make_unique<FakeStairSetupDlg>();
    }
};

// The omission and settings dialogs answer from the test.
class StairDialogs : public ScriptedDialogs {
public:
    // Records what the tool passed in before deciding. With omitAnswer unset it acts as a cancel
    // and leaves lastStep as it came.
    bool RunStairOmitDialog(int total, int& lastStep) override
    {
        shownTotal = total;
        shownLastStep = lastStep;
        if (!omitAnswer)
            return false;
        lastStep = *omitAnswer;
        return true;
    }
    int RunPropertyDialog(CPropertyDlg& dialog, IToolView*, CActProc*) override
    {
        // An unset edit stands for Cancel, which is what the cancelling test relies on; another
        // kind of dialog is cancelled too.
        auto* stairDialog = dynamic_cast<FakeStairSetupDlg*>(&dialog);
        if (!stairDialog || !edit)
            return IDCANCEL;
        // Copied before edit runs, so seen holds the values the tool filled in and not the ones
        // the test typed.
        seen = *stairDialog;
        edit(*stairDialog);
        return IDOK;
    }

    std::optional<int> omitAnswer;
    int shownTotal = 0;
    int shownLastStep = 0;
    std::function<void(FakeStairSetupDlg&)> edit;
    FakeStairSetupDlg seen;
};

class StairToolTest : public ToolTestBed {
protected:
    void SetUp() override
    {
        // The commands find their tools by name: keep the tools linked.
        for (const CRuntimeClass* tool : {KV_RUNTIME_CLASS(CStairPolyProc), KV_RUNTIME_CLASS(CStairSetupProc),
                                          KV_RUNTIME_CLASS(CStairOmitProc)}) {
            // The volatile pointer forces a real store, so the compiler cannot drop the references
            // to the three classes.
            const CRuntimeClass* volatile kept = tool;
            (void)kept;
        }
        // The base has to run first: it creates m_app, loads the library handed on below, and
        // installs its own services and dialogs, which the next lines replace.
        ToolTestBed::SetUp();
        m_stairServices.library = m_services.library;
        ModelServices::Install(&m_stairServices);
        SetToolDialogs(&m_stairDialogs);
        // The values a fresh registry gives the stair settings at start-up.
        StairPolyDefaults& stair = m_app->StairDefaults();
        stair.Width = 810.0;
        stair.StepValue = 100.0;
        stair.Arrow = 1;
        stair.UpText = 1;
        stair.DownText = 1;
        stair.UpTextString = "UP";
        stair.DownTextString = "DN";
        stair.ArrowPosition = 1;
    }
    void TearDown() override
    {
        // m_stairDialogs and m_stairServices are destroyed before the bed's members, so neither
        // may stay installed; the base call clears the services.
        SetToolDialogs(nullptr);
        ToolTestBed::TearDown();
    }

    CStairPolyProc& Tool() { return dynamic_cast<CStairPolyProc&>(*m_manager->GetCurrentProc()); }

    void DrawStair(const std::vector<CVector2F>& vertices)
    {
        Start(33162);
        for (const CVector2F& v : vertices)
            Click(v.x, v.y);
        Dispatch(WM_PLOT_FINISHINPUT);
    }

    // In the order of the house's child list, so a stair added later comes later; the settings and
    // omission tests index by this.
    std::vector<CStairPolyEx*> AliveStairs()
    {
        std::vector<CStairPolyEx*> stairs;
        for (CArchiBase* element : AliveOfType(kTypePolygonStair))
            stairs.push_back(dynamic_cast<CStairPolyEx*>(element));
        return stairs;
    }

    // The stairwell: a room whose walls the room tool builds around it.
    double DrawStairwell()
    {
        DrawRoom("洋室", {0, 0}, {kStairwellWidth, kStairwellDepth});
        CWallEx* left = WallBetween({0, 0}, {0, kStairwellDepth});
        // EXPECT because gtest's ASSERT needs a void function; the 0.0 below keeps a missing wall
        // from being dereferenced.
        EXPECT_NE(left, nullptr);
        return left ? left->GetThickness() / 2.0 : 0.0;
    }

    // The kinds of the stair's parts in child order. A line of two segments gives three: a flight,
    // the winder at the corner and a flight.
    static std::vector<int> KindsOf(CStairPolyEx& stair)
    {
        std::vector<int> kinds;
        for (auto& child : *stair.GetChildList())
            kinds.push_back(dynamic_cast<CStairRect&>(*child).m_nKind);
        return kinds;
    }

    StairServices m_stairServices;
    StairDialogs m_stairDialogs;
};

void ExpectPoints(const std::vector<CVector2F>& actual, const std::vector<CVector2F>& expected)
{
    // Stops the comparison on a different count, before the loop could read past the end of
    // expected. Order and starting vertex count as well, not just the shape.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6) << "point " << i;
    }
}

TEST_F(StairToolTest, StraightStairLiesBelowTheLineOffTheWallFaceAndIsAsWideAsTheSetting)
{
    DrawWall({-910, 0}, {4550, 0});
    ASSERT_EQ(AliveWalls().size(), 1u);
    const double face = AliveWalls().front()->GetThickness2();
    ASSERT_GT(face, 0.0);

    DrawStair({{0, 0}, {3640, 0}});

    ASSERT_EQ(AliveStairs().size(), 1u);
    CStairPolyEx& stair = *AliveStairs().front();
    // Drawn towards +x, so the right-hand side is below. The near edge starts at the wall face, y
    // = -face, and the far edge lies 810 further down.
    ExpectPoints(stair.GetOutline()->Values(),
                 {{face, -face}, {3640 - face, -face}, {3640 - face, -face - 810}, {face, -face - 810}});
    EXPECT_EQ(stair.GetName(), "階段");
    EXPECT_EQ(stair.GetStory()->m_nNumber, 1);
    EXPECT_DOUBLE_EQ(stair.m_dWidth, 810.0);
    EXPECT_DOUBLE_EQ(stair.m_dTextOffset, 100.0);
    EXPECT_EQ(stair.m_nArrowShown, 1);
    EXPECT_EQ(KindsOf(stair), std::vector<int>{CStairRect::kFlight});
    EXPECT_EQ(CurrentToolClass(), "CSelectProc");
    EXPECT_EQ(m_view.overlays % 2, 0) << "the band is off the screen";

    std::string caption;
    ASSERT_TRUE(m_plan.GetHistory().GetUndoName(caption));
    EXPECT_EQ(caption, "階段");
    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_TRUE(AliveStairs().empty()) << "undo removes the stair";
}

TEST_F(StairToolTest, WithoutWallsTheStairStartsOnTheClickedLine)
{
    DrawStair({{0, 0}, {0, 2730}});
    ASSERT_EQ(AliveStairs().size(), 1u);
    ExpectPoints(AliveStairs().front()->GetOutline()->Values(), {{0, 0}, {0, 2730}, {810, 2730}, {810, 0}});
}

TEST_F(StairToolTest, ClockwiseCornersOfAStairwellPutTheStairInsideIt)
{
    const double face = DrawStairwell();
    DrawStair({{0, 0}, {0, kStairwellDepth}, {kStairwellWidth, kStairwellDepth}});

    ASSERT_EQ(AliveStairs().size(), 1u);
    CStairPolyEx& stair = *AliveStairs().front();
    CVector2F low, high;
    // Both flights touch the walls: the first runs up the left wall, the second along the top one
    // to the right wall, so the extents are the room's inner faces.
    stair.GetExtents(low, high);
    EXPECT_NEAR(low.x, face, 1e-6);
    EXPECT_NEAR(low.y, face, 1e-6);
    EXPECT_NEAR(high.x, kStairwellWidth - face, 1e-6);
    EXPECT_NEAR(high.y, kStairwellDepth - face, 1e-6);
    EXPECT_EQ(KindsOf(stair),
              (std::vector<int>{CStairRect::kFlight, CStairRect::kCornerWinder, CStairRect::kFlight}));
}

TEST_F(StairToolTest, AnticlockwiseCornersPutTheStairOutsideTheStairwell)
{
    const double face = DrawStairwell();
    DrawStair({{kStairwellWidth, kStairwellDepth}, {0, kStairwellDepth}, {0, 0}});

    ASSERT_EQ(AliveStairs().size(), 1u);
    // Every outline point has to be beyond the outer face of the left wall or of the top one;
    // either is enough, because the L-shape wraps round that corner.
    for (const CVector2F& p : AliveStairs().front()->GetOutline()->Values())
        EXPECT_TRUE(p.x <= -face + 1e-6 || p.y >= kStairwellDepth + face - 1e-6) << p.x << ", " << p.y;
    EXPECT_EQ(KindsOf(*AliveStairs().front()).size(), 3u);
}

TEST_F(StairToolTest, SegmentsAlternateBetweenHorizontalAndVertical)
{
    Start(33162);
    Click(0, 0);
    Move(3000, 200); // nearer the x axis: horizontal
    // The last entry follows the cursor and is not fixed yet. From (0, 0) to (3000, 200) the
    // horizontal distance is larger, so y drops to 0.
    EXPECT_EQ(Tool().GetVertexArray(), (std::vector<CVector2F>{{0, 0}, {3000, 0}}));
    Click(3000, 200);
    Move(1000, 150); // after a horizontal segment: vertical, whatever the cursor does
    EXPECT_EQ(Tool().GetVertexArray(), (std::vector<CVector2F>{{0, 0}, {3000, 0}, {3000, 150}}));
    EXPECT_EQ(m_view.overlays % 2, 1) << "the band is on the screen";
}

TEST_F(StairToolTest, RepeatedVerticesAreIgnoredAndFinishingAfterOneVertexDoesNothing)
{
    Start(33162);
    Click(0, 0);
    Click(0, 0);
    // 0.05 mm is 5 device pixels, so it survives the rounding in Dispatch and really tests the
    // tool's tolerance.
    Click(0.05, 0.0);
    EXPECT_EQ(Tool().GetVertexArray().size(), 2u);
    Dispatch(WM_PLOT_FINISHINPUT);
    EXPECT_TRUE(AliveStairs().empty());
    EXPECT_EQ(Tool().GetStep(), 1);

    Click(3640, 0);
    Click(3640, 2730);
    // The last segment was vertical, so this one has to be horizontal: (3640, 0) is projected to
    // (3640, 2730), a vertex already there.
    Click(3640, 0);   // back onto the last vertex
    Click(200, 2900); // square to the last segment: (200, 2730)
    Click(200, 2730); // the same vertex again
    Dispatch(WM_PLOT_STEPBACK);
    Click(0, 2900); // (0, 2730)
    Click(-300, 0); // onto the first vertex
    // Four fixed vertices and the cursor point. The last click lands on (0, 0) and fixes nothing
    // there, or the list would hold six entries.
    EXPECT_EQ(Tool().GetVertexArray(),
              (std::vector<CVector2F>{{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}, {0, 0}}));
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(StairToolTest, StepBackDropsTheLastVertexAndTheNextSegmentIsSquareToTheOneLeft)
{
    Start(33162);
    Click(0, 0);
    Click(3640, 0);
    Click(3640, 2730);
    // Stepping back removes (3640, 2730); the segment left is horizontal, so the next is vertical
    // and x stays at 3640 while y follows the cursor to -1500.
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_EQ(Tool().GetVertexArray().size(), 3u);
    EXPECT_EQ(Tool().GetVertexArray()[1], CVector2F(3640, 0));
    Move(1000, -1500);
    EXPECT_EQ(Tool().GetVertexArray().back(), CVector2F(3640, -1500));

    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_EQ(Tool().GetVertexArray().size(), 2u);
    Move(100, 2000); // the first segment again: by the nearer axis
    EXPECT_EQ(Tool().GetVertexArray().back(), CVector2F(0, 2000));

    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_EQ(Tool().GetStep(), 0);
    EXPECT_EQ(m_view.overlays % 2, 0);
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_EQ(CurrentToolClass(), "CSelectProc");
}

TEST_F(StairToolTest, DoubleClickFinishesWithTheVertexItsFirstClickFixed)
{
    Start(33162);
    Click(0, 0);
    Click(0, 3640);
    Click(2730, 3640);
    Dispatch(ToolEvent::LeftDoubleClick, 0, CVector2F(2730, 3640));
    ASSERT_EQ(AliveStairs().size(), 1u);
    EXPECT_EQ(KindsOf(*AliveStairs().front()),
              (std::vector<int>{CStairRect::kFlight, CStairRect::kCornerWinder, CStairRect::kFlight}));
}

TEST_F(StairToolTest, BandGeometry)
{
    // A right turn: the offset side is shorter on both segments.
    std::vector<CVector2F> line{{0, 0}, {0, 3640}, {2730, 3640}};
    // The offset points are appended in reverse, which closes the outline. The offset is to the
    // right of travel, so the corner (0, 3640) becomes (50, 3590).
    CStairPolyProc::OffsetBand(line, 50);
    EXPECT_EQ(line,
              (std::vector<CVector2F>{{0, 0}, {0, 3640}, {2730, 3640}, {2730, 3590}, {50, 3590}, {50, 0}}));
    // The second half of the band turned back into drawing direction, so it starts beside the
    // first vertex.
    EXPECT_EQ(CStairPolyProc::SplitBand(line), (std::vector<CVector2F>{{50, 0}, {50, 3590}, {2730, 3590}}));
    // A left turn across the zero direction: longer on the outside.
    std::vector<CVector2F> left{{2730, 3640}, {0, 3640}, {0, 0}};
    CStairPolyProc::OffsetBand(left, 50);
    EXPECT_EQ(left,
              (std::vector<CVector2F>{{2730, 3640}, {0, 3640}, {0, 0}, {-50, 0}, {-50, 3690}, {2730, 3690}}));
    EXPECT_EQ(CStairPolyProc::SplitBand({{0, 0}, {1, 0}, {1, 1}}).size(), 3u) << "too short to split";
}

// --- settings and omission ----------------------------------------------------

TEST_F(StairToolTest, NewSettingsApplyOnlyToStairsMadeAfterwards)
{
    DrawStair({{0, 0}, {3640, 0}});
    m_stairDialogs.edit = [](FakeStairSetupDlg& dialog) {
        dialog.m_dWidth = 910.0;
        dialog.m_nEndText = 0;
        dialog.upText = "上り";
        dialog.m_nArrowEnd = 0;
    };
    Start(33163);
    EXPECT_EQ(CurrentToolClass(), "CSelectProc");
    EXPECT_EQ(m_stairDialogs.seen.mode, 0) << "captioned as the settings, not one stair's properties";
    EXPECT_DOUBLE_EQ(m_stairDialogs.seen.m_dWidth, 810.0);
    EXPECT_EQ(m_stairDialogs.seen.upText, "UP");

    DrawStair({{0, 5000}, {3640, 5000}});
    ASSERT_EQ(AliveStairs().size(), 2u);
    CStairPolyEx& before = *AliveStairs()[0];
    CStairPolyEx& after = *AliveStairs()[1];
    EXPECT_DOUBLE_EQ(before.m_dWidth, 810.0);
    EXPECT_EQ(before.m_strUpText, "UP");
    EXPECT_DOUBLE_EQ(after.m_dWidth, 910.0);
    EXPECT_EQ(after.m_strUpText, "上り");
    EXPECT_EQ(after.m_nEndText, 0);
    EXPECT_EQ(after.m_nArrowEnd, 0);
    CVector2F low, high;
    after.GetExtents(low, high);
    // The line is horizontal and away from walls, so the height of the extents is the stair width:
    // y from 4090 to 5000.
    EXPECT_DOUBLE_EQ(high.y - low.y, 910.0);
}

TEST_F(StairToolTest, CancelledSettingsChangeNothing)
{
    Start(33163);
    EXPECT_DOUBLE_EQ(m_app->GetStairDefaults().Width, 810.0);
    EXPECT_EQ(CurrentToolClass(), "CSelectProc");
}

TEST_F(StairToolTest, OmissionWithoutAStairSaysSo)
{
    DrawWall({0, 0}, {3640, 0});
    m_manager->GetSelection()->Add(AliveWalls().front(), 0);
    Start(33164);
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes().front().text, "階段が選択されていません。");
    // The one entry is the wall; the refused command adds none.
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(CurrentToolClass(), "CSelectProc");
}

TEST_F(StairToolTest, OmissionChangesOnlyTheFirstSelectedStairAndTheTotalMeansNone)
{
    DrawStair({{0, 0}, {3640, 0}});
    DrawStair({{0, 5000}, {3640, 5000}});
    CStairPolyEx* first = AliveStairs()[0];
    CStairPolyEx* second = AliveStairs()[1];
    const int total = first->CountSteps();
    // 5 has to be a real cut: an answer equal to the total would mean that nothing is omitted.
    ASSERT_GT(total, 5);
    m_manager->GetSelection()->Add(first, 0);
    m_manager->GetSelection()->Add(second, 0);

    m_stairDialogs.omitAnswer = 5;
    Start(33164);
    EXPECT_EQ(m_stairDialogs.shownTotal, total);
    EXPECT_EQ(m_stairDialogs.shownLastStep, -1);
    ASSERT_EQ(AliveStairs().size(), 2u);
    EXPECT_TRUE(first->IsErased());
    EXPECT_FALSE(second->IsErased());
    // The command replaces the stair: first is erased and a new one is added at the end of the
    // list, after second.
    CStairPolyEx* omitted = AliveStairs()[1];
    EXPECT_EQ(omitted->m_nOmittedStep, 5);
    EXPECT_EQ(second->m_nOmittedStep, -1);
    EXPECT_TRUE(m_manager->GetSelection()->IsEmpty());
    std::string caption;
    ASSERT_TRUE(m_plan.GetHistory().GetUndoName(caption));
    EXPECT_EQ(caption, "階段省略");

    m_manager->GetSelection()->Add(omitted, 0);
    m_stairDialogs.omitAnswer = total;
    Start(33164);
    EXPECT_EQ(m_stairDialogs.shownLastStep, 5);
    EXPECT_EQ(AliveStairs().back()->m_nOmittedStep, -1) << "the whole stair is drawn again";

    ASSERT_TRUE(m_plan.GetHistory().Undo());
    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_FALSE(first->IsErased());
    EXPECT_EQ(first->m_nOmittedStep, -1);
}

TEST_F(StairToolTest, CancelledOmissionChangesNothing)
{
    DrawStair({{0, 0}, {3640, 0}});
    m_manager->GetSelection()->Add(AliveStairs().front(), 0);
    const int steps = UndoSteps();
    // omitAnswer is unset, so the dialog cancels.
    Start(33164);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(AliveStairs().front()->m_nOmittedStep, -1);
    EXPECT_EQ(CurrentToolClass(), "CSelectProc");
}

} // namespace
