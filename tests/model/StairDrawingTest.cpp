/*
 * Checks the cells a stair builds for its plan drawing: outline, treads, break symbol, walking
 * arrow and direction texts. Each test sets an outline and options, runs RebuildParts so the stair
 * has its parts, then calls BuildShape and turns cell positions back into plan points. Options
 * changed after RebuildParts take effect with the next BuildShape, so tests reuse one stair for
 * several cases.
 */
#include "CCellPolySelect.h"
#include "CDrawContext.h"
#include "StairTestSupport.h"

namespace {

// A flight climbing from the edge (0,0)-(910,0) to y = 2730.
std::unique_ptr<CStairPolyEx> MakeStraightStair()
{
    auto stair = std::make_unique<CStairPolyEx>();
    SetStairOutline(*stair, {{0, 0}, {0, 2730}, {910, 2730}, {910, 0}});
    stair->m_dWidth = 810.0;
    stair->RebuildParts();
    return stair;
}

// Builds the shape anew and returns the last line cell, which is the arrow when one is shown,
// because it comes after the treads. Without line cells the result is empty.
std::vector<CVector2F> ArrowPoints(CStairPolyEx& stair)
{
    CCellCompo* group = stair.BuildShape();
    std::vector<CCellPoly*> lines = LineCells(*group);
    if (lines.empty())
        return {};
    return PlanPoints(*group, *lines.back());
}

// The plan point of a text cell's anchor.
CVector2F PlanOrigin(const CCellCompo& group, const CCellText& text)
{
    // Text cells are placed relative to the group, so the group's origin has to be added.
    return group.GetOrigin() + text.GetOrigin();
}

} // namespace

TEST(StairDrawing, OutlineHandlesAndTreadsPlacedInTheStairsBox)
{
    auto stair = MakeStraightStair();
    stair->m_nFill = 1;
    stair->m_nFillColor = 0x00FF00;
    CCellCompo* group = stair->BuildShape();
    // The group's origin is the centre of the outline's box: 910 / 2 and 2730 / 2.
    EXPECT_EQ(group->GetOrigin(), CVector2F(455, 1365));
    EXPECT_EQ(group->GetSize(), CVector2F(910, 2730));
    // Two cells come first, the outline and its selection handles, followed by nine treads of 2730
    // / 9 = 303.33 each.
    ASSERT_EQ(group->GetChildCount(), 2 + 9);
    auto* outline = dynamic_cast<CCellPoly*>(group->GetChild(0));
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->Fill);
    EXPECT_EQ(outline->Brush.lbColor, 0x00FF00u);
    EXPECT_EQ(outline->Pen.lopnColor, 0x303030u);
    EXPECT_TRUE(SameStairPoints(PlanPoints(*group, *outline), {{0, 0}, {0, 2730}, {910, 2730}, {910, 0}}));
    EXPECT_NE(dynamic_cast<CCellPolySelect*>(group->GetChild(1)), nullptr);
    std::vector<CCellPoly*> treads = LineCells(*group);
    EXPECT_TRUE(
        SameStairPoints(PlanPoints(*group, *treads[0]), {{0.0, 303.333333333}, {910.0, 303.333333333}}));
}

TEST(StairDrawing, OmittedStepFiveBreaksTheFlightsSecondTread)
{
    auto stair = std::make_unique<CStairPolyEx>();
    SetStairOutline(*stair, {{0, 0}, {0, 3640}, {910, 3640}, {910, 0}});
    stair->m_dWidth = 910.0;
    stair->m_nStartWinder = CStairPolyEx::kWinderOnA;
    ASSERT_TRUE(stair->RebuildParts());
    // The winder takes the first 910 of the 3640 length and gives three steps; the remaining 2730
    // give nine.
    ASSERT_EQ(stair->CountSteps(), 3 + 9);

    struct Case {
        int omitted;
        size_t lines;
    };
    // Winder treads, then flight treads, then one break symbol of six points.
    for (const Case& c : {Case{5, 3 + 1 + 1}, Case{0, 0}, Case{1, 1}, Case{-1, 3 + 9}}) {
        // Lines are drawn only up to the omitted step. For 5 that is three winder treads, one
        // flight tread and the break symbol; for 1 only the symbol is left, for 0 nothing, and -1
        // omits no step.
        stair->m_nOmittedStep = c.omitted;
        CCellCompo* group = stair->BuildShape();
        std::vector<CCellPoly*> lines = LineCells(*group);
        ASSERT_EQ(lines.size(), c.lines) << c.omitted;
        if (c.omitted > 0) {
            EXPECT_EQ(lines.back()->Points.GetSize(), 6) << c.omitted;
        }
    }
    // The loop ended with -1, so the step is set and the shape built again before its lines are
    // read.
    stair->m_nOmittedStep = 5;
    std::vector<CCellPoly*> lines = LineCells(*stair->BuildShape());
    double tread = 2730.0 / 9;
    // After three winder steps, step 5 is the flight's second tread. The flight starts at y = 910,
    // so the symbol runs between 910 + 1.5 * 303.33 = 1365 and 910 + 2.5 * 303.33 = 1668.33.
    EXPECT_TRUE(SameStairPoints(
        PlanPoints(*stair->GetDisplayGroup(), *lines.back()),
        CStairRect::MakeBreakPoints({0.0, 910 + 2.5 * tread}, {910.0, 910 + 1.5 * tread}, tread), 1e-6));
}

