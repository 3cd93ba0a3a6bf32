#include "CWallPicker.h"
#include "GeometryFunctions.h"
#include "ToolTestBed.h"

#include <utility>

namespace {

// A straight run of two walls, (0, 0)-(1820, 0) and (1820, 0)-(3640, 0),
// with a third wall going up from their joint.
class WallPickerTest : public ToolTestBed {
protected:
    void SetUp() override
    {
        ToolTestBed::SetUp();
        DrawWall({0, 0}, {3640, 0});
        DrawWall({1820, 0}, {1820, 1820});
        ASSERT_EQ(AliveWalls().size(), 3u);
    }

    // The segment the picker holds the input to for the reference point.
    std::pair<CVector2F, CVector2F> Segment(const CVector2F& reference)
    {
        CVector2F a, b;
        EXPECT_TRUE(m_picker.ChooseSegment(reference, a, b));
        return {a, b};
    }

    static bool SameSegment(std::pair<CVector2F, CVector2F> segment, CVector2F a, CVector2F b)
    {
        return (segment.first == a && segment.second == b) || (segment.first == b && segment.second == a);
    }

    CWallPicker m_picker;
};

} // namespace

TEST_F(WallPickerTest, AClickAlongAWallHoldsTheWholeRunOrTheWallItself)
{
    ASSERT_TRUE(m_picker.PickAlignedRun(&m_view, {900, 30}));
    EXPECT_EQ(m_picker.CountSegments(), 1);
    EXPECT_TRUE(SameSegment(Segment({500, 500}), {0, 0}, {3640, 0}));

    ASSERT_TRUE(m_picker.PickOwnEnds(&m_view, {900, 30}));
    EXPECT_EQ(m_picker.CountSegments(), 1);
    EXPECT_TRUE(SameSegment(Segment({500, 500}), {0, 0}, {1820, 0}));
}

TEST_F(WallPickerTest, TheNearestWallIsPicked)
{
    ASSERT_TRUE(m_picker.PickAlignedRun(&m_view, {1790, 60}));
    EXPECT_TRUE(SameSegment(Segment({1790, 60}), {1820, 0}, {1820, 1820}));
}

TEST_F(WallPickerTest, AClickAwayFromEveryWallPicksNothing)
{
    EXPECT_FALSE(m_picker.PickAlignedRun(&m_view, {900.0, 100.5}));
    CVector2F a(7, 7), b(8, 8);
    EXPECT_FALSE(m_picker.ChooseSegment({0, 0}, a, b));
    EXPECT_EQ(a, CVector2F(7, 7));
    ShowStory(2);
    EXPECT_FALSE(m_picker.PickAlignedRun(&m_view, {900, 0})) << "walls of other stories do not count";
}

TEST_F(WallPickerTest, AtAJointTheSegmentFollowsTheCursor)
{
    const CVector2F joint(1820, 0);
    ASSERT_TRUE(m_picker.PickAlignedRun(&m_view, joint));
    EXPECT_EQ(m_picker.CountSegments(), 3);
    struct Case {
        CVector2F cursor;
        CVector2F farEnd;
    } cases[] = {
        {{2500, 10}, {3640, 0}},
        {{500, -5}, {0, 0}},
        {{1830, 900}, {1820, 1820}},
        // On the joint itself the cursor counts as pointing straight up.
        {joint, {1820, 1820}},
    };
    for (const Case& c : cases) {
        std::pair<CVector2F, CVector2F> segment = Segment(c.cursor);
        EXPECT_EQ(segment.first, joint);
        EXPECT_EQ(segment.second, c.farEnd) << c.cursor.x << ", " << c.cursor.y;
    }
    // The shared direction function keeps its own rule for a point on itself: +x.
    EXPECT_EQ(GetDirectionAngle(joint, joint), 0.0);
}
