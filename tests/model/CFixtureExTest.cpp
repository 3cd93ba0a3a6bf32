/*
 * Checks fixtures, which are placed by a centre point with width, depth and angle and may own
 * other fixtures as children. The tests build fixtures through a helper and follow them through
 * drawing, turning, moving, copying and finding their room. A large part deals with stored
 * records: the current form writes a count and then the children, an older form chains nested
 * records announced by flags, and damaged input must end in an archive exception. Erased children
 * stay out of the record, and part codes may be renamed on loading.
 */
#include "CFixtureEx.h"
#include "AccessoryTestSupport.h"
#include "CCellBurner.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CFittingEx.h"
#include "CRecordingDC.h"
#include "CViewTransform.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

std::unique_ptr<CFixtureEx> MakeFixture(int code, double x, double y, double width, double depth,
                                        double angle = 0)
{
    auto fixture = std::make_unique<CFixtureEx>();
    fixture->AddPoint(std::make_unique<CVector2F>(x, y));
    fixture->m_nPartCode = code;
    fixture->m_dWidth = width;
    fixture->m_dDepth = depth;
    fixture->m_dAngle = angle;
    return fixture;
}

// A counter with one stove on it.
struct Counter {
    Counter() : counter(MakeFixture(40000, 1000, 1000, 2400, 650))
    {
        // The child's point is in plan coordinates, not relative to the counter. The counter owns
        // the stove, so this pointer is good only while the counter lives.
        stove = static_cast<CFixtureEx*>(counter->AddChild(MakeFixture(65523, 1500, 1000, 750, 600)));
    }
    std::unique_ptr<CFixtureEx> counter;
    CFixtureEx* stove;
};

std::vector<CFixtureEx*> Children(CFixtureEx& fixture)
{
    std::vector<CFixtureEx*> children;
    auto position = fixture.GetHeadChildPosition();
    // GetNextChild moves the position on, and it becomes null after the last child.
    while (position)
        children.push_back(fixture.GetNextChild(position));
    return children;
}

// The record of a fixture in the nested form of formats 351 to 355: no count follows the flags.
std::string NestedRecord(CFixtureEx& fixture, int version)
{
    std::string bytes = StoreRecord(fixture, version);
    // Cuts off the 4-byte child count. This works only for a fixture without children, because
    // otherwise their records would follow the count and the cut would hit the last of them.
    return bytes.substr(0, bytes.size() - 4);
}

} // namespace

TEST(CFixtureEx, ThreeBurnerStoveLayout)
{
    TestModelServices services;
    auto stove = MakeFixture(65523, 0, 0, 750, 600);
    CCellCompo* group = stove->BuildShape();
    ASSERT_NE(group, nullptr);
    std::vector<CCellBurner*> burners;
    // The group also holds the selection handles, so the burners are picked out by type. Their
    // order is kept, because the centres below are compared by index.
    for (int i = 0; i < group->GetChildCount(); ++i)
        if (auto* burner = dynamic_cast<CCellBurner*>(group->GetChild(i)))
            burners.push_back(burner);
    ASSERT_EQ(burners.size(), 3u);
    const CVector2F centres[] = {{-120, -120}, {120, -120}, {0, 120}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The group is sized in millimetres, so its children are too.
        EXPECT_NEAR(burners[i]->GetSize().x, 180, 1e-9);
        EXPECT_NEAR(burners[i]->GetSize().y, 180, 1e-9);
        EXPECT_NEAR(burners[i]->GetOrigin().x, centres[i].x, 1e-9);
        EXPECT_NEAR(burners[i]->GetOrigin().y, centres[i].y, 1e-9);
        EXPECT_EQ(burners[i]->Pen.lopnColor, static_cast<COLORREF>(stove->m_nColor));
    }
    // Four corner handles; no stove without a point.
    EXPECT_EQ(group->GetChildCount(), 7);
    CFixtureEx pointless;
    pointless.m_nPartCode = 65506;
    EXPECT_EQ(pointless.BuildShape(), nullptr);
    // A stove without depth keeps finite sizes.
    auto flat = MakeFixture(65521, 0, 0, 750, 0);
    ASSERT_NE(flat->BuildShape(), nullptr);
    // With a depth of 0, a size derived by dividing by the depth would become infinite or not a
    // number.
    EXPECT_TRUE(std::isfinite(flat->GetDisplayGroup()->GetChild(0)->GetSize().x));
}

