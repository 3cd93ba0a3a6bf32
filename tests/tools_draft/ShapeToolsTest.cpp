/*
 * Drives the rectangle, circle and arc tools, plain and with widths, and compares the outlines,
 * radii and angles they leave in the house. With widths the outer figure is the one in the house,
 * and the inner one is its child when it can be made at all. Tests that loop over cases undo the
 * figure at the end of a case, because the next case expects to find a single one.
 */
#include "CDrawArc.h"
#include "CDrawLine.h"
#include "CHouseEditor.h"
#include "DraftTestBed.h"
#include "ToolMessages.h"

namespace {

class ShapeToolsTest : public DraftTestBed {
protected:
    CDrawArc* OnlyArc()
    {
        const std::vector<CDrawnFigure*> arcs = Figures(kTypeArc);
        // Null stands for no arc as well as for several, so asserting a result also checks the
        // count.
        return arcs.size() == 1 ? dynamic_cast<CDrawArc*>(arcs.front()) : nullptr;
    }
    static double Radius(CArchiBase* arc)
    {
        // An arc's outline holds its centre and then the centre moved by the radius along both
        // axes. Centre (0,0) with radius 500 gives (0,0) and (500,500), so the difference in x is
        // the radius.
        const std::vector<CVector2F> points = arc->GetOutline()->Values();
        return points[1].x - points[0].x;
    }
};

std::vector<CVector2F> Box(double x0, double y0, double x1, double y1)
{
    // Five points: from the lower left corner up, across, down and back to the start, which is
    // clockwise with y pointing up.
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
}

} // namespace

TEST_F(ShapeToolsTest, ARectangleRunsClockwiseFromItsLowerLeftCornerWhateverTheOrderOfInput)
{
    Start(33148);
    Click(1000, 500);
    Click(0, 0);
    ASSERT_EQ(Figures(kTypeLine).size(), 1u);
    CDrawnFigure* rect = Figures(kTypeLine).front();
    EXPECT_EQ(Outline(rect), Box(0, 0, 1000, 500));
    EXPECT_EQ(rect->GetName(), "四角形");
    EXPECT_TRUE(ChildrenOf(rect, kTypeMark).empty()) << "rectangles carry no marks";
    EXPECT_EQ(UndoCaption(), "作画－四角形");
}

TEST_F(ShapeToolsTest, AWidthRectangleGrowsByTheRightWidthAndShrinksByTheLeft)
{
    // Both widths are 50, so the outer box reaches 50 past the input and the inner one starts 50
    // inside it. At width 80 the inner box would run from x = 50 to x = 30, so none is made. At
    // width 100 it runs from 50 to 50 and is still made, with no width.
    struct Case {
        double width;
        std::vector<CVector2F> outer;
        std::vector<std::vector<CVector2F>> inner;
    } cases[] = {
        {1000, Box(-50, -50, 1050, 550), {Box(50, 50, 950, 450)}},
        {80, Box(-50, -50, 130, 550), {}},
        {100, Box(-50, -50, 150, 550), {Box(50, 50, 50, 450)}},
    };
    SetWidths(50, 50);
    for (const Case& c : cases) {
        Start(33171);
        Click(0, 0);
        Click(c.width, 500);
        ASSERT_EQ(Figures(kTypeLine).size(), 1u) << c.width;
        CDrawnFigure* outer = Figures(kTypeLine).front();
        EXPECT_EQ(Outline(outer), c.outer) << c.width;
        std::vector<std::vector<CVector2F>> inner;
        for (CArchiBase* child : ChildrenOf(outer, kTypeLine))
            inner.push_back(Outline(child));
        EXPECT_EQ(inner, c.inner) << c.width;
        EXPECT_EQ(UndoCaption(), "作画－幅付き四角形");
        ASSERT_TRUE(m_plan.GetHistory().Undo());
    }
}

TEST_F(ShapeToolsTest, ACircleFromItsCentreAndAPointOnIt)
{
    Start(33149);
    Click(0, 0);
    // The distance from the centre is the radius: 300 and 400 along the axes give 500.
    Click(300, 400);
    CDrawArc* circle = OnlyArc();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(Outline(circle), (std::vector<CVector2F>{{0, 0}, {500, 500}}));
    EXPECT_DOUBLE_EQ(circle->startAngle, 0.0);
    EXPECT_DOUBLE_EQ(circle->endAngle, 360.0);
    EXPECT_EQ(circle->GetName(), "円");
    EXPECT_EQ(UndoCaption(), "作画－円");
}

TEST_F(ShapeToolsTest, AWidthCircleIsAnOuterParentAndAnInnerChildWhenTheInnerFits)
{
    SetWidths(50, 50);
    Start(33172);
    Click(0, 0);
    Click(500, 0);
    CDrawArc* outer = OnlyArc();
    ASSERT_NE(outer, nullptr);
    EXPECT_DOUBLE_EQ(Radius(outer), 550.0);
    ASSERT_EQ(ChildrenOf(outer, kTypeArc).size(), 1u);
    EXPECT_DOUBLE_EQ(Radius(ChildrenOf(outer, kTypeArc).front()), 450.0);
    EXPECT_EQ(UndoCaption(), "作画－幅付き円");

    Start(33172);
    // The first circle stays in the house, so two are expected and the newer one is read from the
    // back of the list. Its radius of 40 gives an outer one of 90.
    Click(5000, 0);
    Click(5040, 0);
    ASSERT_EQ(Figures(kTypeArc).size(), 2u);
    CArchiBase* small = Figures(kTypeArc).back();
    EXPECT_DOUBLE_EQ(Radius(small), 90.0);
    EXPECT_TRUE(ChildrenOf(small, kTypeArc).empty()) << "a radius of 40 less 50 makes no inner circle";
}

