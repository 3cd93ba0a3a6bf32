/*
 * Checks walls from their settings and record to their geometry, their relations with rooms and
 * with other walls, and their cells. A wall is a line from start to end with a half thickness on
 * each side. Side 1 lies to the left of that direction, so reversing a wall exchanges its sides.
 * Tests that need neighbours, rooms or loading put their walls on a story of a small house, while
 * the others use a lone wall. Lengths are in millimetres, and walls shorter than 10 count as too
 * short to keep.
 */
#include "CWallEx.h"

#include "ArchiveEncoding.h"
#include "CCellCompo.h"
#include "CCellPolySelect.h"
#include "CCellWall.h"
#include "CHouseEditor.h"
#include "CPointPtrArray.h"
#include "CRoomFinish.h"
#include "CSettingsHost.h"
#include "ElementTestSupport.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

void ExpectPointsNear(const std::vector<CVector2F>& actual, const std::vector<CVector2F>& expected)
{
    // Stops before the loop could read past the shorter list. ASSERT leaves only this helper, so
    // the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6) << "point " << i;
    }
}

void ExpectPointNear(const CVector2F& actual, const CVector2F& expected)
{
    ExpectPointsNear({actual}, {expected});
}

// The two thicknesses differ, so a mix-up of right and left shows.
class WallSettings : public CSettingsHost {
public:
    const CDBSData& GetDBSData() const override { return CSettingsHost::Current().GetDBSData(); }
    int GetWallThickR() const override { return 60; }
    int GetWallThickL() const override { return 45; }
    int GetWallColor() const override { return 0x123456; }
};

// The wall belongs to no house and has no story, so a search for its rooms finds nothing.
std::unique_ptr<CWallEx> MakeWall(CVector2F start, CVector2F end, int half1 = 50, int half2 = 50)
{
    auto wall = std::make_unique<CWallEx>();
    SetOutline(*wall, {start, end});
    wall->SetThicknesses(half1, half2);
    return wall;
}

// A house with one story "1階", holding walls and rooms.
struct Plan {
    // Has to stay above the story pointer, whose initializer uses it: members are set up in the
    // order of their declaration.
    TestHouse house;
    CStoryData* story = house.AddStory("1階", 1);

    // The house takes over the wall, and the plain pointer returned is for use while the plan
    // exists.
    CWallEx* AddWall(CVector2F start, CVector2F end, int half1 = 50, int half2 = 50)
    {
        CWallEx* wall = house.Add(MakeWall(start, end, half1, half2));
        wall->SetStory(story);
        return wall;
    }
    TestRoom* AddRoom(const std::string& type, double x0, double y0, double x1, double y1)
    {
        auto room = std::make_unique<TestRoom>();
        room->typeName = type;
        SetRectangle(*room, x0, y0, x1, y1);
        room->SetStory(story);
        return house.Add(std::move(room));
    }
};

std::vector<CVector2F> Outline(CWallEx& wall, int mode)
{
    CPointPtrArray points;
    wall.MakeOutline(points, mode);
    return points.Values();
}

CVector2F AtDegrees(double degrees, double length = 1000.0)
{
    double radians = degrees * std::numbers::pi / 180.0;
    return {length * std::cos(radians), length * std::sin(radians)};
}

} // namespace

// --- construction, fields and record ----------------------------------------------

TEST(WallEx, NewWallTakesTheSettingsDefaults)
{
    WallSettings settings;
    // The settings matter only while the constructor runs, since the wall copies the values. They
    // are taken out again at once, because the host is a local object that must not stay installed
    // after the test.
    CSettingsHost::Install(&settings);
    CWallEx wall;
    CSettingsHost::Install(nullptr);
    EXPECT_EQ(wall.GetThickness1(), 60);
    // A new wall's extensions start out equal to its halves, the start taking half 1 and the end
    // half 2.
    EXPECT_EQ(wall.m_nStartExtension, 60);
    EXPECT_EQ(wall.GetThickness2(), 45);
    EXPECT_EQ(wall.m_nEndExtension, 45);
    EXPECT_EQ(wall.GetColor(), 0x123456);
    EXPECT_EQ(wall.GetWallKind(), CWallEx::kOrdinary);
    EXPECT_FALSE(wall.IsExterior());
    EXPECT_EQ(wall.GetHeightAt(0), 0);
    EXPECT_EQ(wall.GetName(), "壁");
    EXPECT_EQ(wall.GetType(), kTypeWall);
    EXPECT_EQ(wall.GetOutline()->closed, 0);
    EXPECT_TRUE(wall.GetOutline()->IsEmpty());
    EXPECT_STREQ(CWallEx::KindName(CWallEx::kConcrete), "ＲＣ壁");
}