TEST(CFixtureEx, FreePolygonIsDrawnInTheUnitBox)
{
    TestModelServices services;
    auto counter = MakeFixture(CFixtureEx::kFreePolygonCode, 500, 250, 1000, 500);
    for (const CVector2F& p : {CVector2F(0, 0), CVector2F(1000, 0), CVector2F(1000, 500), CVector2F(0, 500)})
        counter->GetPolygon().AddPoint(p.x, p.y);
    CCellCompo* group = counter->BuildShape();
    auto* cell = dynamic_cast<CCellPoly*>(group->GetChild(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Fill);
    ASSERT_EQ(cell->Points.GetSize(), 4);
    // Unit points before the group's refit are multiplied back by the size.
    EXPECT_NEAR(cell->Points.GetAt(2)->x * cell->GetSize().x, 0.5 * 1000, 1e-6);

    // A polygon without height keeps its y undivided.
    auto line = MakeFixture(CFixtureEx::kFreePolygonCode, 0, 0, 1000, 0);
    line->GetPolygon().AddPoint(0, 7);
    line->GetPolygon().AddPoint(1000, 7);
    auto* flat = dynamic_cast<CCellPoly*>(line->BuildShape()->GetChild(0));
    ASSERT_NE(flat, nullptr);
    // Both points have y = 7, which is also the middle of the box, so 7 - 7 = 0 remains and no
    // division by the zero height takes place.
    EXPECT_DOUBLE_EQ(flat->Points.GetAt(0)->y, 0.0);
    EXPECT_TRUE(std::isfinite(flat->Points.GetAt(0)->x));
}

TEST(CFixtureEx, ChildrenTurnMoveAndHideWithTheCounter)
{
    Counter c;
    c.counter->RotateBy(90);
    EXPECT_DOUBLE_EQ(c.counter->m_dAngle, 90);
    EXPECT_DOUBLE_EQ(c.stove->m_dAngle, 90);
    c.counter->RotateBy(300);
    // 90 + 300 = 390, which is brought back into one full turn as 30.
    EXPECT_DOUBLE_EQ(c.stove->m_dAngle, 30);

    c.counter->Rotate(CVector2F(1000, 1000), std::numbers::pi / 2);
    // RotateBy changed angles only, so the stove still stood at (1500, 1000). A quarter turn about
    // (1000, 1000) takes it to (1000, 1500).
    EXPECT_NEAR(c.stove->GetOutline()->GetHead()->x, 1000, 1e-9);
    EXPECT_NEAR(c.stove->GetOutline()->GetHead()->y, 1500, 1e-9);
    // Rotate moves the points but leaves the stored angle alone; callers who want both need
    // RotateBy as well.
    EXPECT_DOUBLE_EQ(c.stove->m_dAngle, 30);

    c.counter->Move(CVector2F(10, 0));
    EXPECT_NEAR(c.stove->GetOutline()->GetHead()->x, 1010, 1e-9);
    c.counter->SetErased(true);
    EXPECT_TRUE(c.stove->IsErased());
    // Erasing the counter reaches its children, yet they stay attached to it.
    EXPECT_EQ(c.stove->GetParent(), c.counter.get());

    // Only fixtures become children.
    EXPECT_EQ(c.counter->AddChild(std::make_unique<CFittingEx>()), nullptr);
    std::unique_ptr<CArchiBase> clone = c.counter->Clone();
    auto* copy = static_cast<CFixtureEx*>(clone.get());
    ASSERT_EQ(Children(*copy).size(), 1u);
    // The copy is deep: it has a stove of its own, whose parent is the copy and not the original
    // counter.
    EXPECT_NE(Children(*copy)[0], c.stove);
    EXPECT_EQ(Children(*copy)[0]->GetParent(), copy);
}

TEST(CFixtureEx, TransformScalesWidthAndDepthWhateverTheAngle)
{
    auto fixture = MakeFixture(40000, 100, 100, 600, 400, 90);
    fixture->Transform({0, 0}, {0, 0}, {2, 1});
    // The x factor of 2 goes to the width although the fixture is turned by 90 degrees, where its
    // width runs along y: 600 × 2 = 1200. The depth takes the y factor of 1.
    EXPECT_DOUBLE_EQ(fixture->m_dWidth, 1200);
    EXPECT_DOUBLE_EQ(fixture->m_dDepth, 400);
    EXPECT_DOUBLE_EQ(fixture->GetOutline()->GetHead()->x, 200);
}

TEST(CFixtureEx, MirrorReflectsTheFreePolygon)
{
    auto counter = MakeFixture(CFixtureEx::kFreePolygonCode, 500, 100, 1000, 200);
    counter->GetPolygon().AddPoint(0, 0);
    counter->GetPolygon().AddPoint(1000, 0);
    counter->GetPolygon().AddPoint(1000, 200);
    counter->MirrorVertical(CVector2F(0, 0));
    EXPECT_DOUBLE_EQ(counter->GetOutline()->GetHead()->x, -500);
    std::vector<CVector2F> points = counter->GetPolygon().Values();
    ASSERT_EQ(points.size(), 3u);
    // The last point (1000, 200) comes first after mirroring, as (-1000, 200). A reflection alone
    // would reverse the winding; reversing the order of the points as well keeps it.
    EXPECT_DOUBLE_EQ(points[0].x, -1000);
    EXPECT_DOUBLE_EQ(points[0].y, 200);
    // The polygon's stored corner has to follow its points.
    EXPECT_DOUBLE_EQ(counter->GetPolygon().minCorner.x, -1000);

    // Other fixtures mirror only their point and angle.
    auto bath = MakeFixture(40001, 500, 100, 1000, 200);
    bath->GetPolygon().AddPoint(3, 3);
    bath->MirrorVertical(CVector2F(0, 0));
    // The polygon of a fixture with another code keeps its x of 3 instead of getting -3.
    EXPECT_DOUBLE_EQ(bath->GetPolygon().GetHead()->x, 3);
}

TEST(CFixtureEx, DrawnOnlyInTheViewOfItsStory)
{
    TestModelServices services;
    CStoryData first, second;
    auto fixture = MakeFixture(40000, 0, 0, 500, 500);
    fixture->SetStory(&second);
    fixture->BuildShape();
    fixture->SetHighlight(1);
    CRecordingDC dc;
    CViewTransform view;
    view.Story = &first;
    // In the view of another story both ways of drawing answer 0 and send nothing to the device,
    // even with the shape built and the highlight on.
    EXPECT_EQ(fixture->DrawWithMode(&dc, &view, CVector2F(0, 0), 1), 0);
    EXPECT_EQ(fixture->Draw(&dc, &view, CVector2F(0, 0)), 0);
    EXPECT_TRUE(dc.Calls().empty());
    view.Story = &second;
    EXPECT_EQ(fixture->Draw(&dc, &view, CVector2F(0, 0)), 1);
    EXPECT_FALSE(dc.Calls().empty());
}

TEST(CFixtureEx, RecordKeepsAliveChildrenOnly)
{
    Counter c;
    // This second child is erased before storing, so neither the bytes nor the computed archive
    // size may include it.
    static_cast<CFixtureEx*>(c.counter->AddChild(MakeFixture(40027, 0, 0, 600, 500)))->SetErased(true);
    c.counter->GetPolygon().AddPoint(1, 2);
    const std::string bytes = StoreRecord(*c.counter);
    EXPECT_EQ(static_cast<int>(bytes.size()), c.counter->GetArchiveSize());

    CFixtureEx loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    std::vector<CFixtureEx*> children = Children(loaded);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->m_nPartCode, 65523);
    EXPECT_EQ(children[0]->GetParent(), &loaded);
    EXPECT_EQ(loaded.GetPolygon().GetCount(), 1);
}

