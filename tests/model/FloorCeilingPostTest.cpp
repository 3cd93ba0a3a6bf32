/*
 * Checks how floors, ceilings and posts take values, store and load records, copy, transform and
 * relate to other outlines. MakeTypedRoom supplies the room whose type data floors and ceilings
 * read, while MakePost and Polyline supply the shapes for the post tests. Record tests compare
 * stored bytes with hand-built fields, then cut and splice them at fixed offsets, so a change of
 * field order or width has to be carried into those offsets too.
 */
#include "ArchiveEncoding.h"
#include "CCeiling.h"
#include "CCellCompo.h"
#include "CFloor.h"
#include "CPostEx.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CViewTransform.h"
#include "ElementTestSupport.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

std::unique_ptr<CRoomEx> MakeTypedRoom()
{
    auto room = std::make_unique<CRoomEx>();
    SetRectangle(*room, 0, 0, 3640, 2730);
    CRoomData& type = room->GetRoomData();
    type.Name = "洋室";
    type.SetFloorLevel(450);
    type.SetHeight(2400);
    // The four codes differ, so a swapped slot or a floor reading the ceiling's codes shows up.
    // Slot 0 of the floor codes is 3 * 65536 + 7 = 196615 and slot 0 of the ceiling codes is 4 *
    // 65536 + 1 = 262145.
    type.SetCode7(0, (3 << 16) + 7);
    type.SetCode7(1, (3 << 16) + 8);
    type.SetCode8(0, (4 << 16) + 1);
    type.SetCode8(1, (4 << 16) + 2);
    return room;
}

std::unique_ptr<CPostEx> MakePost(double x, double y)
{
    auto post = std::make_unique<CPostEx>();
    // A post stands at the single point of its outline; a CPostEx without this step has no
    // position, which the relation tests use as their empty case.
    post->AddPoint(std::make_unique<CVector2F>(x, y));
    return post;
}

// A closed polyline through the points.
std::unique_ptr<CPolylist2F> Polyline(std::initializer_list<CVector2F> points)
{
    auto list = std::make_unique<CPolylist2F>();
    for (const CVector2F& p : points)
        list->AddTail(std::make_unique<CVector2F>(p));
    list->RecomputeCorners();
    return list;
}

} // namespace

// --- floors and ceilings -----------------------------------------------------------

TEST(RoomChildren, TakeTheRoomTypesMaterialsLevelAndHeight)
{
    auto room = MakeTypedRoom();
    CFloor floor;
    CCeiling ceiling;
    // The result has two meanings: the floor level, here 450, when the room has a type, and
    // otherwise the type code of the element passed in.
    EXPECT_EQ(floor.TakeFromRoom(room.get()), 450);
    EXPECT_EQ(floor.GetFloorValue(), 450.0);
    EXPECT_EQ(floor.GetMaterial(0), (3 << 16) + 7);
    EXPECT_EQ(floor.GetMaterial(1), (3 << 16) + 8);
    ceiling.TakeFromRoom(room.get());
    EXPECT_EQ(ceiling.GetCeilingHeight(), 2400.0);
    EXPECT_EQ(ceiling.GetMaterial(0), (4 << 16) + 1);
    EXPECT_EQ(ceiling.GetMaterial(1), (4 << 16) + 2);

    // Anything but a room with a type answers its type and changes nothing.
    CFloor untouched;
    CCeiling untouchedCeiling;
    TestElement wall(kTypeWall);
    TestRoom roomWithoutType;
    EXPECT_EQ(untouched.TakeFromRoom(&wall), kTypeWall);
    EXPECT_EQ(untouched.TakeFromRoom(&roomWithoutType), kTypeRoom);
    EXPECT_EQ(untouchedCeiling.TakeFromRoom(&wall), kTypeWall);
    // 100 and 0 are the values a new floor and a new ceiling start with, so these checks show that
    // the refused calls wrote nothing.
    EXPECT_EQ(untouched.GetFloorValue(), 100.0);
    EXPECT_EQ(untouched.GetMaterial(0), 0);
    EXPECT_EQ(untouchedCeiling.GetCeilingHeight(), 0.0);
}