TEST(WallEx, FlagsAndHeightsKeepWhatThePlainAccessorsPromise)
{
    CWallEx wall;
    wall.SetExterior(true);
    EXPECT_EQ(wall.GetExteriorWord(), CWallEx::kExteriorBit);
    wall.SetExterior(false);
    EXPECT_EQ(wall.GetExteriorWord(), 0);

    wall.SetHeight(2400);
    // The index -1 is ignored: height 0 keeps its 2400 and only height 1 becomes 900. Reading
    // index 2 gives 0.
    wall.SetHeightAt(900, -1);
    wall.SetHeightAt(900, 1);
    EXPECT_EQ(wall.GetHeightAt(0), 2400);
    EXPECT_EQ(wall.GetHeightAt(1), 900);
    EXPECT_EQ(wall.GetHeightAt(2), 0);

    // A kind flag from a loaded record survives a change of kind.
    std::string bytes = StoreRecord(wall);
    // Overwrites the second 4-byte word after the tag, which holds the kind, with a flag above the
    // bits of the kind itself.
    bytes.replace(Text("CWallEx").size() + 4, 4, Long(0x10000));
    CWallEx flagged;
    LoadRecord(flagged, bytes);
    flagged.SetWallKind(CWallEx::kConcrete);
    // Setting the kind replaces only the low part, 0 by 5, and GetWallKind leaves the flag out.
    EXPECT_EQ(flagged.GetKindWord(), 0x10005);
    EXPECT_EQ(flagged.GetWallKind(), CWallEx::kConcrete);
}

TEST(WallEx, CopyHasNewIdentifierOwnFinishesAndNoCells)
{
    auto wall = MakeWall({0, 0}, {1000, 0});
    wall->GetFinish1()->SetHeight(2100);
    // Gives the source cells, so that the empty groups of the copy mean something. A copy has to
    // be built before it can be drawn.
    wall->BuildShape();
    std::unique_ptr<CArchiBase> clone = wall->Clone();
    auto* copy = dynamic_cast<CWallEx*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetID(), wall->GetID());
    // The finishes are copied as objects of their own. If they were shared, a change to one wall
    // would alter the other.
    EXPECT_NE(copy->GetFinish1(), wall->GetFinish1());
    EXPECT_EQ(copy->GetFinish1()->GetHeight(), 2100);
    EXPECT_EQ(copy->GetDisplayGroup()->GetChildCount(), 0);
    EXPECT_EQ(copy->GetSolidBodyGroup()->GetChildCount(), 0);
    EXPECT_EQ(OutlineOf(*copy), OutlineOf(*wall));
}

TEST(WallEx, RecordRoundTripKeepsEveryWordFinishesAndPoints)
{
    // Halves, heights and extensions all differ from each other, so two words exchanged in the
    // record show up.
    auto wall = MakeWall({0, 0}, {1000, 0}, 60, 40);
    wall->SetExterior(true);
    wall->SetWallKind(CWallEx::kWaist);
    wall->SetHeightAt(2400, 0);
    wall->SetHeightAt(900, 1);
    wall->m_nStartExtension = 11;
    wall->m_nEndExtension = 22;
    wall->SetColor(0xFF);
    wall->GetFinish2()->SetCode1(1, 77);
    const std::string bytes = StoreRecord(*wall);
    ClearClassTagSet();
    EXPECT_EQ(static_cast<int>(bytes.size()), wall->GetArchiveSize());

    CWallEx loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    // Equal bytes on storing again cover the words that are not compared singly.
    EXPECT_EQ(StoreRecord(loaded), bytes);
    EXPECT_EQ(loaded.m_nStartExtension, 11);
    EXPECT_EQ(loaded.GetFinish2()->GetCode1(1), 77);
    EXPECT_EQ(OutlineOf(loaded), OutlineOf(*wall));
}

TEST(WallEx, OldFormatsTakeExtensionsFromTheHalves)
{
    auto wall = MakeWall({0, 0}, {1000, 0}, 70, 30);
    std::string bytes = StoreRecord(*wall);
    // Items 13 to 15 did not exist before format 351.
    const size_t extensions = Text("CWallEx").size() + 11 * 4;
    bytes.erase(extensions, 12);
    WallSettings settings;
    CSettingsHost::Install(&settings);
    CWallEx loaded;
    CSettingsHost::Install(nullptr);
    // The record's halves of 70 and 30 replace the 60 and 45 of the settings, and the extensions
    // follow them. The colour has no such source and keeps the default from construction.
    EXPECT_EQ(LoadRecord(loaded, bytes, 350), 0u);
    EXPECT_EQ(loaded.m_nStartExtension, 70);
    EXPECT_EQ(loaded.m_nEndExtension, 30);
    EXPECT_EQ(loaded.GetColor(), 0x123456);
}

TEST(WallEx, WrongTagOrEndMarkerRaisesCauseFive)
{
    CWallEx wall;
    const std::string good = StoreRecord(wall);
    std::string badTag = good;
    // The new name has the same length, so the rest of the record stays in place.
    badTag.replace(4, 7, "CWallEy");
    std::string badEnd = good;
    // Passes the tag, 14 words and the 4-byte length of the end marker to reach its letters.
    badEnd.replace(Text("CWallEx").size() + 14 * 4 + 4, 3, "ENF");
    for (const std::string& bytes : {badTag, badEnd}) {
        CWallEx loaded;
        CArchiveException failure = LoadFailure(loaded, bytes);
        EXPECT_EQ(failure.m_cause, 5);
        // Both failures name the class, even when it is the end marker that is wrong.
        EXPECT_EQ(failure.m_strFileName, "CWallEx");
    }
}

// --- outline, extents and relations -----------------------------------------------

