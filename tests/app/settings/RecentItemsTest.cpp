/*
 * Checks two small lists kept in the registry: the recently used items and the toolbar positions.
 * Recent items load in index order without empty or repeated entries, move to the front when used
 * again, and are cut at ten. Toolbar positions always start from four known bars, with -1 standing
 * for a position that was never stored. Both are saved and then read through the profile, so
 * leftovers of an earlier save would be noticed.
 */
#include "CRecentItems.h"
#include "CToolBarPosArray.h"
#include "FakeEnvHost.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentItemsTest, LoadingKeepsTheStoredOrderAndSkipsEmptyEntries)
{
    FakeEnvHost host;
    const CRegistryProfile& profile = host.GetProfile();
    profile.WriteProfileString("RecentItem", "RoomType:0", "洋室");
    profile.WriteProfileString("RecentItem", "RoomType:1", "和室");
    // "****" marks an empty room type; for the number lists 0 and the negative -3 count as empty
    // too.
    profile.WriteProfileString("RecentItem", "RoomType:2", "****");
    profile.WriteProfileString("RecentItem", "RoomType:3", "洋室"); // the lower index wins
    profile.WriteProfileInt("RecentItem", "Fixture:0", 0);
    profile.WriteProfileInt("RecentItem", "Fixture:1", 40960);
    profile.WriteProfileInt("RecentItem", "Fitting:4", -3);

    CRecentItems recent;
    recent.Load(profile);
    EXPECT_EQ(recent.RoomTypes(), (std::deque<std::string>{"洋室", "和室"}));
    EXPECT_EQ(recent.Fixtures(), (std::deque<int>{40960}));
    EXPECT_TRUE(recent.Fittings().empty());

    recent.Save(profile);
    EXPECT_EQ(profile.GetProfileString("RecentItem", "RoomType:0"), "洋室");
    EXPECT_EQ(profile.GetProfileString("RecentItem", "RoomType:1"), "和室");
    // The fixture was stored at index 1 behind an empty entry. Loading closes the gap, so saving
    // moves it to index 0 and clears index 1.
    EXPECT_EQ(profile.GetProfileInt("RecentItem", "Fixture:0", 0), 40960);
    // Positions past the end of a list are cleared, so nothing stale comes back.
    EXPECT_EQ(profile.GetProfileString("RecentItem", "RoomType:3", "****"), "****");
    EXPECT_EQ(profile.GetProfileInt("RecentItem", "Fixture:1", 0), 0);
    EXPECT_EQ(profile.GetProfileInt("RecentItem", "Fitting:4", 0), 0);

    // Loading what was just saved must give the same lists, which shows that the cleaned form is
    // stable.
    CRecentItems reloaded;
    reloaded.Load(profile);
    EXPECT_EQ(reloaded.RoomTypes(), recent.RoomTypes());
    EXPECT_EQ(reloaded.Fixtures(), recent.Fixtures());
}

TEST(RecentItemsTest, AddingMovesToTheFrontAndDropsTheOldest)
{
    CRecentItems recent;
    for (int i = 0; i < 10; ++i)
        recent.AddRoomType("type" + std::to_string(i));
    // Before this call the order is type9, type8, type7, type6, type5 and so on. Moving type6 to
    // the front shifts the three before it back by one, so type7 lands at 3 while type5 stays at
    // 4.
    recent.AddRoomType("type6"); // at position 3
    EXPECT_EQ(recent.RoomTypes().size(), 10u);
    EXPECT_EQ(recent.RoomTypes()[0], "type6");
    EXPECT_EQ(recent.RoomTypes()[3], "type7");
    EXPECT_EQ(recent.RoomTypes()[4], "type5");

    // The list already holds ten, so a new name pushes out the last one.
    recent.AddRoomType("type10");
    EXPECT_EQ(recent.RoomTypes().size(), 10u);
    EXPECT_EQ(recent.RoomTypes().front(), "type10");
    EXPECT_EQ(recent.RoomTypes().back(), "type1"); // "type0" was the oldest

    recent.AddRoomType("Type10"); // names compare with case
    EXPECT_EQ(recent.RoomTypes()[1], "type10");

    recent.AddFitting(5);
    recent.AddFitting(6);
    recent.AddFitting(5);
    // The second 5 moves the existing entry instead of adding another: 5, then 6 5, then 5 6.
    EXPECT_EQ(recent.Fittings(), (std::deque<int>{5, 6}));
}

TEST(ToolBarPosArrayTest, EmptyRegistryGivesFourUnsavedBarsAndSavesThem)
{
    FakeEnvHost host;
    CToolBarPosArray bars;
    bars.Load(host.GetProfile());
    ASSERT_EQ(bars.GetSize(), 4u);
    for (int id : {128, 131, 133, 211}) {
        CToolBarPos bar = bars.Find(id);
        EXPECT_EQ(bar.BarId, id);
        EXPECT_EQ(bar.Left, -1);
        EXPECT_EQ(bar.Bottom, -1);
        EXPECT_EQ(bar.Hidden, 0);
    }
    // Saving writes the -1 values as well. The reads below use 7 as their default, so a key that
    // was not written would show up as 7.
    bars.Save(host.GetProfile());
    for (const char* name : {"MAIN:Top", "CREATE1:Left", "VIEW:Right", "CHG_ROOF:Bottom"})
        EXPECT_EQ(host.GetProfile().GetProfileInt("ToolData", name, 7), -1) << name;
    EXPECT_EQ(host.GetProfile().GetProfileInt("ToolData", "VIEW:Hide", 7), 0);
}

TEST(ToolBarPosArrayTest, StoredPositionsAndUnknownBars)
{
    FakeEnvHost host;
    // Just two values of bar 133 are stored; its section name in the registry is VIEW.
    host.GetProfile().WriteProfileInt("ToolData", "VIEW:Top", 40);
    host.GetProfile().WriteProfileInt("ToolData", "VIEW:Hide", 1);
    CToolBarPosArray bars;
    bars.Load(host.GetProfile());
    EXPECT_EQ(bars.Find(133).Top, 40);
    EXPECT_EQ(bars.Find(133).Hidden, 1);
    // Looking up an unknown id gives a bar with that id and unsaved positions but does not add it:
    // the Add below still returns 4, the index right after the four loaded bars.
    CToolBarPos unknown = bars.Find(999);
    EXPECT_EQ(unknown.BarId, 999);
    EXPECT_EQ(unknown.Top, -1);
    EXPECT_EQ(bars.Add(unknown), 4u);
}

} // namespace