TEST(RoomChildren, RoomWithFloorAndCeilingSavesAndLoadsBackEqual)
{
    auto room = MakeTypedRoom();
    room->AddChild(std::make_unique<CFloor>());
    room->AddChild(std::make_unique<CCeiling>());
    // Runs after both children are attached, because it is what hands them the room's level,
    // height, materials and outline. The comparisons on the loaded room below depend on it.
    room->PropagateToChildren();

    // The class tag set is cleared before storing and again before the size is computed, so that
    // both start from the same state and can agree on the byte count.
    ClearClassTagSet();
    const std::string bytes = StoreRecord(*room);
    ClearClassTagSet();
    EXPECT_EQ(static_cast<int>(bytes.size()), room->GetArchiveSize());

    CRoomEx loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    // An assertion that stops the test, because the two GetNext calls below need two entries to
    // walk over. Each call advances the position, so the order of the children is checked as well:
    // floor first, then ceiling.
    ASSERT_EQ(loaded.CountAliveChildren(), 2);
    auto position = loaded.GetChildList()->GetHeadPosition();
    auto* floor = dynamic_cast<CFloor*>(loaded.GetChildList()->GetNext(position));
    auto* ceiling = dynamic_cast<CCeiling*>(loaded.GetChildList()->GetNext(position));
    ASSERT_TRUE(floor && ceiling);
    EXPECT_EQ(floor->GetFloorValue(), 450.0);
    EXPECT_EQ(floor->GetMaterial(1), (3 << 16) + 8);
    EXPECT_EQ(ceiling->GetCeilingHeight(), 2400.0);
    EXPECT_EQ(OutlineOf(*floor), OutlineOf(*room));
    EXPECT_EQ(floor->GetParent(), &loaded);
    EXPECT_EQ(StoreRecord(loaded), bytes);
}

TEST(RoomChildren, RecordsLayoutIsTheSameInEveryFormat)
{
    CFloor floor;
    SetRectangle(floor, 0, 0, 910, 910);
    // The temporary room lives until the end of this statement, so the pointer is valid for the
    // call, and the floor has to hold its own values afterwards.
    floor.TakeFromRoom(MakeTypedRoom().get());
    const std::string bytes = StoreRecord(floor);
    // A text field takes 4 bytes plus its characters. The tag is thus 10 bytes, the double ends at
    // 18, the closing string at 25 and the second tag at 35.
    EXPECT_EQ(bytes.substr(0, 35), Text("CFloor") + Double(450.0) + Text("END") + Text("CFloor"));
    EXPECT_EQ(static_cast<int>(bytes.size()), floor.GetArchiveSize());

    CCeiling ceiling;
    ceiling.SetCeilingHeight(2100.0);
    const std::string ceilingBytes = StoreRecord(ceiling);
    EXPECT_EQ(static_cast<int>(ceilingBytes.size()), ceiling.GetArchiveSize());

    // One set of bytes is read under each file version and must store back unchanged, so a
    // version-dependent field in these records would break the loop.
    for (int version : {300, 310, 350, 352, 355, CArchive::kCurrentFileVersion}) {
        SCOPED_TRACE(version);
        CFloor loadedFloor;
        EXPECT_EQ(LoadRecord(loadedFloor, bytes, version), 0u);
        EXPECT_EQ(loadedFloor.GetFloorValue(), 450.0);
        EXPECT_EQ(StoreRecord(loadedFloor), bytes);
        CCeiling loadedCeiling;
        EXPECT_EQ(LoadRecord(loadedCeiling, ceilingBytes, version), 0u);
        EXPECT_EQ(loadedCeiling.GetCeilingHeight(), 2100.0);
    }
}

