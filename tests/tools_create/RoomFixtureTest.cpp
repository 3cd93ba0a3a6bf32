/*
 * Checks the fixtures that come with a newly placed room: tatami, toilet, bathtub and basin. A
 * test picks a type, a palette button and usually a size, places the room with the room tool, then
 * looks fixtures up by part code and compares size, position and angle. The tatami sizes are also
 * checked against the part library, and the layout choice is called directly as a function of the
 * two sides. One test stops before the click and inspects the rubber band instead.
 */
#include "CActProcManager.h"
#include "CCellCompo.h"
#include "CFixtureEx.h"
#include "CHouseEditor.h"
#include "CLibrarySet.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "CRoomEx.h"
#include "CRoomFixturePlacer.h"
#include "CRoomProc.h"
#include "CSceneItem.h"
#include "ModelServices.h"
#include "ToolTestBed.h"

#include <algorithm>

namespace {

// Gives just the first point of the outline, which is where the fixture is placed. For tatami and
// tub that is their middle.
CVector2F OutlineOfFixture(CFixtureEx& fixture)
{
    return fixture.GetOutline()->Values().front();
}

class RoomFixtureTest : public ToolTestBed {
protected:
    // A room of fixed size placed with its lower-left corner at the origin.
    void PlaceFixed(const std::string& type, int category, int button, double width, double depth)
    {
        SelectRoomType(type);
        m_palette.Press(1, category, button, type, width, depth);
        Start(32774);
        Move(0, 0);
        Click(0, 0);
    }

    // Returns the first live match, or null when there is none; tests use the null to show that a
    // fixture was left out.
    CFixtureEx* FixtureOfCode(int code)
    {
        for (CFixtureEx* fixture : AliveFixtures())
            if (fixture->m_nPartCode == code)
                return fixture;
        return nullptr;
    }