TEST(CFixtureEx, OldSinkCodeIsRenamedOnTopLevelFixturesBefore358)
{
    auto counter = MakeFixture(40017, 0, 0, 900, 600);
    counter->AddChild(MakeFixture(40017, 0, 0, 400, 400));
    const std::string bytes = StoreRecord(*counter);
    struct Case {
        int version;
        int parentCode;
        int childCode;
    };
    // The same bytes are read under both versions, so the version number alone decides. Below 358
    // the parent's 40017 becomes 40027, while a counted child keeps its code in either case.
    for (const Case& test : {Case{357, 40027, 40017}, Case{358, 40017, 40017}}) {
        SCOPED_TRACE(test.version);
        CFixtureEx loaded;
        LoadRecord(loaded, bytes, test.version);
        EXPECT_EQ(loaded.m_nPartCode, test.parentCode);
        ASSERT_EQ(Children(loaded).size(), 1u);
        EXPECT_EQ(Children(loaded)[0]->m_nPartCode, test.childCode);
        EXPECT_EQ(Children(loaded)[0]->m_nWork, 1);
    }
}

TEST(CFixtureEx, Format353ReadsNestedChildRecords)
{
    auto parent = MakeFixture(40017, 0, 0, 900, 600);
    // Two bits set announce two nested records after the parent's own.
    parent->SetLegacyFlags(3);
    auto first = MakeFixture(65521, 1, 1, 300, 300);
    auto second = MakeFixture(40017, 2, 2, 300, 300);
    const std::string bytes =
        NestedRecord(*parent, 353) + NestedRecord(*first, 353) + NestedRecord(*second, 353);
    CFixtureEx loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes, 353), 0u);
    std::vector<CFixtureEx*> children = Children(loaded);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->m_nPartCode, 65521);
    // Nested children take part in the renaming themselves.
    EXPECT_EQ(children[1]->m_nPartCode, 40027);
    EXPECT_EQ(loaded.m_nPartCode, 40027);

    // Format 350 holds the accessory record alone: the fixture's own items stay unread.
    CFixtureEx old;
    const std::string whole = StoreRecord(*first);
    const size_t left = LoadRecord(old, whole, 350);
    // The unread tail begins at the total size minus the bytes left. The class name found there
    // shows that the fixture's own part was not consumed.
    EXPECT_NE(whole.substr(whole.size() - left).find("CFixtureEx"), std::string::npos);
    EXPECT_EQ(old.m_nPartCode, 65521);
}

