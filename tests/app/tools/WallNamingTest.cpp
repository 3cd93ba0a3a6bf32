/*
 * Checks the names given to walls from the rooms around them, with small walls and rooms that
 * implement the naming interfaces directly. A room decides whether a wall bounds it by handing its
 * outline to the wall, which tests points of its own against it. The namer then builds a text from
 * the room names and the compass side, or from the wall's kind when there is no room. Model y
 * grows to the north and x to the east.
 */
#include "WallNaming.h"

#include "CArchiBase.h"
#include "CArchiSet.h"
#include "IRoomNaming.h"
#include "IWallNaming.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

void setPoints(CArchiBase& element, std::vector<CVector2F> points)
{
    // The pointers aim into the local vector, which is complete by now and must not grow while
    // they are in use. They are dead once this function returns.
    std::vector<CVector2F*> pointers;
    for (auto& point : points)
        pointers.push_back(&point);
    element.SetPointArray(&pointers);
    // Comes after the points are set, as the corners are worked out from them.
    element.GetOutline()->RecomputeCorners();
}

class NamedWall : public CArchiBase, public IWallNaming {
public:
    NamedWall(CVector2F start, CVector2F end, int thickness = 100, int kind = 0)
        : m_start(start), m_end(end), m_thickness(thickness), m_kind(kind)
    {
        setPoints(*this, {start, end});
        // A wall is a two-point line, so its outline is left open.
        GetOutline()->GetClosed() = 0;
    }
    int GetType() override { return kTypeWall; }
    bool IsOnPolyline(CPolylist2F* list) override
    {
        // Inner points: the outline test leaves out the segment ends.
        CVector2F step = (m_end - m_start) / 4.0;
        // Tests the points at one and three quarters of the length. For the wall from (0, 2730) to
        // (3640, 2730) these are (910, 2730) and (2730, 2730). Both must lie on the outline, so a
        // wall that only crosses or touches it does not count.
        return list->IsPointOnOutline(m_start + step, 10.0) && list->IsPointOnOutline(m_end - step, 10.0);
    }
    CVector2F GetMidPoint() override { return (m_start + m_end) / 2.0; }
    void GetEnds(CVector2F& start, CVector2F& end) override { start = m_start, end = m_end; }
    int GetThickness() override { return m_thickness; }
    int GetWallKind() override { return m_kind; }

private:
    CVector2F m_start, m_end;
    int m_thickness, m_kind;
};

class NamedRoom : public CArchiBase, public IRoomNaming {
public:
    NamedRoom(std::string name, double x0, double y0, double x1, double y1) : m_name(std::move(name))
    {
        setPoints(*this, {CVector2F(x0, y0), CVector2F(x1, y0), CVector2F(x1, y1), CVector2F(x0, y1)});
    }
    int GetType() override { return kTypeRoom; }
    std::string GetRoomName() override { return m_name; }
    bool IsBoundedByWall(CArchiBase* element) override
    {
        // The type is checked first, so other elements never reach the outline test.
        return element->GetType() == kTypeWall && element->IsOnPolyline(GetOutline());
    }

private:
    std::string m_name;
};

TEST(WallNaming, WallOnTheNorthEdgeOfARoomFacesNorth)
{
    NamedRoom room("洋室", 0, 0, 3640, 2730);
    NamedWall wall(CVector2F(0, 2730), CVector2F(3640, 2730));
    CArchiSet set;
    // The set is given a pointer to a local room, which is declared before the set and so outlives
    // it.
    set.Add(&room, 0);
    EXPECT_EQ(GetWallName(&wall, set), "洋室北側の北向き壁");
    NamedWall west(CVector2F(0, 2730), CVector2F(0, 0));
    EXPECT_EQ(GetWallName(&west, set), "洋室西側の西向き壁");
}

TEST(WallNaming, WallBetweenRoomsNamesTheFirstTwo)
{
    NamedRoom western("洋室", 0, 0, 3640, 2730);
    NamedRoom japanese("和室", 0, 2730, 3640, 5460);
    NamedRoom hall("廊下", 0, 2730, 3640, 3000);
    NamedWall wall(CVector2F(0, 2730), CVector2F(3640, 2730));
    CArchiSet set;
    set.Add(&western, 0);
    set.Add(&japanese, 0);
    EXPECT_EQ(GetWallName(&wall, set), "洋室／和室間の壁");
    // The hall's lower edge lies on the same wall, so three rooms now border it; the name still
    // uses the two added first.
    set.Add(&hall, 0);
    EXPECT_EQ(GetWallName(&wall, set), "洋室／和室間の壁");
}

TEST(WallNaming, WallInsideARoom)
{
    NamedRoom room("洋室", 0, 0, 3640, 2730);
    // Both ends touch the outline, but the quarter points (1000, 682.5) and (1000, 2047.5) lie
    // inside the room.
    NamedWall across(CVector2F(1000, 0), CVector2F(1000, 2730)); // not on the outline
    EXPECT_EQ(GetWallSideName(&room, &across), "洋室内の壁");
    EXPECT_EQ(GetWallDirection(&room, &across), -1);
}

TEST(WallNaming, WithoutRoomsTheKindNamesTheWall)
{
    CArchiSet empty;
    NamedWall concrete(CVector2F(0, 0), CVector2F(1000, 0), 100, 5);
    EXPECT_EQ(GetWallName(&concrete, empty), "ＲＣ壁");
    NamedWall other(CVector2F(0, 0), CVector2F(1000, 0), 100, 7);
    // Kind 7 yields no fixed name here, so the element's own name is used.
    other.SetName("間仕切");
    EXPECT_EQ(GetWallName(&other, empty), "間仕切");
}

// Each sector is 45 degrees wide and centred on its direction, so the first border lies at 22.5:
// 22 / 45 rounds to 0 and 23 / 45 to 1. Since 350 / 45 is about 7.8, it gives 8 and is not folded
// back to 0. Whatever is looked up by this index needs nine entries, with east at both ends.
TEST(WallNaming, DirectionIndexCoversHalfSectorsAndWrapsToEast)
{
    const double degree = std::numbers::pi / 180.0;
    EXPECT_EQ(GetDirectionIndex(0.0), 0);
    EXPECT_EQ(GetDirectionIndex(22.0 * degree), 0);
    EXPECT_EQ(GetDirectionIndex(23.0 * degree), 1);
    EXPECT_EQ(GetDirectionIndex(90.0 * degree), 2);
    EXPECT_EQ(GetDirectionIndex(270.0 * degree), 6);
    EXPECT_EQ(GetDirectionIndex(350.0 * degree), 8);
}

} // namespace