TEST_F(ShapeToolsTest, ACircleTooSmallToDrawMakesNoElementAndNoUndoStep)
{
    Start(33149);
    Click(0, 0);
    Click(0.5, 0);
    EXPECT_TRUE(Figures(kTypeArc).empty());
    EXPECT_EQ(UndoSteps(), 0) << "nothing made, nothing to undo";
    EXPECT_TRUE(SelectFollows());
}

TEST_F(ShapeToolsTest, AnArcFromItsCentreRadiusAndTwoDirections)
{
    // The second click has fixed the radius at 1000, so the last two give only directions: (0,500)
    // means 90 degrees although it lies inside the circle. Angles are kept in the order of input,
    // so 180 to 90 is not swapped, and equal directions stay 90 and 90.
    struct Case {
        CVector2F start, end;
        double startAngle, endAngle;
    } cases[] = {
        {{0, 500}, {-500, 0}, 90, 180},
        {{-500, 0}, {0, 500}, 180, 90},
        {{0, 500}, {0, 800}, 90, 90},
    };
    for (const Case& c : cases) {
        Start(33150);
        EXPECT_EQ(m_document.Pane(1), "始点を指定してください。");
        Click(0, 0);
        Click(1000, 0);
        EXPECT_EQ(m_document.Pane(1), "円弧の始点を指定してください。");
        Click(c.start.x, c.start.y);
        EXPECT_EQ(m_document.Pane(1), "円弧の終点を指定してください。");
        Click(c.end.x, c.end.y);
        CDrawArc* arc = OnlyArc();
        ASSERT_NE(arc, nullptr);
        EXPECT_DOUBLE_EQ(Radius(arc), 1000.0);
        EXPECT_DOUBLE_EQ(arc->startAngle, c.startAngle);
        EXPECT_DOUBLE_EQ(arc->endAngle, c.endAngle);
        EXPECT_EQ(arc->GetName(), "円弧");
        EXPECT_EQ(UndoCaption(), "作画－円弧");
        ASSERT_TRUE(m_plan.GetHistory().Undo());
    }
}

TEST_F(ShapeToolsTest, AThreePointArcPassesThroughItsThirdPoint)
{
    struct Case {
        CVector2F through;
        // The clicked ends lie at 0 and 180 degrees, and an arc runs anticlockwise from its start
        // angle to its end angle. To pass through (0,-1000), at 270 degrees, it must start at 180
        // and end at 0; through (0,1000), at 90 degrees, it keeps the order of the clicks.
        double startAngle, endAngle;
    } cases[] = {{{0, -1000}, 180, 0}, {{0, 1000}, 0, 180}};
    for (const Case& c : cases) {
        Start(33175);
        Click(1000, 0);
        Click(-1000, 0);
        EXPECT_EQ(m_document.Pane(1), "通過点を指定してください。");
        Click(c.through.x, c.through.y);
        CDrawArc* arc = OnlyArc();
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(Outline(arc), (std::vector<CVector2F>{{0, 0}, {1000, 1000}}));
        EXPECT_NEAR(arc->startAngle, c.startAngle, 1e-9);
        EXPECT_NEAR(arc->endAngle, c.endAngle, 1e-9);
        ASSERT_TRUE(m_plan.GetHistory().Undo());
    }
}

TEST_F(ShapeToolsTest, AThreePointArcRefusesAThirdPointInLineWithTheFirstTwo)
{
    SetWidths(50, 50);
    Start(33174);
    Click(1000, 0);
    Click(-1000, 0);
    // The refused point leaves the first two in place, so one more click off their line completes
    // the arc. The circle through the three points has radius 1000, which gives 1050 outside and
    // 950 inside.
    Click(0, 0);
    EXPECT_TRUE(Figures(kTypeArc).empty()) << "no circle passes through three points in a line";
    EXPECT_EQ(Step(), 3);
    Click(0, 1000);
    CDrawArc* outer = OnlyArc();
    ASSERT_NE(outer, nullptr);
    EXPECT_NEAR(Radius(outer), 1050.0, 1e-9);
    ASSERT_EQ(ChildrenOf(outer, kTypeArc).size(), 1u);
    auto* inner = dynamic_cast<CDrawArc*>(ChildrenOf(outer, kTypeArc).front());
    EXPECT_NEAR(Radius(inner), 950.0, 1e-9);
    EXPECT_NEAR(inner->startAngle, outer->startAngle, 1e-9);
    EXPECT_EQ(UndoCaption(), "作画－幅付き円弧");
}

TEST_F(ShapeToolsTest, StepBackInAnArcGoesBackOneInputAtATime)
{
    Start(33150);
    Click(0, 0);
    Click(1000, 0);
    Move(0, 500);
    // Two inputs are in, so the tool is in step 3. Two step backs lead to step 1, and a third,
    // with nothing left to take back, ends the tool.
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_EQ(Step(), 2);
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(m_view.overlays % 2, 0);
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_TRUE(SelectFollows());
}