TEST(WallEx, MakeOutlineInBothModes)
{
    // Half 1 lies on the +y side of a wall along +x. Mode 0 ends square at the two points, while
    // mode 1 moves both ends out by the same 40, although the extensions are 50 and 30. The first
    // point is repeated at the end to close the ring.
    auto wall = MakeWall({0, 0}, {1000, 0}, 60, 40);
    wall->m_nStartExtension = 50;
    wall->m_nEndExtension = 30;
    ExpectPointsNear(Outline(*wall, 0), {{0, 60}, {1000, 60}, {1000, -40}, {0, -40}, {0, 60}});
    ExpectPointsNear(Outline(*wall, 1), {{-40, 60}, {1040, 60}, {1040, -40}, {-40, -40}, {-40, 60}});
}

TEST(WallEx, ExtentsCoverBothHalvesAndExtensions)
{
    auto wall = MakeWall({0, 0}, {1000, 0}, 60, 40);
    wall->m_nStartExtension = 50;
    wall->m_nEndExtension = 30;
    CVector2F minimum, maximum;
    wall->GetExtents(minimum, maximum);
    // Each end uses its own extension here: 0 - 50 at the start and 1000 + 30 at the end.
    ExpectPointNear(minimum, {-50, -40});
    ExpectPointNear(maximum, {1030, 60});

    CWallEx pointless;
    // A wall without points leaves the arguments as they are, so the caller has to set them first.
    minimum = maximum = CVector2F(7, 7);
    pointless.GetExtents(minimum, maximum);
    ExpectPointNear(minimum, {7, 7});
}

// A wall's direction counts in both senses, so 180 degrees is parallel and 270 is as perpendicular
// as 90. The angles stand a degree off the limit of five, which keeps rounding out of the result.
TEST(WallEx, ParallelAndPerpendicularWithinFiveDegrees)
{
    auto wall = MakeWall({0, 0}, {1000, 0});
    const CVector2F origin(0, 0);
    EXPECT_TRUE(wall->IsParallelTo(origin, AtDegrees(4)));
    EXPECT_TRUE(wall->IsParallelTo(origin, AtDegrees(-4)));
    EXPECT_TRUE(wall->IsParallelTo(origin, AtDegrees(180)));
    EXPECT_FALSE(wall->IsParallelTo(origin, AtDegrees(6)));
    for (double degrees : {86.0, 90.0, 94.0, 266.0, 274.0})
        EXPECT_TRUE(wall->IsPerpendicularTo(origin, AtDegrees(degrees))) << degrees;
    for (double degrees : {84.0, 96.0, 0.0})
        EXPECT_FALSE(wall->IsPerpendicularTo(origin, AtDegrees(degrees))) << degrees;
}

TEST(WallEx, ProbeCrossesOnlyInsideAnEdge)
{
    auto wall = MakeWall({0, 0}, {1000, 0});
    CVector2F q(9, 9);
    // Looking down from (500,60), 10 above the face at y = 50, the probe meets that face.
    EXPECT_TRUE(wall->IntersectOutline({500, 60}, q, 3 * std::numbers::pi / 2));
    ExpectPointNear(q, {500, 50});
    EXPECT_FALSE(wall->IntersectOutline({500, 60}, q, std::numbers::pi / 2));
    // A miss overwrites the point with zero, so an earlier hit is lost. Callers have to go by the
    // return value.
    ExpectPointNear(q, {0, 0});
    // Touching the corner (1000, 50) and passing on outside.
    EXPECT_FALSE(wall->IntersectOutline({1050, 25}, q, std::atan2(25.0, -50.0)));
}

TEST(WallEx, CollectAlignedFollowsTheStraightRunOnly)
{
    Plan plan;
    plan.AddWall({0, 0}, {1000, 0});
    CWallEx* middle = plan.AddWall({1000, 0}, {2000, 0});
    // Shares the end point (2000,0) but turns a right angle, so the run must stop there.
    plan.AddWall({2000, 0}, {2000, 500});
    CWallEx* diagonal = plan.AddWall({3000, 0}, {3500, 500});
    CVector2F start, end;
    middle->CollectAligned(start, end);
    ExpectPointNear(start, {0, 0});
    ExpectPointNear(end, {2000, 0});
    // With no neighbour in line, the result is the wall's own two ends.
    diagonal->CollectAligned(start, end);
    ExpectPointNear(start, {3000, 0});
    ExpectPointNear(end, {3500, 500});
}

TEST(WallEx, ShortAndDuplicatedWallsAreInvalid)
{
    Plan plan;
    // Just under the shortest length of 10.
    EXPECT_FALSE(plan.AddWall({0, 0}, {9.99, 0.0})->IsValid());
    CWallEx* first = plan.AddWall({100, 100}, {1100, 100});
    // Runs the other way, with its ends 5.8 and 4 off those of the first wall. That is near enough
    // to count as the same wall, and then both are invalid until one is erased.
    CWallEx* second = plan.AddWall({1105, 103}, {96, 100});
    EXPECT_FALSE(first->IsValid());
    EXPECT_FALSE(second->IsValid());
    second->SetErased(true);
    EXPECT_TRUE(first->IsValid());
}

TEST(WallEx, LoadingKeepsExactlyOneOfTwoIdenticalWalls)
{
    Plan plan;
    plan.AddWall({0, 0}, {1000, 0});
    plan.AddWall({0, 0}, {1000, 0});
    // Shares only one end with the other two, so it is no double.
    plan.AddWall({0, 0}, {0, 1000});
    const std::string bytes = StoreRecord(plan.house);
    TestHouse loaded;
    loaded.AddStory("1階", 1);
    LoadRecord(loaded, bytes);
    // The double stays in the list and is only marked erased, which is why three children remain
    // and two are alive.
    EXPECT_EQ(loaded.GetChildList()->GetCount(), 3);
    EXPECT_EQ(loaded.CountAliveChildren(), 2);
}