TEST(StairDrawing, WalkingLineEndsInAnArrowHead)
{
    auto stair = MakeStraightStair();
    stair->m_nArrowShown = 1;
    stair->m_nArrowEnd = 1;
    // The arrow is one open line: start, tip, then a point 162 back and 162 to one side, then one
    // 324 back and 162 to the other side.
    EXPECT_TRUE(
        SameStairPoints(ArrowPoints(*stair), {{455, 0}, {455, 2730}, {617, 2568}, {293, 2406}}, 1e-6));
    stair->m_nArrowEnd = 0;
    // With the end switched, the line runs the other way and the head is turned by half a circle
    // at y = 0.
    EXPECT_TRUE(SameStairPoints(ArrowPoints(*stair), {{455, 2730}, {455, 0}, {293, 162}, {617, 324}}, 1e-6));
    auto* arrow = LineCells(*stair->GetDisplayGroup()).back();
    EXPECT_EQ(arrow->Pen.lopnColor, 0x303030u);
    EXPECT_FALSE(arrow->Close);
}

TEST(StairDrawing, OmittingEveryStepDropsTheArrowButKeepsTheTexts)
{
    auto stair = MakeStraightStair();
    stair->m_nArrowShown = 1;
    stair->m_nStartText = 1;
    // Zero omits every step and takes the arrow along, even though it is switched on.
    stair->m_nOmittedStep = 0;
    CCellCompo* group = stair->BuildShape();
    EXPECT_TRUE(LineCells(*group).empty());
    EXPECT_EQ(TextCells(*group).size(), 1u);
}

TEST(StairDrawing, DirectionTextsSitBeyondTheEndsOfTheCentreLine)
{
    // The drawing context is shared, so the colour set here is put back at the end of the test.
    CDrawContext::Current().m_clrPlanBack = 0x112233;
    auto stair = MakeStraightStair();
    stair->m_dTextOffset = 100.0;
    stair->m_Font.TextHeight = 350.0;
    stair->m_Font.TextWidth = 200.0;
    stair->m_Font.BackColor = 0xFFFFFF;
    stair->m_nStartText = 1;
    stair->m_nEndText = 1;
    CCellCompo* group = stair->BuildShape();
    std::vector<CCellText*> texts = TextCells(*group);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->Text, "UP");
    // The text lies beyond the edge by the offset plus half its height: 100 + 350 / 2 = 275. Its
    // background comes from the drawing context and replaces the font's own white.
    EXPECT_TRUE(SameStairPoints({PlanOrigin(*group, *texts[0])}, {{455, -275}}, 1e-6));
    EXPECT_EQ(texts[0]->Font.BackColor, 0x112233u);
    EXPECT_EQ(texts[1]->Text, "DN");
    EXPECT_TRUE(SameStairPoints({PlanOrigin(*group, *texts[1])}, {{455, 2730 + 100 + 175}}, 1e-6));
    CDrawContext::Current().m_clrPlanBack = 0xFFFFFF;
}

TEST(StairDrawing, TextsAlongXAreOffsetByHalfTheirByteLength)
{
    auto stair = std::make_unique<CStairPolyEx>();
    SetStairOutline(*stair, {{0, 910}, {2730, 910}, {2730, 0}, {0, 0}});
    stair->m_dWidth = 910.0;
    ASSERT_TRUE(stair->RebuildParts());
    stair->m_dTextOffset = 100.0;
    stair->m_Font.TextWidth = 100.0;
    stair->m_strDownText = "下り"; // four bytes in CP932
    // The value 2 swaps the texts: the down text stands at the start and "UP" at the end, where 1
    // gave the opposite.
    stair->m_nStartText = 2;
    stair->m_nEndText = 2;
    CCellCompo* group = stair->BuildShape();
    std::vector<CCellText*> texts = TextCells(*group);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->Text, "下り");
    // Along x the distance is the offset plus half the text's length: four bytes of width 100 give
    // 200, and the two bytes of "UP" give 100.
    EXPECT_TRUE(SameStairPoints({PlanOrigin(*group, *texts[0])}, {{-100 - 200, 455}}, 1e-6));
    EXPECT_EQ(texts[1]->Text, "UP");
    EXPECT_TRUE(SameStairPoints({PlanOrigin(*group, *texts[1])}, {{2730 + 100 + 100, 455}}, 1e-6));
}

TEST(StairDrawing, ErasedPartsAreNeitherDrawnNorWalked)
{
    auto stair = std::make_unique<CStairPolyEx>();
    SetStairOutline(*stair, {{0, 0}, {0, 3640}, {910, 3640}, {910, 0}});
    stair->m_dWidth = 910.0;
    stair->m_nStartWinder = CStairPolyEx::kWinderOnA;
    stair->RebuildParts();
    // Erasing the winder part moves the start of the arrow to y = 910, where the flight begins.
    // The nine flight treads and the arrow remain.
    PartsOf(*stair)[0]->SetErasedRaw(true);
    stair->m_nArrowShown = 1;
    std::vector<CVector2F> arrow = ArrowPoints(*stair);
    ASSERT_GE(arrow.size(), 2u);
    EXPECT_TRUE(SameStairPoints({arrow[0]}, {{455, 910}}));
    EXPECT_EQ(LineCells(*stair->GetDisplayGroup()).size(), 9u + 1u);
    EXPECT_EQ(stair->CollectCentrePoints().size(), 2u);
}
