/*
 * Checks how walls relate to the rooms beside them, and that a plan of both survives storing and
 * loading. Floor builds a one-story house whose rooms and walls get their outline and story before
 * the house takes them over. The first test reads a wall's two rooms and the kind derived from
 * them; the second stores a house, loads it into another and compares the two element by element
 * and then as bytes.
 */
#include "ArchiveEncoding.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CWallEx.h"
#include "ElementTestSupport.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A story "1F" of rooms and the walls around them.
struct Floor {
    // The house must stay declared before the story, because members are initialized in this order
    // and the story is made by the house.
    TestHouse house;
    CStoryData* story = house.AddStory("1F", 1);

    CRoomEx* AddRoom(const char* type, double x0, double y0, double x1, double y1)
    {
        auto room = std::make_unique<CRoomEx>();
        room->GetRoomData().Name = type;
        SetRectangle(*room, x0, y0, x1, y1);
        room->SetStory(story);
        return house.Add(std::move(room));
    }
    CWallEx* AddWall(CVector2F start, CVector2F end)
    {
        auto wall = std::make_unique<CWallEx>();
        SetOutline(*wall, {start, end});
        wall->SetStory(story);
        return house.Add(std::move(wall));
    }
};

} // namespace

TEST(WallsAndRooms, WallFindsTheRoomsOnItsSidesAndTakesTheirKind)
{
    Floor floor;
    CRoomEx* frame = floor.AddRoom("ＲＣ躯体", 0, 0, 3640, 3640);
    CRoomEx* veranda = floor.AddRoom("ベランダ", 0, -910, 3640, 0);
    // For a wall running towards larger x, GetRoom1 is the room on the side of larger y: here the
    // one from y = 0 to 3640, with the veranda below as GetRoom2.
    CWallEx* between = floor.AddWall({0, 0}, {3640, 0});
    CWallEx* outer = floor.AddWall({0, -910}, {3640, -910});
    EXPECT_EQ(between->GetRoom1(), frame);
    EXPECT_EQ(between->GetRoom2(), veranda);
    EXPECT_EQ(outer->GetRoom1(), veranda);
    EXPECT_EQ(outer->GetRoom2(), nullptr);

    between->UpdateKindFromRooms();
    outer->UpdateKindFromRooms();
    EXPECT_EQ(between->GetWallKind(), CWallEx::kOrdinary); // the veranda side decides last
    EXPECT_EQ(outer->GetWallKind(), CWallEx::kWaist);

    // The same line drawn the other way swaps the two sides, so the other room now decides last
    // and the kind changes with it.
    CWallEx* reversed = floor.AddWall({3640, 0}, {0, 0});
    reversed->UpdateKindFromRooms();
    EXPECT_EQ(reversed->GetWallKind(), CWallEx::kConcrete);
}

TEST(WallsAndRooms, PlanOfSeveralRoomsAndWallsLoadsBackEqual)
{
    Floor floor;
    floor.AddRoom("和室", 0, 0, 3640, 2730);
    floor.AddRoom("洋室", 3640, 0, 7280, 3640);
    const CVector2F corners[] = {{0, 0}, {7280, 0}, {7280, 3640}, {0, 3640}};
    // The modulo closes the ring: i = 3 joins (0, 3640) back to (0, 0).
    for (int i = 0; i < 4; ++i)
        floor.AddWall(corners[i], corners[(i + 1) % 4]);
    CWallEx* inner = floor.AddWall({3640, 0}, {3640, 3640});
    inner->SetThicknesses(60, 40);
    inner->SetExterior(true);
    for (auto& child : *floor.house.GetChildList())
        if (auto* wall = dynamic_cast<CWallEx*>(child.get()))
            wall->UpdateKindFromRooms();

    // The class tags are state shared by storing and loading, so they are cleared before each of
    // them; tags left from one pass would otherwise carry over into the next.
    ClearClassTagSet();
    const std::string bytes = StoreRecord(floor.house);
    TestHouse loaded;
    loaded.AddStory("1F", 1);
    ClearClassTagSet();
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    // Two rooms, four outer walls and the inner one make 7. The loop below walks both child lists
    // in step, so the counts have to agree first.
    ASSERT_EQ(loaded.CountAliveChildren(), 7);
    auto position = loaded.GetHeadChildPosition();
    auto original = floor.house.GetHeadChildPosition();
    while (position) {
        CArchiBase* element = loaded.GetNextChild(position);
        CArchiBase* before = floor.house.GetNextChild(original);
        EXPECT_EQ(element->GetType(), before->GetType());
        EXPECT_EQ(element->GetID(), before->GetID());
        EXPECT_EQ(OutlineOf(*element), OutlineOf(*before));
        EXPECT_EQ(element->GetStory(), loaded.stories.FindByName("1F"));
    }
    // The loop does not look at thicknesses, the exterior flag or the wall kind; storing the
    // loaded house again compares whatever else the record holds.
    ClearClassTagSet();
    EXPECT_EQ(StoreRecord(loaded), bytes);
}