TEST(CFixtureEx, DamagedChildRecordsRaiseAnArchiveError)
{
    // Nested records without end.
    auto link = MakeFixture(40000, 0, 0, 100, 100);
    // With one flag set, every record announces one more inside it.
    link->SetLegacyFlags(1);
    std::string deep;
    // Two records more than the limit, so the depth check stops the load before the data runs out.
    for (int i = 0; i < CFixtureEx::kMaxNestingDepth + 2; ++i)
        deep += NestedRecord(*link, 353);
    CFixtureEx loaded;
    EXPECT_EQ(LoadFailure(loaded, deep, 353).m_cause, CArchiveException::badIndex);

    // A counted child that is not a fixture.
    CFittingEx fitting;
    fitting.AddPoint(std::make_unique<CVector2F>(0, 0));
    auto counter = MakeFixture(40000, 0, 0, 100, 100);
    std::string bytes = StoreRecord(*counter);
    // A fixture without children ends in a count of 0; replacing those last 4 bytes by 1 promises
    // a child, which is appended next.
    bytes = bytes.substr(0, bytes.size() - 4) + Long(1);
    {
        CMemoryStream stream;
        CArchive archive(stream, CArchive::store);
        archive.SetFileVersion(CArchive::kCurrentFileVersion);
        // A counted child starts with its class, and this is where the loader can tell that it is
        // no fixture.
        archive.WriteClass(fitting.GetRuntimeClass());
        fitting.Serialize(archive);
        bytes += stream.Bytes();
    }
    CFixtureEx withFitting;
    EXPECT_EQ(LoadFailure(withFitting, bytes).m_cause, CArchiveException::badClass);

    // A count beyond what the file holds.
    std::string huge = StoreRecord(*counter);
    // No child record follows, so the count of 1000000 is refused as badIndex.
    huge = huge.substr(0, huge.size() - 4) + Long(1000000);
    CFixtureEx counted;
    EXPECT_EQ(LoadFailure(counted, huge).m_cause, CArchiveException::badIndex);
}

