/*
 * Exercises the tool that places fixtures by three clicks, and checks the resulting size, position
 * and angle. The first two clicks give the back edge, whose length becomes the width and scales
 * the catalogue's depth and height. The third picks the side of the edge and replaces the depth
 * with its distance from it. A part has to be pressed on the palette before command 32778 starts
 * the tool. Nearby walls then shift or shorten the back edge, and command 32805 marks the end of
 * the tool.
 */
#include "CFixtureEx.h"
#include "CFixtureProc.h"
#include "CHouseEditor.h"
#include "ToolMessages.h"
#include "ToolTestBed.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int kRoundBasin = 0x9830; // 600 x 500 x 850
constexpr int kTestBasin = 0x7F01;  // 600 x 400 x 800, of the test library
constexpr int kFlatPart = 0x7F02;   // without width

class FixtureToolTest : public ToolTestBed {
protected:
    void SetUp() override
    {
        ToolTestBed::SetUp();
        // A library of two parts the shipped catalogue has not, asked after it.
        const fs::path folder = m_temp.path() / "testlib";
        fs::create_directories(folder / "scene");
        // The three sizes stand in the order width, depth, height. The stream is a temporary,
        // closed at the end of this statement, so the index is complete on disk before
        // LoadLibraries reads it.
        std::ofstream(folder / "scene" / "scene.idx") << "0x7F01,test_basin,test\\basin,2,0,600,400,800,0\r\n"
                                                      << "0x7F02,test_flat,test\\flat,2,0,0,400,800,0\r\n";
        m_library.LoadLibraries(folder.string(), "");
    }

    CFixtureProc* Tool() { return dynamic_cast<CFixtureProc*>(m_manager->GetCurrentProc()); }
    // Goes through Tool() unchecked, so call it only while the fixture tool is running.
    CFixtureEx* Prototype() { return dynamic_cast<CFixtureEx*>(Tool()->GetPrototype()); }
    static CVector2F Centre(CFixtureEx& fixture) { return *fixture.GetFirstPoint(); }

    // Starts the tool on the part and gives the back edge a-b.
    void BackEdge(int code, CVector2F a, CVector2F b)
    {
        // The press has to come first: started with nothing pressed, the tool ends at once.
        m_palette.PressFixture(code);
        Start(32778);
        Click(a.x, a.y);
        Click(b.x, b.y);
    }
};

} // namespace

TEST_F(FixtureToolTest, TheBackEdgeScalesThePartUntilTheThirdClickSetsItsDepth)
{
    struct Case {
        int code;
        double depth;
        double height;
    } cases[] = {
        {kTestBasin, 600.0, 1200.0}, // 900 / 600 = 1.5
        {kFlatPart, 400.0, 800.0},   // no width to scale by: the catalogue sizes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        BackEdge(c.code, {0, 0}, {900, 0});
        ASSERT_EQ(Tool()->GetStep(), 2);
        EXPECT_EQ(m_document.Pane(1), "配置する備品の向き指定してください。");
        EXPECT_DOUBLE_EQ(Prototype()->m_dWidth, 900.0);
        EXPECT_DOUBLE_EQ(Prototype()->m_dDepth, c.depth);
        EXPECT_DOUBLE_EQ(Prototype()->m_dHeight, c.height);
        // Drops the tool before a third click, so these cases place nothing and the run below
        // finds exactly one fixture.
        m_manager->ClearProcs();
    }

    BackEdge(kTestBasin, {0, 0}, {900, 0});
    Click(450, 700);
    ASSERT_EQ(AliveFixtures().size(), 1u);
    CFixtureEx& basin = *AliveFixtures().front();
    EXPECT_EQ(basin.m_nPartCode, kTestBasin);
    EXPECT_DOUBLE_EQ(basin.m_dWidth, 900.0);
    // The third click is 700 from the edge and overrides the scaled depth of 600, while the height
    // keeps its scaled 1200.
    EXPECT_DOUBLE_EQ(basin.m_dDepth, 700.0);
    EXPECT_DOUBLE_EQ(basin.m_dHeight, 1200.0);
    // The edge runs along +x, so the normal towards the click points to 90°, and the quarter turn
    // added to it gives 180.
    EXPECT_DOUBLE_EQ(basin.m_dAngle, 180.0);
    EXPECT_EQ(Centre(basin), CVector2F(450, 350)) << "its back on the edge, its front at the third click";
    // The name is the last part of the catalogue path test\basin.
    EXPECT_EQ(basin.GetName(), "basin");
    std::string caption;
    ASSERT_TRUE(m_plan.GetHistory().GetUndoName(caption));
    EXPECT_EQ(caption, "備品の作成");
    EXPECT_EQ(m_view.commands.back(), 32805);
    EXPECT_EQ(m_view.overlays % 2, 0);
}