// Loading finds doubled walls through an index of their ends: near ends on
// either side of a cell border and reversed walls are doubles, ends just too
// far apart are not.
TEST(WallEx, LoadingErasesWallsWhoseEndsLieWithinTheToleranceOfAnEarlierWall)
{
    struct Case {
        const char* name;
        CVector2F start, end;
        int alive;
    };
    // Both ends have to lie nearer than 10. (-0.5, 9.5) is 9.51 from the origin and counts, while
    // (0, 10) is exactly 10 away and does not. At 1e13 a coordinate is far beyond a 32-bit
    // integer, even when divided by a cell size of that order.
    const Case cases[] = {
        {"same", {0.0, 0.0}, {1000.0, 0.0}, 1},
        {"reversed", {1000.0, 0.0}, {0.0, 0.0}, 1},
        {"across a cell border", {-0.5, 9.5}, {1000.5, -0.5}, 1},
        {"just too far", {0.0, 10.0}, {1000.0, 0.0}, 2},
        {"one end elsewhere", {0.0, 0.0}, {1000.0, 500.0}, 2},
        {"far out", {1e13, 0.0}, {1e13 + 1000.0, 0.0}, 2},
    };
    for (const Case& c : cases) {
        Plan plan;
        plan.AddWall({0, 0}, {1000, 0});
        plan.AddWall(c.start, c.end);
        TestHouse loaded;
        loaded.AddStory("1階", 1);
        // The plan itself still holds both walls alive. It is loading that erases the later one.
        LoadRecord(loaded, StoreRecord(plan.house));
        EXPECT_EQ(loaded.CountAliveChildren(), c.alive) << c.name;
    }
}