TEST(RoomChildren, DamagedRecordsRaiseCause5NamingTheClass)
{
    CFloor floor;
    const std::string bytes = StoreRecord(floor);
    // Both cases splice at field borders. The first replaces the 10-byte tag with one that has a
    // trailing blank; the second replaces the closing string at bytes 18 to 24 with another of
    // equal length, leaving the rest of the record aligned.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"tag with a blank", Text("CFloor ") + bytes.substr(10)},
        {"closing string", bytes.substr(0, 18) + Text("ENX") + bytes.substr(25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFloor loaded;
        const CArchiveException e = LoadFailure(loaded, c.bytes);
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        EXPECT_EQ(e.m_strFileName, "CFloor");
    }
    CCeiling ceiling;
    // An undamaged floor record must fail as well when a ceiling reads it, since the leading tag
    // names the other class.
    EXPECT_EQ(LoadFailure(ceiling, bytes).m_cause, CArchiveException::badIndex);
}

TEST(RoomChildren, CopiesCarryTheirValues)
{
    CFloor floor;
    floor.TakeFromRoom(MakeTypedRoom().get());
    SetRectangle(floor, 0, 0, 910, 910);
    CFloor other;
    other.CopyFloor(&floor);
    EXPECT_EQ(other.GetFloorValue(), 450.0);
    EXPECT_EQ(OutlineOf(other), OutlineOf(floor));
    auto clone = floor.Clone();
    // A clone is a new element with an ID of its own; only the values are carried over.
    EXPECT_NE(clone->GetID(), floor.GetID());
    EXPECT_EQ(dynamic_cast<CFloor&>(*clone).GetFloorValue(), 450.0);

    CCeiling ceiling;
    ceiling.SetCeilingHeight(2400.0);
    CCeiling otherCeiling;
    otherCeiling.CopyCeiling(&ceiling);
    EXPECT_EQ(otherCeiling.GetCeilingHeight(), 2400.0);
    EXPECT_EQ(dynamic_cast<CCeiling&>(*ceiling.Clone()).GetCeilingHeight(), 2400.0);
    EXPECT_EQ(floor.BuildShape(), nullptr);
}

TEST(RoomChildren, TransformKeepsAreaOutlinesClockwise)
{
    // A clockwise square mirrored in x runs counter-clockwise: it is stored reversed.
    CFloor floor;
    SetOutline(floor, {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}});
    // Scaling x by -2 and shifting by 5000 sends 0 to 5000 and 1000 to 3000. The mapped points run
    // from (5000, 0) round to (3000, 0), and the reversal makes (3000, 0) the first.
    EXPECT_TRUE(floor.Transform(CVector2F(0, 0), CVector2F(5000, 0), CVector2F(-2, 1)));
    const std::vector<CVector2F> expected = {{3000, 0}, {3000, 1000}, {5000, 1000}, {5000, 0}};
    EXPECT_EQ(OutlineOf(floor), expected);

    // An unmirrored scale keeps the order.
    CCeiling ceiling;
    SetOutline(ceiling, {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}});
    ceiling.Transform(CVector2F(0, 0), CVector2F(100, 100), CVector2F(2, 2));
    const std::vector<CVector2F> scaled = {{100, 100}, {100, 2100}, {2100, 2100}, {2100, 100}};
    EXPECT_EQ(OutlineOf(ceiling), scaled);
}

// --- posts -------------------------------------------------------------------------------

TEST(Post, RecordRoundTripAndDamage)
{
    auto post = MakePost(1820, 910);
    post->SetPostSize(150);
    post->SetAspect(2.0);
    post->SetPostPoint(CVector2F(12.5, -7.25));
    const std::string bytes = StoreRecord(*post);
    EXPECT_EQ(static_cast<int>(bytes.size()), post->GetArchiveSize());
    // The tag takes 4 + 7 = 11 bytes and four longs bring the offset to 27, with the post size as
    // the third. Four doubles follow up to 59: the aspect, a zero, and the post point's x and y.
    EXPECT_EQ(bytes.substr(0, 27), Text("CPostEx") + Long(0) + Long(0) + Long(150) + Long(0));
    EXPECT_EQ(bytes.substr(27, 32), Double(2.0) + Double(0.0) + Double(12.5) + Double(-7.25));

    CPostEx loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes, 300), 0u);
    EXPECT_EQ(loaded.GetPostSize(), 150);
    CVector2F point;
    loaded.GetPostPoint(point);
    EXPECT_EQ(point.x, 12.5);
    EXPECT_EQ(point.y, -7.25);
    EXPECT_EQ(StoreRecord(loaded), bytes);

    CPostEx damaged;
    // The closing string fills bytes 59 to 65, so the tail resumes at 66 and only that field
    // differs.
    const CArchiveException e = LoadFailure(damaged, bytes.substr(0, 59) + Text("EN ") + bytes.substr(66));
    EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    EXPECT_EQ(e.m_strFileName, "CPostEx");
}

TEST(Post, OpenOutlineAndCloneWithItsOwnPoint)
{
    auto post = MakePost(0, 0);
    post->SetPostPoint(CVector2F(3, 4));
    EXPECT_EQ(post->GetOutline()->GetClosed(), 0);
    auto clone = post->Clone();
    auto& copy = dynamic_cast<CPostEx&>(*clone);
    EXPECT_EQ(copy.GetOutline()->GetClosed(), 0);
    // The original is moved after cloning; a point shared between the two would make the copy read
    // 9 instead of 3.
    post->SetPostPoint(CVector2F(9, 9));
    CVector2F point;
    copy.GetPostPoint(point);
    EXPECT_EQ(point.x, 3.0);
    EXPECT_EQ(copy.GetType(), kTypePost);
}