TEST_F(FixtureToolTest, ABackEdgeOnAWallsCentreLineEndsAgainstTheFaceOfTheThirdClicksSide)
{
    DrawWall({0, 0}, {3640, 0});
    struct Case {
        double side;
        double backY;
    } cases[] = {{600, 50}, {-600, -50}};
    for (const Case& c : cases) {
        BackEdge(kRoundBasin, {500, 0}, {1400, 0});
        Click(950, c.side);
        ASSERT_FALSE(AliveFixtures().empty());
        CFixtureEx& basin = *AliveFixtures().back();
        // The depth is measured from the edge as clicked, not from the wall's face. With the click
        // at 600 the back moves to 50 and the depth stays 600, which puts the centre at 50 + 300 =
        // 350 and the front at 650.
        EXPECT_DOUBLE_EQ(basin.m_dDepth, 600.0);
        EXPECT_EQ(Centre(basin), CVector2F(950.0, c.backY + c.side / 2)) << c.side;
    }
}

TEST_F(FixtureToolTest, ACrossingWallShortensTheBackEdgeOnBothSides)
{
    DrawWall({0, -1000}, {0, 1000});
    BackEdge(kRoundBasin, {0, 0}, {900, 0});
    Click(450, 500);

    ASSERT_EQ(AliveFixtures().size(), 1u);
    // The wall crosses only the first end, but its half thickness of 50 comes off both: 50 to 850
    // is 800 wide, and the centre stays at 450.
    EXPECT_DOUBLE_EQ(AliveFixtures().front()->m_dWidth, 800.0);
    EXPECT_DOUBLE_EQ(Centre(*AliveFixtures().front()).x, 450.0);
}

TEST_F(FixtureToolTest, RepeatedPointsAreIgnoredAndTheSameFixtureTwiceIsRefused)
{
    BackEdge(kRoundBasin, {0.0, 0.0}, {0.05, 0.0});
    // Unlike the fitting tool, this one shows no message for a repeated point; it just waits for
    // the next click.
    EXPECT_EQ(Tool()->GetStep(), 1) << "a second point on the first";
    Click(900, 0);
    Click(900.05, 0);
    EXPECT_EQ(Tool()->GetStep(), 2) << "a third point on the second";
    Click(450, 500);
    ASSERT_EQ(AliveFixtures().size(), 1u);

    BackEdge(kRoundBasin, {0, 0}, {900, 0});
    Click(450, 500);
    EXPECT_EQ(AliveFixtures().size(), 1u);
    // The refused repeat keeps its back edge, so another third click could still give a different
    // depth or side.
    EXPECT_EQ(Tool()->GetStep(), 2);
    EXPECT_TRUE(m_messages.Boxes().empty());
    EXPECT_EQ(m_view.overlays % 2, 0);
}

TEST_F(FixtureToolTest, AThirdClickOnTheBackEdgeGivesNoDepthAndTheLeftNormal)
{
    BackEdge(kRoundBasin, {0, 0}, {0, 900});
    Click(0, 300);
    ASSERT_EQ(AliveFixtures().size(), 1u);
    // The click lies on the edge's own line, so its distance is 0 and it favours neither side.
    EXPECT_DOUBLE_EQ(AliveFixtures().front()->m_dDepth, 0.0);
    // The left normal of an edge going up points to -x (-180°), plus a quarter turn.
    EXPECT_DOUBLE_EQ(AliveFixtures().front()->m_dAngle, -90.0);
}

TEST_F(FixtureToolTest, APartMissingFromTheCatalogueEndsTheToolAtTheSecondPoint)
{
    BackEdge(0x7E00, {0, 0}, {900, 0});
    // An unknown code still lets the tool start; with both points given there is one message and
    // no fixture.
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes().front().text,
              "選択された備品情報が見つかりませんでした。\n処理を中止します。");
    EXPECT_EQ(m_view.commands.back(), 32805);
    EXPECT_TRUE(AliveFixtures().empty());
}

TEST_F(FixtureToolTest, NothingPressedEndsTheToolAndStepBackGoesBackAStep)
{
    m_palette.PressFixture(0);
    Start(32778);
    EXPECT_EQ(m_view.commands.back(), 32805);

    m_palette.PressFixture(kRoundBasin);
    Start(32778);
    Click(0, 0);
    // Brings up the band, so that the step back has something to take off the view.
    Move(500, 0);
    Key(8);
    EXPECT_EQ(Tool()->GetStep(), 0);
    EXPECT_FALSE(Tool()->IsFeedbackShown());
    Key(8);
    EXPECT_NE(Tool(), nullptr) << "step back at the first point keeps the tool";
    EXPECT_EQ(Tool()->GetStep(), 0);
}

TEST_F(FixtureToolTest, APickedFixtureGivesThePrototypeItsSizes)
{
    m_palette.PressFixture(kRoundBasin);
    Start(32778);
    Dispatch(WM_PLOT_FIXTUREPICKED, kTestBasin);
    // Here the pick replaces the part's code as well as its sizes. The depth is the catalogue's
    // 400, as no back edge has scaled it yet.
    EXPECT_EQ(Prototype()->m_nPartCode, kTestBasin);
    EXPECT_DOUBLE_EQ(Prototype()->m_dDepth, 400.0);
}