TEST(WallEx, CloneStraightSplitsFromTheEnd)
{
    auto wall = std::make_unique<CWallEx>();
    SetOutline(*wall, {{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    ASSERT_TRUE(wall->HasMiddlePoints());
    std::vector<std::vector<CVector2F>> pieces;
    // Each call cuts the last segment off the wall and returns it as a wall of its own, so the
    // wall shrinks from four points to two and the loop ends. The pieces come out from the end to
    // the start.
    while (wall->HasMiddlePoints()) {
        std::unique_ptr<CArchiBase> piece = wall->CloneStraight();
        ASSERT_NE(piece, nullptr);
        pieces.push_back(OutlineOf(*piece));
    }
    ASSERT_EQ(pieces.size(), 2u);
    ExpectPointsNear(pieces[0], {{200, 0}, {300, 0}});
    ExpectPointsNear(pieces[1], {{100, 0}, {200, 0}});
    ExpectPointsNear(OutlineOf(*wall), {{0, 0}, {100, 0}});
    // Without points there is nothing to cut off, and the result is null.
    EXPECT_EQ(CWallEx().CloneStraight(), nullptr);
}

TEST(WallEx, MergeOutlineIntoSharesPointsBothWays)
{
    auto wall = MakeWall({-500, 1000}, {500, 1000});
    TestRoom room;
    SetRectangle(room, 0, 0, 1000, 1000);
    // Wall and room edge overlap from x = 0 to 500. The wall receives the room's corner (0,1000),
    // the room receives the wall's end (500,1000), and the wall can then be split at its new
    // middle point.
    wall->MergeOutlineInto(&room);
    ExpectPointsNear(OutlineOf(*wall), {{-500, 1000}, {0, 1000}, {500, 1000}});
    ExpectPointsNear(OutlineOf(room), {{0, 0}, {1000, 0}, {1000, 1000}, {500, 1000}, {0, 1000}});
    EXPECT_TRUE(wall->HasMiddlePoints());
}

// A room's sharp corner clipping a wall a few millimetres from one of its
// ends crosses it twice, a millimetre apart: the run between goes under the
// room, but the wall is not cut at all where that would leave a sliver of it
// outside, which reading drops, whichever end the corner clips.
TEST(WallEx, RoomCornerClippingAWallNearItsEndLeavesNoSliver)
{
    struct Case {
        const char* name;
        CVector2F start, end;
        double corner; // the room's corner lies at (corner, corner)
        std::vector<CVector2F> expected;
    };
    // For a corner at k the wall crosses the slanting edge at x = 16k/15 and the level one at x =
    // 4k/3. With k = 3.25 that is 4.33 and 5.42 from the wall's end, so the rest outside would be
    // under 10 and no cut is made. With k = 10 the rest is 13.33, long enough to keep, and both
    // points are entered.
    const std::vector<Case> cases = {
        {"5 mm from its start", {0.0, 0.0}, {1000.0, 750.0}, 3.25, {{0.0, 0.0}, {1000.0, 750.0}}},
        {"5 mm from its end", {1000.0, 750.0}, {0.0, 0.0}, 3.25, {{1000.0, 750.0}, {0.0, 0.0}}},
        {"17 mm from its end",
         {1000.0, 750.0},
         {0.0, 0.0},
         10,
         {{1000.0, 750.0}, {40.0 / 3, 10.0}, {32.0 / 3, 8.0}, {0.0, 0.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wall = MakeWall(c.start, c.end);
        // One edge of the corner runs along x, the other falls 300 mm over 100 mm across.
        TestRoom room;
        const double k = c.corner;
        SetOutline(room, {{k, k}, {k + 100, k - 300}, {k + 500, k - 300}, {k + 500, k}});
        wall->MergeOutlineInto(&room);
        ExpectPointsNear(OutlineOf(*wall), c.expected);
    }
}

// A room's corner cutting a slanting wall twice within a few millimetres of
// its end leaves no run of it shorter than a drawing keeps but the one inside
// the room, which goes with the room; with the end farther off, the run
// beyond the corner is long enough to keep and the wall is cut at both.
TEST(WallEx, ARoomsCornerNearTheWallsEndLeavesNoSliverOfWallOutside)
{
    struct Case {
        const char* name;
        CVector2F end;
        // Two points mean that the wall was not cut, four that it was cut at both crossings.
        size_t points; // on the wall's line once merged
    } cases[] = {
        {"the end 2.75 mm past the corner", {1365.0, 3637.54}, 2},
        {"the end 14 mm past the corner", {1369.9, 3627.74}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wall = MakeWall({910.0, 4547.54}, c.end);
        TestRoom room;
        SetOutline(room,
                   {CVector2F(0, 3640), CVector2F(1365, 3640), CVector2F(455, 4550), CVector2F(0, 4550)});
        wall->MergeOutlineInto(&room);
        const std::vector<CVector2F> line = OutlineOf(*wall);
        EXPECT_EQ(line.size(), c.points);
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            // The middle is tested because the ends of the run may lie on the room's outline
            // itself. A short run passes only if it is inside the room.
            const CVector2F middle = (line[i] + line[i + 1]) / 2.0;
            EXPECT_TRUE(!CWallEx::IsTooShort(line[i], line[i + 1]) ||
                        room.GetOutline()->IsPointInside(middle, 0.1))
                << "a run from " << line[i].x << ", " << line[i].y;
        }
    }
}

// A wall placed a hair beside a wall along its line, as a copy turned or
// pasted off the grid lands, cuts it as one exactly on its line does: no
// stretch keeps two walls. A wall farther off is a line of its own. A wall
// on the line that the placed wall covers but for a sliver too short to keep
// goes with the part covered.
TEST(WallEx, PlacedWallAHairBesideAWallCutsItAsOneOnItsLine)
{
    using Wall = std::array<double, 4>; // start x, y, end x, y
    // Half a millimetre across a line at 45 degrees.
    constexpr double d = 0.25 * std::numbers::sqrt2;
    struct Case {
        const char* name;
        Wall existing;
        Wall placed;
        std::vector<Wall> expected; // the walls alive afterwards, in any order
    };
    // Where the two overlap, the stretch keeps one wall, and it lies on the placed wall's line, as
    // at y = 0.5. The placed wall is cut at the old wall's end too: 800 to 1500 becomes 800 to
    // 1000 and 1000 to 1500. In the sliver cases 8.5 of the old wall stays uncovered, less than
    // 10, so it goes and the placed wall stays whole. In the last case 12 stays uncovered, which
    // is kept, and the placed wall is cut at 30.
    const std::vector<Case> cases = {
        {"over its end, on its line",
         {0, 0, 1000, 0},
         {800, 0, 1500, 0},
         {{0, 0, 800, 0}, {800, 0, 1000, 0}, {1000, 0, 1500, 0}}},
        {"over its end, half a millimetre above",
         {0, 0, 1000, 0},
         {800, 0.5, 1500, 0.5},
         {{0, 0, 800, 0}, {800, 0.5, 1000, 0.5}, {1000, 0.5, 1500, 0.5}}},
        {"over its end, half a millimetre below",
         {0, 0, 1000, 0},
         {800, -0.5, 1500, -0.5},
         {{0, 0, 800, 0}, {800, -0.5, 1000, -0.5}, {1000, -0.5, 1500, -0.5}}},
        {"inside it, a little under half a millimetre beside",
         {5000, 3000, 5000, 6000},
         {5000.47, 4000, 5000.47, 4500},
         {{5000, 3000, 5000, 4000}, {5000, 4500, 5000, 6000}, {5000.47, 4000, 5000.47, 4500}}},
        {"from a quarter millimetre off its start",
         {0, 0, 1000, 0},
         {0.25, 0.25, 500, 0.25},
         {{500, 0, 1000, 0}, {0.25, 0.25, 500, 0.25}}},
        {"over its end along a slant, half a millimetre beside",
         {0, 0, 1000, 1000},
         {800 - d, 800 + d, 1500 - d, 1500 + d},
         {{0, 0, 800, 800},
          {800 - d, 800 + d, 1000 - d, 1000 + d},
          {1000 - d, 1000 + d, 1500 - d, 1500 + d}}},
        {"over its end, a millimetre and a half above",
         {0, 0, 1000, 0},
         {800, 1.5, 1500, 1.5},
         {{0, 0, 1000, 0}, {800, 1.5, 1500, 1.5}}},
        {"over all but a sliver before its start, on its line",
         {0, 0, 17, 0},
         {8.5, 0, 400, 0},
         {{8.5, 0, 400, 0}}},
        {"over all but a sliver past its end, on its line",
         {391.5, 0, 408.5, 0},
         {0, 0, 400, 0},
         {{0, 0, 400, 0}}},
        {"over all but a wall's shortest length before its start, on its line",
         {0, 0, 30, 0},
         {12, 0, 400, 0},
         {{0, 0, 12, 0}, {12, 0, 30, 0}, {30, 0, 400, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plan plan;
        // Declared after the plan and so destroyed before it, while the house it points to still
        // exists.
        CHouseEditor editor;
        editor.SetHouse(&plan.house);
        plan.AddWall(CVector2F(c.existing[0], c.existing[1]), CVector2F(c.existing[2], c.existing[3]));
        // Already in the house and on its story when it is placed. The pointer is not used after
        // that, since placing may cut the wall into others.
        CWallEx* placed =
            plan.AddWall(CVector2F(c.placed[0], c.placed[1]), CVector2F(c.placed[2], c.placed[3]));
        // The change has to be made between BeginStep and EndStep.
        ASSERT_TRUE(editor.BeginStep("貼り付け"));
        editor.PlaceOnStory(placed, plan.story, 0);
        editor.EndStep();

        std::vector<Wall> alive;
        for (auto& child : *plan.house.GetChildList())
            if (auto* wall = dynamic_cast<CWallEx*>(child.get()); wall && wall->IsAlive()) {
                CVector2F start, end;
                ASSERT_TRUE(wall->GetEndPoints(start, end));
                alive.push_back({start.x, start.y, end.x, end.y});
            }
        // The expected walls are all different, so the same number and a match for each make the
        // two sets equal. Start and end are compared in order, so the direction of a wall has to
        // survive the cutting too.
        EXPECT_EQ(alive.size(), c.expected.size());
        for (const Wall& expected : c.expected) {
            const bool found = std::any_of(alive.begin(), alive.end(), [&](const Wall& wall) {
                return std::equal(wall.begin(), wall.end(), expected.begin(),
                                  [](double a, double b) { return std::fabs(a - b) < 1e-6; });
            });
            EXPECT_TRUE(found) << "no wall " << expected[0] << ", " << expected[1] << " - " << expected[2]
                               << ", " << expected[3];
        }
    }
}

TEST(WallEx, RelationsWithRoomsAndWalls)
{
    TestRoom room;
    SetRectangle(room, 0, 0, 1000, 1000);
    // Runs against the direction of the room's edge, which makes no difference. A wall on the edge
    // does not count as inside.
    auto onEdge = MakeWall({1000, 0}, {0, 0});
    EXPECT_TRUE(onEdge->IsOnElement(&room));
    EXPECT_FALSE(onEdge->IsInsideElement(&room));
    EXPECT_TRUE(MakeWall({200, 500}, {800, 500})->IsInsideElement(&room));
    EXPECT_FALSE(MakeWall({200, 500}, {800, 500})->IsInsideElement(nullptr));

    // Sticks out 200 on both sides and still counts as inside as well as crossing, so the two
    // answers do not exclude each other.
    auto across = MakeWall({-200, 500}, {1200, 500});
    EXPECT_TRUE(across->CrossesElement(&room));
    EXPECT_TRUE(across->IsInsideElement(&room));
    // The same outline with this type of room no longer takes the wall as inside: the answer
    // depends on the type as well as on the geometry.
    room.typeName = "ロフト";
    EXPECT_FALSE(across->IsInsideElement(&room));

    // Ends on the edges of a room with a slanting notch, the wall runs
    // outside it, across the notch: it is the edge of what the notch holds.
    TestRoom notched;
    SetOutline(
        notched,
        {{0, 0}, {3000, 0}, {3000, 1000}, {500, 1000}, {1500, 2000}, {3000, 2000}, {3000, 3000}, {0, 3000}});
    // The middle, (1500,1500), lies in the notch, to the right of the slanting edge, which passes
    // x = 1000 at that height. The next wall has its middle at (700,1500), on the room's side.
    EXPECT_FALSE(MakeWall({1000, 1000}, {2000, 2000})->IsInsideElement(&notched));
    EXPECT_TRUE(MakeWall({200, 1000}, {1200, 2000})->IsInsideElement(&notched));

    // A point of the outline, as a neighbour's corner leaves, splits an edge:
    // the wall along the whole edge still lies on the room, either way round;
    // one between two points of the outline that turns a corner does not.
    TestRoom split;
    SetOutline(split, {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    EXPECT_TRUE(MakeWall({0, 0}, {1000, 0})->IsOnElement(&split));
    EXPECT_TRUE(MakeWall({1000, 0}, {0, 0})->IsOnElement(&split));
    EXPECT_TRUE(MakeWall({500, 0}, {1000, 0})->IsOnElement(&split));
    EXPECT_FALSE(MakeWall({500, 0}, {1000, 1000})->IsOnElement(&split));
    // Goes 500 past the room's corner, so only part of it lies on the edge.
    EXPECT_FALSE(MakeWall({0, 0}, {1500, 0})->IsOnElement(&split));

    // A wall ending on the side of another crosses it.
    auto tee = MakeWall({500, 500}, {500, 1000});
    EXPECT_TRUE(tee->CrossesElement(across.get()));
    // Starts 100 away from the other wall's line, beyond its half thickness of 50.
    EXPECT_FALSE(MakeWall({500, 600}, {500, 1000})->CrossesElement(across.get()));
}

TEST(WallEx, TransformScalesAboutTheOrigins)
{
    auto wall = MakeWall({100, 100}, {300, 100});
    // The first point is the origin before, the second the origin after: x becomes (300 - 100) * 2
    // + 0 = 400, and y stays 0 whatever its factor.
    EXPECT_TRUE(wall->Transform({100, 100}, {0, 0}, {2, 3}));
    ExpectPointsNear(OutlineOf(*wall), {{0, 0}, {400, 0}});
    // The outline's stored corner has to follow the points, or code that reads the extent would
    // see the old one.
    EXPECT_DOUBLE_EQ(wall->GetOutline()->maxCorner.x, 400);
}

// --- sides and kinds ------------------------------------------------------------

TEST(WallEx, RoomsOnEachSide)
{
    Plan plan;
    CWallEx* wall = plan.AddWall({0, 0}, {1000, 0});
    TestRoom* room = plan.AddRoom("洋室", 0, 0, 1000, 3000);
    EXPECT_EQ(wall->GetRoom1(), room);
    EXPECT_EQ(wall->GetRoom2(), nullptr);
    // The same line drawn the other way, so the room above it is now on side 2.
    CWallEx* reversed = plan.AddWall({1000, 0}, {0, 0});
    EXPECT_EQ(reversed->GetRoom1(), nullptr);
    EXPECT_EQ(reversed->GetRoom2(), room);

    // Covers the same side of the wall as the first room. The room added later is preferred, and
    // once it is erased the search falls back to the earlier one.
    TestRoom* later = plan.AddRoom("和室", 0, 0, 500, 500);
    EXPECT_EQ(wall->GetRoom1(), later);
    later->SetErased(true);
    EXPECT_EQ(wall->GetRoom1(), room);
    EXPECT_FALSE(wall->HasSameRoomBothSides());

    // A wall whose ends coincide has no direction, and so no side to look on.
    EXPECT_EQ(plan.AddWall({200, 200}, {200, 200})->GetRoom1(), nullptr);
    EXPECT_EQ(MakeWall({0, 0}, {1000, 0})->GetRoom1(), nullptr);
}

TEST(WallEx, SideOfAPointNormalAndFaceDistance)
{
    auto wall = MakeWall({0, 0}, {1000, 0}, 60, 40);
    EXPECT_EQ(wall->GetFinishFacing({500, 1}), wall->GetFinish1());
    // Points exactly on the wall's line belong to side 2, also beyond its end.
    EXPECT_EQ(wall->GetFinishFacing({500, 0}), wall->GetFinish2());
    EXPECT_EQ(wall->GetFinishFacing({1500, 0}), wall->GetFinish2());
    CVector2F normal;
    // The normal has length 1 and points to the side opposite the given point.
    EXPECT_TRUE(wall->GetNormalAwayFrom(&normal, {500, 100}));
    ExpectPointNear(normal, {0, -1});
    EXPECT_TRUE(wall->GetNormalAwayFrom(&normal, {500, -100}));
    ExpectPointNear(normal, {0, 1});
    // Measured from the face on the point's own side: 100 - 60 above and 100 - 40 below. A point
    // inside the wall gives a negative value, 50 - 60 = -10.
    EXPECT_DOUBLE_EQ(wall->GetFaceDistance({500, 100}), 40);
    EXPECT_DOUBLE_EQ(wall->GetFaceDistance({500, -100}), 60);
    EXPECT_DOUBLE_EQ(wall->GetFaceDistance({500, 50}), -10);
}

TEST(WallEx, KindFollowsTheRoomsOnItsSides)
{
    struct Case {
        const char* side1; // room above the wall, or null
        const char* side2; // room below it, or null
        int kindBefore;
        int kindAfter;
    };
    // The sides do not count alike: ＲＣ躯体 on side 2 makes the wall concrete, while on side 1 with
    // 洋室 opposite it does not. A balcony with nothing on the other side gives a waist wall.
    // Between two rooms a waist wall stays as it was, but slanted and hanging ones fall back to
    // ordinary. With no room on either side the kind is not touched.
    const Case cases[] = {
        {"ＲＣ躯体", "洋室", CWallEx::kOrdinary, CWallEx::kOrdinary},
        {"洋室", "ＲＣ躯体", CWallEx::kOrdinary, CWallEx::kConcrete},
        {"ＲＣ躯体", "ＲＣ躯体", CWallEx::kOrdinary, CWallEx::kConcrete},
        {"バルコニー", nullptr, CWallEx::kOrdinary, CWallEx::kWaist},
        {nullptr, "ベランダ", CWallEx::kOrdinary, CWallEx::kWaist},
        {"バルコニー", "洋室", CWallEx::kSlanted, CWallEx::kOrdinary},
        {"バルコニー", "洋室", CWallEx::kWaist, CWallEx::kWaist},
        {"洋室", "和室", CWallEx::kWaist, CWallEx::kWaist},
        {"洋室", "和室", CWallEx::kHanging, CWallEx::kOrdinary},
        {nullptr, nullptr, CWallEx::kSlanted, CWallEx::kSlanted},
    };
    for (const Case& c : cases) {
        Plan plan;
        CWallEx* wall = plan.AddWall({0, 0}, {1000, 0});
        wall->SetWallKind(c.kindBefore);
        if (c.side1)
            plan.AddRoom(c.side1, 0, 0, 1000, 1000);
        if (c.side2)
            plan.AddRoom(c.side2, 0, -1000, 1000, 0);
        // Run after both rooms are in the house, since it looks them up at the time of the call.
        wall->UpdateKindFromRooms();
        EXPECT_EQ(wall->GetWallKind(), c.kindAfter)
            << (c.side1 ? c.side1 : "-") << " / " << (c.side2 ? c.side2 : "-") << " from " << c.kindBefore;
    }
}

// --- drawing --------------------------------------------------------------------

TEST(WallEx, ThinHalvesAreDrawnFiveThickAndHandlesStayAtTheEnds)
{
    // Both halves are below 5, one of them even 0. The minimum applies to the drawn cell only, and
    // the wall keeps its 3 and 0.
    auto wall = MakeWall({0, 0}, {1000, 0}, 3, 0);
    wall->m_nStartExtension = 50;
    wall->m_nEndExtension = 50;
    CCellCompo* group = wall->BuildShape();
    ASSERT_EQ(group, wall->GetDisplayGroup());
    ASSERT_EQ(group->GetChildCount(), 2);
    auto* body = dynamic_cast<CCellWall*>(group->GetChild(0));
    auto* handles = dynamic_cast<CCellPolySelect*>(group->GetChild(1));
    ASSERT_TRUE(body && handles);
    EXPECT_DOUBLE_EQ(body->GetLeftThickness(), 5);
    EXPECT_DOUBLE_EQ(body->GetRightThickness(), 5);
    EXPECT_EQ(body->Inset, 1);
    EXPECT_EQ(wall->GetThickness1(), 3);
    EXPECT_EQ(wall->GetThickness2(), 0);
    // The group covers the extensions as well: it starts at 0 - 50 and is 50 + 1000 + 50 long.
    ExpectPointNear(group->GetOrigin(), {-50, 0});
    ExpectPointNear(group->GetSize(), {1100, 0});
    // Cell points are fractions of the group's size. The wall's start lies 50 into the 1100 and
    // its end 1050, so the handles mark the ends of the line and not those of the lengthened body.
    ExpectPointsNear(handles->Points.Values(), {{50.0 / 1100, 0.0}, {1050.0 / 1100, 0.0}});
    ASSERT_EQ(wall->GetSolidBodyGroup()->GetChildCount(), 1);
    ExpectPointNear(wall->GetSolidBodyGroup()->GetOrigin(), {-50, 0});

    // An update leaves them out until the wall is highlighted.
    wall->Update();
    ASSERT_EQ(group->GetChildCount(), 1);
    wall->SetHighlight(1);
    ASSERT_EQ(group->GetChildCount(), 2);
    // Fetched again, because the update took the earlier handles out of the group.
    handles = dynamic_cast<CCellPolySelect*>(group->GetChild(1));
    ASSERT_TRUE(handles && handles->IsSelectionShown());
    ExpectPointsNear(handles->Points.Values(), {{50.0 / 1100, 0.0}, {1050.0 / 1100, 0.0}});
}

TEST(WallEx, BodyColoursFollowTheKind)
{
    struct Case {
        int kind;
        COLORREF penColour;
        COLORREF brushColour;
    };
    const COLORREF wallColour = 0x0000FF;
    // Ordinary and concrete walls have the same body and differ only in the solid cell's pen.
    // Waist, hanging waist and slanted walls ignore the wall's own colour.
    const Case cases[] = {
        {CWallEx::kOrdinary, 0x202020, wallColour},   {CWallEx::kWaist, 0x000000, 0xFFFFFF},
        {CWallEx::kHangingWaist, 0x202020, 0xE0E0E0}, {CWallEx::kSlanted, 0x000080, 0xE00000},
        {CWallEx::kConcrete, 0x202020, wallColour},
    };
    for (const Case& c : cases) {
        auto wall = MakeWall({0, 0}, {0, 1000});
        wall->SetColor(static_cast<int>(wallColour));
        wall->SetWallKind(c.kind);
        auto* body = dynamic_cast<CCellWall*>(wall->BuildShape()->GetChild(0));
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->Pen.lopnStyle, 5u) << c.kind;
        EXPECT_EQ(body->Pen.lopnColor, c.penColour) << c.kind;
        EXPECT_EQ(body->Brush.lbColor, c.brushColour) << c.kind;
        auto* solid = dynamic_cast<CCellWall*>(wall->GetSolidBodyGroup()->GetChild(0));
        ASSERT_NE(solid, nullptr);
        EXPECT_EQ(solid->Brush.lbColor, 0u);
        // The solid cell's brush is 0 for every kind here. Its pen takes the wall's colour for
        // concrete only and is 0 otherwise.
        EXPECT_EQ(solid->Pen.lopnColor, c.kind == CWallEx::kConcrete ? wallColour : 0u) << c.kind;
    }
}

TEST(WallEx, OnePointWallHasAnEmptyDisplayGroup)
{
    auto wall = MakeWall({0, 0}, {1000, 0});
    // Builds the cells once with two points, so that the second build has something to remove.
    wall->BuildShape();
    SetOutline(*wall, {{0, 0}});
    EXPECT_EQ(wall->BuildShape()->GetChildCount(), 0);
    // The solid body group is not emptied along with the display group and still holds one cell.
    EXPECT_EQ(wall->GetSolidBodyGroup()->GetChildCount(), 1);
}
