/*
 * Checks how the list of design conditions is loaded from the registry profile of a fake host.
 * With nothing stored, loading writes one default condition and names it as the recent one; with
 * stored keys it reads those and adds no default. The tests look both at the list and at what is
 * left in the store.
 */
#include "CDesignConditionList.h"
#include "CRegKey.h"
#include "FakeEnvHost.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignConditionTest, FirstStartWritesTheDefaultCondition)
{
    FakeEnvHost host;
    CDesignConditionList list;
    // False reports that nothing was stored. The list is filled all the same, so the result does
    // not mean an empty list.
    EXPECT_FALSE(list.Load(host.GetProfile()));

    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetAt(0).Title, "標準の設定");
    EXPECT_EQ(list.GetAt(0).KeyName, "Default");
    EXPECT_EQ(list.GetRecentKeyName(), "Default");

    const CRegistryProfile& profile = host.GetProfile();
    EXPECT_EQ(profile.GetProfileString("2DConverter", "RecentRegs"), "Default");
    // The false opens an existing key only, so this lookup cannot create what it is meant to
    // check.
    CRegKey stored = profile.SectionKey("2DConverter\\Default", false);
    const std::vector<std::string> names{
        "autopost",     "houraku",      "kudabashira",  "mabashira",   "shitajiatsu",
        "shiageatsu",   "wall_lay",     "post_lay",     "fitting_lay", "fixture_lay",
        "exterior_lay", "shosai_lay",   "name_lay",     "roof_lay",    "porch_lay",
        "tatami_lay",   "ritsumen_lay", "danmen_lay",   "kuda_space",  "ma_partition",
        "title",        "shiageatsu2",  "shitajiatsu2", "qvtpost",     "for_pb"};
    // Comparing vectors covers the order of the names and any extra value, not just their
    // presence.
    EXPECT_EQ(stored.ValueNames(), names);
    EXPECT_EQ(stored.QueryString("title"), "標準の設定");
    EXPECT_EQ(stored.QueryInteger("kudabashira"), 100u);
    EXPECT_EQ(stored.QueryInteger("kuda_space"), 900u);
    EXPECT_EQ(stored.QueryInteger("danmen_lay"), 12u);
    EXPECT_EQ(stored.QueryInteger("for_pb"), 0u);
}

TEST(DesignConditionTest, StoredConditionsAreReadInEnumerationOrder)
{
    FakeEnvHost host;
    const CRegistryProfile& profile = host.GetProfile();
    profile.WriteProfileString("2DConverter", "RecentRegs", "b-plan");
    // Creation order does not count: this key is made first but comes second in the list, after
    // A-plan.
    profile.SectionKey("2DConverter\\b-plan", true);
    profile.WriteProfileInt("2DConverter\\A-plan", "wall_lay", 21);
    profile.WriteProfileString("2DConverter\\A-plan", "title", "mine");

    CDesignConditionList list;
    EXPECT_TRUE(list.Load(profile));
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetRecentKeyName(), "b-plan");
    EXPECT_EQ(list.GetAt(0).KeyName, "A-plan");
    EXPECT_EQ(list.GetAt(0).WallLayer, 21);
    EXPECT_EQ(list.GetAt(0).Title, "mine");
    // A key without values is a condition with every default.
    EXPECT_EQ(list.GetAt(1).KeyName, "b-plan");
    EXPECT_EQ(list.GetAt(1).Title, "標準のデータ");
    EXPECT_EQ(list.GetAt(1).StudDivisions, 4);
    // Stored conditions were found, so no default key was added to the store.
    EXPECT_FALSE(profile.SectionKey("2DConverter\\Default", false).IsOpen());
}

} // namespace
