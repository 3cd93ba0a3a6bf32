#include "CFittingEx.h"
#include "CFittingProc.h"
#include "CHouseEditor.h"
#include "GeometryFunctions.h"
#include "ToolMessages.h"
#include "ToolTestBed.h"

#include <cmath>

namespace {

constexpr int kTwoPaneWindow = 0x9706;
constexpr int kDoorLeft = 0x9500;
constexpr int kDoorRight = 0x9502;

class FittingToolTest : public ToolTestBed {
protected:
    std::vector<CFittingEx*> Fittings()
    {
        std::vector<CFittingEx*> fittings;
        for (CArchiBase* element : AliveOfType(kTypeFitting))
            fittings.push_back(dynamic_cast<CFittingEx*>(element));
        return fittings;
    }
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
    EXPECT_EQ(Centre(window), CVector2F(2070, 0));
    EXPECT_DOUBLE_EQ(window.m_dWidth, 3140.0);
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
    EXPECT_DOUBLE_EQ(window.m_dWidth, 1720.0);
    EXPECT_EQ(Centre(window), CVector2F(1820, 0));
    EXPECT_DOUBLE_EQ(window.m_dDepth, 100.0);
}
