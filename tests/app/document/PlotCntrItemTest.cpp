/*
 * Checks the rectangle of a plot container item: the item is drawn and reported at the same
 * default place, and each of the two ways of moving it is then read back through
 * OnGetItemPosition.
 */
#include "CPlotCntrItem.h"
#include "CRecordingDC.h"

#include <gtest/gtest.h>

TEST(PlotCntrItem, ItemStandsAtItsDefaultPlaceUntilMovedAndIsDrawnThere)
{
    CPlotCntrItem item;
    CRecordingDC dc;
    item.DrawAtPosition(dc);
    ASSERT_EQ(dc.Count("Rectangle"), 1u);
    EXPECT_EQ(dc.CallsNamed("Rectangle")[0].args, (std::vector<long long>{10, 10, 310, 310}));
    EXPECT_EQ(item.OnGetItemPosition(), (CRect{10, 10, 310, 310}));
    EXPECT_FALSE(item.CanActivate());

    EXPECT_TRUE(item.OnChangeItemPosition(CRect{20, 30, 120, 80}));
    EXPECT_EQ(item.OnGetItemPosition(), (CRect{20, 30, 120, 80}));
    item.SetItemRect(CRect{0, 0, 5, 5});
    EXPECT_EQ(item.OnGetItemPosition(), (CRect{0, 0, 5, 5}));
}
