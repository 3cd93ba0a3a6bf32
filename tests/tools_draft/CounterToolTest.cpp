/*
 * Clicks outlines into the tool started by command 33181 and checks the fixture that comes out:
 * its polygon, its size and its anchor, which is the middle of the outline's bounding box. An
 * outline ends either by a click on its first point or by the finish message. Walls are put
 * straight into the house, without the wall tool, and the last test calls InwardNormalAngle on its
 * own.
 */
#include "CDrawPolyLineProc.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CWallEx.h"
#include "CounterWallOffset.h"
#include "DraftTestBed.h"
#include "MessageBox.h"
#include "ToolMessages.h"

#include <cmath>
#include <numbers>

namespace {

class CounterToolTest : public DraftTestBed {
protected:
    // A wall 100 thick on the first story.
    void AddWall(CVector2F a, CVector2F b)
    {
        auto wall = std::make_unique<CWallEx>();
        wall->AddPoint(std::make_unique<CVector2F>(a));
        wall->AddPoint(std::make_unique<CVector2F>(b));
        wall->SetThicknesses(50, 50);
        wall->SetStory(Story(1));
        wall->BuildShape();
        m_plan.GetHouse().AddChild(std::move(wall));
    }
    // Null for no fixture as well as for several, so a non-null result also proves that exactly
    // one was made. The plan keeps ownership.
    CFixtureEx* OnlyCounter()
    {
        const std::vector<CFixtureEx*> fixtures = AliveFixtures();
        return fixtures.size() == 1 ? fixtures.front() : nullptr;
    }
    static CVector2F Anchor(CFixtureEx& fixture)
    {
        CVector2F anchor;
        fixture.GetAnchor(anchor);
        return anchor;
    }
};

} // namespace

TEST_F(CounterToolTest, AClosedRectangleAwayFromTheWallsBecomesACounterWhereItWasDrawn)
{
    Start(33181);
    // The fifth click repeats the first and closes the outline, so no finish message is needed.
    ClickAll({{0, 0}, {0, 600}, {2000, 600}, {2000, 0}, {0, 0}});
    CFixtureEx* counter = OnlyCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetName(), "多角形備品");
    EXPECT_EQ(counter->m_nPartCode, 65520);
    EXPECT_EQ(Anchor(*counter), CVector2F(1000, 300));
    EXPECT_DOUBLE_EQ(counter->m_dWidth, 2000.0);
    EXPECT_DOUBLE_EQ(counter->m_dDepth, 600.0);
    EXPECT_DOUBLE_EQ(counter->m_dAngle, 0.0);
    EXPECT_EQ(counter->GetPolygon().Values(),
              (std::vector<CVector2F>{{0, 0}, {0, 600}, {2000, 600}, {2000, 0}, {0, 0}}));
    EXPECT_EQ(counter->GetStory(), Story(1));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(UndoCaption(), "備品の作成");
}

TEST_F(CounterToolTest, ACounterDrawnIntoAWallIsPushedOutOntoItsFace)
{
    AddWall({-500, 600}, {2500, 600});
    Start(33181);
    // The wall's near face is at 600 - 50 = 550 and the back edge is drawn at 610, so the counter
    // moves by 60 and its centre goes from 305 to 245.
    ClickAll({{0, 0}, {0, 610}, {2000, 610}, {2000, 0}, {0, 0}});
    CFixtureEx* counter = OnlyCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(Anchor(*counter), CVector2F(1000, 245));
    EXPECT_NEAR(Anchor(*counter).y + counter->m_dDepth / 2, 550.0, 1e-9)
        << "the back edge on the wall's face";
}

TEST_F(CounterToolTest, AnOpenLShapedCounterKeepsItsShape)
{
    Start(33181);
    ClickAll({{0, 0}, {0, 2000}, {600, 2000}, {600, 600}, {2000, 600}, {2000, 0}});
    // Queued before the message is sent, because the question is asked while the input is being
    // finished.
    m_messages.ScriptAnswer(IDNO);
    Dispatch(WM_PLOT_FINISHINPUT);
    CFixtureEx* counter = OnlyCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetPolygon().GetCount(), 6);
    // The middle of the 2000 by 2000 box, a point that lies outside the L itself.
    EXPECT_EQ(Anchor(*counter), CVector2F(1000, 1000));
}

TEST_F(CounterToolTest, TheInwardNormalPointsToTheThirdPointsSide)
{
    constexpr double kPi = std::numbers::pi;
    EXPECT_NEAR(InwardNormalAngle({0, 610}, {2000, 610}, {2000, 0}), -kPi / 2, 1e-12);
    EXPECT_NEAR(InwardNormalAngle({0, 0}, {2000, 0}, {0, 600}), kPi / 2, 1e-12);
    // The direction towards -x is expected as -pi. +pi would be the same direction but a different
    // number, and would fail here.
    EXPECT_NEAR(InwardNormalAngle({0, 0}, {0, 600}, {-100, 0}), -kPi, 1e-12);
    EXPECT_NEAR(InwardNormalAngle({0, 0}, {0, 600}, {100, 0}), 0.0, 1e-12);
}
