/*
 * Checks that ClearAppRegistry removes the values and subkeys of one key, nested ones included,
 * without closing that key or touching another under the same parent.
 */
#include "ClearAppRegistry.h"
#include "CRegKey.h"
#include "CRegistryStore.h"
#include "TempDir.h"

#include <gtest/gtest.h>

TEST(ClearAppRegistry, EmptiesTheKeyButKeepsItAndItsNeighbours)
{
    TempDir temp;
    CRegistryStore store(temp.file("registry.txt"));
    const CRegKey app = CRegKey::Create(RegistryRoot::CurrentUser, "Software\\Venmaro\\Kalvento3", &store);
    app.SetInteger("Top", 1);
    app.CreateSubKey("Position").SetInteger("Maximize", 1);
    // Creates three levels at once, so clearing has to cope with subkeys that have subkeys.
    app.CreateSubKey("RoomData\\和室\\Deeper").SetString("Name", "和室");
    const CRegKey neighbour = CRegKey::Create(RegistryRoot::CurrentUser, "Software\\Venmaro\\Other", &store);
    neighbour.SetInteger("Keep", 1);

    ClearAppRegistry(app);

    EXPECT_TRUE(app.IsOpen());
    EXPECT_TRUE(app.ValueNames().empty());
    EXPECT_TRUE(app.SubKeyNames().empty());
    EXPECT_EQ(neighbour.QueryInteger("Keep"), 1u);
    // The cleared key is usable at once.
    EXPECT_TRUE(app.SetInteger("Again", 2));
}