TEST(CFixtureEx, CornerPointsExtentsAndCodes)
{
    auto fixture = MakeFixture(40000, 100, 100, 600, 400, 90);
    CPointPtrArray corners;
    fixture->GetCornerPoints(corners);
    ASSERT_EQ(corners.GetSize(), 4);
    // Corners are turned but stay relative to the fixture's point: (-300, -200) turned by 90
    // degrees is (200, -300), without the 100 of the position added.
    EXPECT_NEAR(corners.GetAt(0)->x, 200, 1e-9);
    EXPECT_NEAR(corners.GetAt(0)->y, -300, 1e-9);
    CVector2F minimum, maximum;
    fixture->GetExtents(minimum, maximum);
    // Extents, in contrast, are in plan coordinates. At 90 degrees the half depth of 200 runs
    // along x and the half width of 300 along y: 100 - 200 = -100 and 100 + 300 = 400.
    EXPECT_NEAR(minimum.x, -100, 1e-9);
    EXPECT_NEAR(maximum.y, 400, 1e-9);

    EXPECT_TRUE(CFixtureEx::IsRoomDependentCode(40960));
    EXPECT_TRUE(CFixtureEx::IsRoomDependentCode(40973));
    // The codes are not one unbroken range: 40964 lies between two accepted codes and is refused.
    EXPECT_FALSE(CFixtureEx::IsRoomDependentCode(40964));
    EXPECT_FALSE(CFixtureEx::IsRoomDependentCode(40974));

    CFittingEx fitting;
    CFixtureEx target;
    target.m_nPartCode = 7;
    fitting.m_nPartCode = 9;
    target.CopyFrom(&fitting);
    // A fitting is no fixture, so the copy is ignored and the code stays 7.
    EXPECT_EQ(target.m_nPartCode, 7);
}

TEST(CFixtureEx, InsideAPolylineByItsTurnedBox)
{
    auto fixture = MakeFixture(40000, 500, 500, 600, 200, 90);
    CPolylist2F room;
    for (const CVector2F& p :
         {CVector2F(0, 0), CVector2F(0, 1000), CVector2F(1000, 1000), CVector2F(1000, 0)})
        room.AddPoint(p.x, p.y);
    // Turned by 90 degrees the box covers 400 to 600 in x and 200 to 800 in y, inside the square
    // of 1000.
    EXPECT_TRUE(fixture->IsInsidePolyline(&room));
    fixture->m_dAngle = 0;
    fixture->m_dWidth = 1600;
    // Unturned and 1600 wide it spans 500 ± 800, from -300 to 1300, and sticks out on both sides.
    EXPECT_FALSE(fixture->IsInsidePolyline(&room));
    EXPECT_FALSE(fixture->IsInsidePolyline(nullptr));
}

TEST(CFixtureEx, ShippedTatamiMatDrawsItsDxfSymbol)
{
    AccessoryServices services;
    services.LoadShippedLibrary();
    auto mat = MakeFixture(40960, 0, 0, 1820, 910);
    CCellCompo* group = mat->BuildShape();
    // A symbol from the library arrives as a nested group, so the default square, which stands in
    // when there is no symbol, must be absent.
    EXPECT_EQ(OnlySquare(*group), nullptr);
    EXPECT_GT(CountChildrenOfKind(
                  *group, [](const CCell& c) { return dynamic_cast<const CCellCompo*>(&c) != nullptr; }),
              0);
}

TEST(CFixtureEx, RoomIsTheFirstAliveRoomOfItsStoryAroundIt)
{
    TestHouse house;
    CStoryData* first = house.AddStory("1F", 1);
    CStoryData* second = house.AddStory("2F", 2);
    auto* erased = house.Add(std::make_unique<TestRoom>());
    // The three rooms share the same rectangle, so only the erased flag and the story can tell
    // them apart. The two unsuitable ones are added first, so taking the first room that fits by
    // position would give a wrong answer.
    SetRectangle(*erased, 0, 0, 3000, 3000);
    erased->SetStory(first);
    erased->SetErased(true);
    auto* upstairs = house.Add(std::make_unique<TestRoom>());
    SetRectangle(*upstairs, 0, 0, 3000, 3000);
    upstairs->SetStory(second);
    auto* room = house.Add(std::make_unique<TestRoom>());
    SetRectangle(*room, 0, 0, 3000, 3000);
    room->SetStory(first);
    auto* bath = house.Add(MakeFixture(40001, 1500, 1500, 1200, 800));
    // Without a story the bath matches no room, although it lies inside the rectangles.
    EXPECT_EQ(bath->GetRoom(), nullptr);
    bath->SetStory(first);
    EXPECT_EQ(bath->GetRoom(), room);
    bath->Move(CVector2F(5000, 0));
    // The room is worked out from the current position: after the move the bath's centre is at x =
    // 6500, outside the 3000 wide room.
    EXPECT_EQ(bath->GetRoom(), nullptr);
}