    // Copies the bath type and changes nothing but the name. It must run before that name is
    // selected, and the list takes over the new entry.
    void AddUnitBathType()
    {
        auto unitBath = std::make_unique<CRoomData>(*m_app->GetRoomInfo().FindByName("浴室"));
        unitBath->Name = "ＵＢ";
        m_app->GetRoomInfo().Add(std::move(unitBath));
    }
};

TEST(TatamiLayoutTest, LongerAndShorterSideChooseTheLayout)
{
    struct Case {
        int longer, shorter, code;
    };
    // Both sides count: 3640 gives 40973, 40966 or 40968 with 1820, 2730 or 3640. The code 40960
    // answers for three unlike sizes, from 910 x 910 to 6400 x 3640.
    for (Case c : {Case{3640, 2730, 40966}, Case{2730, 2730, 40965}, Case{910, 910, 40960},
                   Case{6400, 3640, 40960}, Case{1820, 910, 40961}, Case{1820, 1820, 40972},
                   Case{3640, 3640, 40968}, Case{4550, 3640, 40969}, Case{5460, 3640, 40970},
                   Case{5460, 2730, 40960}, Case{3640, 1820, 40973}, Case{2730, 1820, 40963}}) {
        SCOPED_TRACE(testing::Message() << c.longer << " x " << c.shorter);
        EXPECT_EQ(CRoomFixturePlacer::TatamiLayoutCode(c.longer, c.shorter), c.code);
    }
}

TEST_F(RoomFixtureTest, JapaneseRoomGetsItsLayoutStretchedOverTheRoom)
{
    struct Case {
        double width, depth;
        int code;
    };
    for (Case c : {Case{3640, 2730, 40966}, Case{2730, 3640, 40966}, Case{2730, 2730, 40965}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.depth);
        PlaceFixed("和室", 1, 4, c.width, c.depth);
        CFixtureEx* tatami = FixtureOfCode(c.code);
        ASSERT_NE(tatami, nullptr);
        const CSceneItem* item = m_library.FindItem(c.code);
        ASSERT_NE(item, nullptr);
        // The tatami keep 50 clear of each wall, so a 2730 x 3640 room leaves 2630 x 3540.
        double insetWidth = c.width - 100, insetDepth = c.depth - 100;
        bool wide = item->GetWidth() > item->GetDepth();
        // Turned when the part and the room are long in different directions. A wide part in 2630
        // x 3540 gets angle 90, width 3540 and depth 2630, as its sizes run along its own axes. A
        // square room meets neither strict comparison and stays at 0.
        bool turned = (wide && insetDepth > insetWidth) || (!wide && insetDepth < insetWidth);
        EXPECT_EQ(tatami->m_dAngle, turned ? 90.0 : 0.0);
        EXPECT_DOUBLE_EQ(tatami->m_dWidth, turned ? insetDepth : insetWidth);
        EXPECT_DOUBLE_EQ(tatami->m_dDepth, turned ? insetWidth : insetDepth);
        EXPECT_DOUBLE_EQ(tatami->m_dHeight, item->GetHeight());
        EXPECT_EQ(OutlineOfFixture(*tatami), CVector2F(c.width / 2, c.depth / 2));
        EXPECT_EQ(tatami->GetName(), item->GetDisplayName());
        EXPECT_EQ(tatami->GetStory(), Story(1));
        // Room and tatami go in one undo, which also clears the origin for the next case.
        ASSERT_TRUE(m_plan.GetHistory().Undo());
        EXPECT_TRUE(AliveFixtures().empty());
    }
}

TEST_F(RoomFixtureTest, MissingTatamiPartSkipsTheTatamiButNotTheRoom)
{
    CLibrarySet empty;
    // Set before the room is placed. Just the address is kept, so the empty library has to outlive
    // the placing.
    m_services.library = &empty;
    PlaceFixed("和室", 1, 4, 3640, 2730);
    EXPECT_EQ(AliveRooms().size(), 1u);
    EXPECT_TRUE(AliveFixtures().empty());
}

TEST_F(RoomFixtureTest, NarrowToiletHangsBelowTheTopWall)
{
    PlaceFixed("トイレ", 5, 9, 910, 1820);
    ASSERT_EQ(AliveFixtures().size(), 1u);
    CFixtureEx& toilet = *AliveFixtures().front();
    EXPECT_EQ(toilet.m_nPartCode, 40705);
    EXPECT_DOUBLE_EQ(toilet.m_dWidth, 512.4);
    EXPECT_DOUBLE_EQ(toilet.m_dDepth, 732.0);
    // The y comes to 1254, measured down from the top wall at 1820.
    EXPECT_EQ(OutlineOfFixture(toilet), CVector2F(455, 1820 - 516 - 50));
    EXPECT_EQ(toilet.m_dAngle, 0.0);
}

TEST_F(RoomFixtureTest, BathtubLiesAgainstTheWallTheRotationNames)
{
    // Rotation 90: the tub against the bottom wall of a 1820 x 1820 bath.
    SelectRoomType("浴室");
    m_palette.Press(1, 5, 2, "浴室", 1820, 1820);
    Start(32774);
    // Turns the room before the click, which is why PlaceFixed cannot be used here.
    Key(32);
    Click(0, 0);
    CFixtureEx* tub = FixtureOfCode(38928);
    ASSERT_NE(tub, nullptr);
    // Scales the tub to the inside of the room: 1720 / 1820, about 0.945. The depth becomes 774
    // and the middle lies at y = 387 + 50 = 437.
    double k = (1820.0 - 100) / (2 * 910);
    EXPECT_DOUBLE_EQ(tub->m_dWidth, (2 * 910 - 100) * k);
    EXPECT_DOUBLE_EQ(tub->m_dDepth, 819 * k);
    EXPECT_EQ(OutlineOfFixture(*tub), CVector2F(910.0, 819 * k / 2 + 50));
    // The tub's own angle differs from the room's rotation of 90.
    EXPECT_EQ(tub->m_dAngle, 180.0);
}

TEST_F(RoomFixtureTest, UnitBathOfButtonFourHasTubAndBasinButNoToilet)
{
    AddUnitBathType();
    PlaceFixed("ＵＢ", 6, 4, 1820, 1820);
    EXPECT_NE(FixtureOfCode(38928), nullptr);
    EXPECT_NE(FixtureOfCode(38949), nullptr);
    EXPECT_EQ(FixtureOfCode(40708), nullptr);
    EXPECT_EQ(AliveFixtures().size(), 2u);
}

TEST_F(RoomFixtureTest, RubberBandShowsTheMarksWithoutTurningTheTool)
{
    struct Case {
        std::string type;
        int category, button;
        int bandCells; // the outline and one symbol per mark
    };
    AddUnitBathType();
    for (const Case& c :
         {Case{"トイレ", 5, 9, 2}, Case{"ＵＢ", 6, 4, 3}, Case{"ＵＢ", 6, 8, 4}, Case{"洋室", 0, 4, 1}}) {
        SCOPED_TRACE(c.type + " " + std::to_string(c.button));
        SelectRoomType(c.type);
        m_palette.Press(1, c.category, c.button, c.type, 1820, 1820);
        Start(32774);
        Move(0, 0);
        auto& tool = dynamic_cast<CRoomProc&>(*m_manager->GetCurrentProc());
        EXPECT_EQ(tool.GetFeedback()->GetChildCount(), c.bandCells);
        // Working out the marks must not leave the tool turned, or the room would be placed turned
        // too.
        EXPECT_EQ(tool.GetRotation(), 0);
        // The marks lie inside the room that hangs from the cursor.
        CVector2F low(1e9, 1e9), high(-1e9, -1e9);
        // The box starts inside out, so the first point met sets both corners. The limits below
        // allow 1 mm around the 1820 room.
        tool.GetFeedback()->ExtendExtents(low, high, m_view.transform, CVector2F(0, 0), 0);
        EXPECT_GE(low.x, -1.0);
        EXPECT_GE(low.y, -1.0);
        EXPECT_LE(high.x, 1821.0);
        EXPECT_LE(high.y, 1821.0);
        // Escape ends the case before any click, so no room is placed.
        Key(27);
        EXPECT_EQ(m_view.overlays % 2, 0);
    }
}

TEST_F(RoomFixtureTest, RectangleWetRoomsAndTheSiteGetNoMarks)
{
    SelectRoomType("トイレ");
    // Same type, button numbers and size as the narrow toilet above; the 2 for a rectangle drawn
    // by two corners is what leaves the fixture out.
    m_palette.Press(2, 5, 9, "トイレ");
    Start(32774);
    Click(0, 0);
    Click(910, 1820);
    EXPECT_EQ(AliveRooms().size(), 1u);
    EXPECT_TRUE(AliveFixtures().empty());
}

} // namespace