TEST(Post, ShapeFollowsSizeAndAspectAtItsPoint)
{
    auto post = MakePost(1000, 2000);
    post->SetPostSize(200);
    post->SetAspect(1.5);
    CCellCompo* group = post->BuildShape();
    ASSERT_EQ(group->GetChildCount(), 4);
    EXPECT_EQ(group->GetSize().x, 200.0);
    EXPECT_EQ(group->GetSize().y, 300.0);
    EXPECT_EQ(group->GetOrigin().x, 1000.0);
    EXPECT_EQ(group->GetOrigin().y, 2000.0);

    CViewTransform view;
    // The limits start inverted so that the first point met replaces both. The lower start for the
    // maximum has to be -DBL_MAX, as DBL_MIN is a tiny positive number.
    CVector2F minimum(DBL_MAX, DBL_MAX), maximum(-DBL_MAX, -DBL_MAX);
    post->GetShapeExtents(minimum, maximum, &view, CVector2F(), 0);
    // The extents come out at 1.5 times the group's size on each axis, 200 to 300 and 300 to 450,
    // and stay centred on the post's point.
    EXPECT_NEAR(maximum.x - minimum.x, 300.0, 1e-9);
    EXPECT_NEAR(maximum.y - minimum.y, 450.0, 1e-9);
    EXPECT_NEAR((maximum.x + minimum.x) / 2, 1000.0, 1e-9);

    // Rebuilding does not pile up cells.
    EXPECT_EQ(post->BuildShape()->GetChildCount(), 4);
}

TEST(Post, RelationsUseAHundredMillimetreSquare)
{
    auto post = MakePost(0, 0);
    post->SetPostSize(1000); // the size does not enter the relation tests

    // The nearest point of each polyline is its start, at 0.05 and 0.2 from the post, so the touch
    // tolerance lies between those two. A post without points touches nothing, even a polyline at
    // the origin.
    EXPECT_TRUE(post->TouchesPolyline(Polyline({{0.05, 0.0}, {500, 500}}).get()));
    EXPECT_FALSE(post->TouchesPolyline(Polyline({{0.2, 0.0}, {500, 500}}).get()));
    EXPECT_FALSE(CPostEx().TouchesPolyline(Polyline({{0, 0}}).get()));

    // A room whose outline passes 8 mm from the post crosses it; one around it does not.
    auto nearRoom = MakeTypedRoom();
    SetRectangle(*nearRoom, 8, -1000, 2000, 1000);
    auto aroundRoom = MakeTypedRoom();
    SetRectangle(*aroundRoom, -2000, -2000, 2000, 2000);
    EXPECT_TRUE(post->CrossesElement(nearRoom.get()));
    EXPECT_FALSE(post->CrossesElement(aroundRoom.get()));
    EXPECT_FALSE(CPostEx().CrossesElement(nearRoom.get()));

    // Square tests: a box 300 wide holds the post's square; the post's square
    // holds a 40 mm box but not a 300 mm one.
    auto wide = Polyline({{-150, -150}, {150, -150}, {150, 150}, {-150, 150}});
    auto small = Polyline({{-20, -20}, {-20, 20}, {20, 20}, {20, -20}});
    EXPECT_TRUE(post->IsInsidePolyline(wide.get()));
    EXPECT_FALSE(post->ContainsPolyline(wide.get()));
    EXPECT_TRUE(post->ContainsPolyline(small.get()));
    // The strip's corners all lie 200 to either side, beyond the post's square, so the crossing
    // has to be found from the edges and not from corners falling inside.
    auto crossing = Polyline({{-200, 0}, {200, 0}, {200, 10}, {-200, 10}});
    EXPECT_TRUE(post->CrossesPolyline(crossing.get()));
    EXPECT_FALSE(post->CrossesPolyline(nullptr));
    EXPECT_FALSE(CPostEx().CrossesPolyline(crossing.get()));

    // The caller's polyline keeps its order.
    const std::vector<CVector2F> before = small->Values();
    post->ContainsPolyline(small.get());
    EXPECT_EQ(small->Values(), before);
}

TEST(Post, TransformKeepsThePointOrder)
{
    CPostEx post;
    SetOutline(post, {{100, 100}, {200, 100}});
    // Mirroring turns 100 into -100 and 200 into -200 with the first point still first. Unlike a
    // floor's outline, a post's points are not reversed.
    post.Transform(CVector2F(0, 0), CVector2F(0, 0), CVector2F(-1, 1));
    const std::vector<CVector2F> expected = {{-100, 100}, {-200, 100}};
    EXPECT_EQ(OutlineOf(post), expected);
}
