/*
 * Checks the selection frame: it starts hidden, appears through ShowSelection, and on Draw turns
 * its model box into a device rectangle that is kept in the rectangle tracker and drawn as a
 * border with handles. The stored rectangle therefore exists only after a draw, and a clone takes
 * it over.
 */
#include "CCellTracker.h"

#include "CRecordingDC.h"
#include "CellTestSupport.h"

#include <gtest/gtest.h>

using CCellTrackerTest = CellTest;

TEST_F(CCellTrackerTest, IsHiddenUntilItsElementIsSelected)
{
    CCellTracker tracker;
    EXPECT_EQ(tracker.Visible, 0);
    EXPECT_EQ(tracker.GetTracker().m_nStyle, CRectTracker::solidLine | CRectTracker::resizeInside);
    tracker.ShowSelection(true);
    EXPECT_EQ(tracker.Visible, 1);
    // ShowSelection switches only Visible; this query still answers false afterwards.
    EXPECT_FALSE(tracker.IsSelectionShown());
    tracker.ShowSelection(false);
    EXPECT_EQ(tracker.Visible, 0);
}

TEST_F(CCellTrackerTest, DrawsABorderWithHandlesInsideItsNormalisedBox)
{
    CCellTracker tracker;
    tracker.SetOrigin({100, 100});
    // The origin is a corner here, not the centre, and the negative width reaches left to x = 50.
    // Left and right have to be swapped to get an ordered rectangle.
    tracker.SetSize({-50, 20}, 0);
    tracker.SetRotation(30); // neither the box nor the origin turns
    CRecordingDC dc;
    tracker.Draw(dc, PixelView(1000), {0, 0}, 0);
    // Model (100, 100) and (50, 120) on the device: (100, 900) and (50, 880).
    const CRect box{50, 880, 100, 900};
    EXPECT_EQ(tracker.GetTracker().m_rect, box);

    auto borders = dc.CallsNamed("Rectangle");
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_EQ(borders[0].args, (std::vector<long long>{50, 880, 100, 900}));
    EXPECT_EQ(borders[0].state.pen.lopnStyle, PS_SOLID);
    EXPECT_EQ(borders[0].state.brush.lbStyle, BS_HOLLOW);

    auto handles = dc.CallsNamed("FillSolidRect");
    EXPECT_GE(handles.size(), 4u);
    for (const CRecordedCall& handle : handles) {
        EXPECT_GE(handle.args[0], box.left);
        EXPECT_GE(handle.args[1], box.top);
        EXPECT_LE(handle.args[2], box.right);
        EXPECT_LE(handle.args[3], box.bottom);
    }
    // The device is left as it was found.
    EXPECT_EQ(dc.GetBrush(), CRecordingDC().GetBrush());
}

TEST_F(CCellTrackerTest, ACloneKeepsTheRectangleAndStyle)
{
    CCellTracker tracker;
    tracker.SetSize({10, 10}, 0);
    CRecordingDC dc;
    // Drawn before cloning so that there is a computed rectangle to carry over.
    tracker.Draw(dc, PixelView(100), {0, 0}, 0);
    std::unique_ptr<CCell> clone = tracker.Clone();
    auto* copy = dynamic_cast<CCellTracker*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTracker().m_rect, tracker.GetTracker().m_rect);
    EXPECT_EQ(copy->GetTracker().m_nStyle, tracker.GetTracker().m_nStyle);
    EXPECT_EQ(copy->Visible, 0);
}
