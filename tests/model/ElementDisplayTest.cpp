/*
 * Checks how an element uses its display group for drawing, for showing selection handles and for
 * its extents. Each test builds a fresh ShapedElement, acts on the element and reads the outcome
 * from the recorded calls, the handles' state or the widened bounds.
 */
#include "CCellCompo.h"
#include "CCellPolySelect.h"
#include "CCellPrim.h"
#include "CRecordingDC.h"
#include "CViewTransform.h"
#include "ElementTestSupport.h"

#include <gtest/gtest.h>

namespace {

// An element whose display group holds one line and hidden selection handles.
struct ShapedElement {
    // The group takes ownership of both cells. handles points at a cell inside it, so it must not
    // be used after element is gone.
    ShapedElement()
    {
        auto line = std::make_unique<CCellPrim>();
        line->SetSizeXY(100, 100, 0);
        element.GetDisplayGroup()->AddChild(std::move(line));
        handles = static_cast<CCellPolySelect*>(
            element.GetDisplayGroup()->AddChild(std::make_unique<CCellPolySelect>()));
    }

    TestElement element;
    CCellPolySelect* handles;
};

} // namespace

TEST(ElementDisplay, ErasedElementsDrawNothing)
{
    ShapedElement shaped;
    CRecordingDC dc;
    CViewTransform view;
    EXPECT_EQ(shaped.element.Draw(&dc, &view, CVector2F(0, 0)), 1);
    // Reference count for the redraw once the erased state is lifted.
    const size_t drawn = dc.Calls().size();
    EXPECT_GT(drawn, 0u);

    shaped.element.SetErased(true);
    dc.Clear();
    shaped.element.Draw(&dc, &view, CVector2F(0, 0));
    EXPECT_TRUE(dc.Calls().empty());

    shaped.element.SetErased(false);
    dc.Clear();
    shaped.element.DrawWithMode(&dc, &view, CVector2F(0, 0), 0);
    EXPECT_EQ(dc.Calls().size(), drawn);
    EXPECT_EQ(shaped.element.Draw(nullptr, &view, CVector2F(0, 0)), 0);
}

TEST(ElementDisplay, HighlightShowsTheSelectionHandles)
{
    ShapedElement shaped;
    EXPECT_FALSE(shaped.handles->IsSelectionShown());
    shaped.element.SetHighlight(1);
    EXPECT_TRUE(shaped.handles->IsSelectionShown());
    shaped.element.SetHighlight(0);
    EXPECT_FALSE(shaped.handles->IsSelectionShown());
}

TEST(ElementDisplay, ShapeExtentsWidenByTheCells)
{
    ShapedElement shaped;
    CViewTransform view;
    // Inverted start values let the cells set both bounds. The line is 100 wide and centred on the
    // offset 1000, hence 1000 - 50 and 1000 + 50.
    CVector2F minimum(1e9, 1e9), maximum(-1e9, -1e9);
    shaped.element.GetShapeExtents(minimum, maximum, &view, CVector2F(1000, 0), 0);
    EXPECT_NEAR(minimum.x, 950, 1e-9);
    EXPECT_NEAR(maximum.x, 1050, 1e-9);
}
