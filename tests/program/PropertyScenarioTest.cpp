#include "UserScenario.h"

namespace {

// The drawing window's caption: a click there gives the main window the keyboard back.
constexpr const char* kDrawingCaption = "500 77";

} // namespace

// A user draws a Western-style room, turns it into a tatami room with its mats
// shown through its properties, and sets the grid to 1000 × 1000. The 和室 type
// comes with "畳表示" ticked from the initial settings, so the user leaves the box
// as it is; the grid dialog is "グリッド設定(&G)..." of the "設定(&O)" menu.
TEST_F(UserScenarioTest, ARoomBecomesATatamiRoomThroughItsPropertiesAndTheGridGoesToOneThousand)
{
    const fs::path drawing = m_home.file("property.ZCG");
    RunScenario(Start() + Click(kRoomButton) + ClickAt(400, 300) + Shot("property-1-western-room") +
                ClickAt(450, 260) + Key("alt+e") + Key("e") + WaitForWindow("部屋プロパティ") +
                WholeShot("property-2-room-dialog") + Key("Down") + WholeShot("property-3-tatami-chosen") +
                Key("Return") + Shot("property-4-tatami-room") + Click(kDrawingCaption) + Key("alt+o") +
                Key("g") + WaitForWindow("グリッド設定") + Key("End") + WholeShot("property-5-grid-dialog") +
                Key("Return") + Shot("property-6-grid-one-thousand") + Click(kDrawingCaption) +
                SaveAs(drawing) + Stop());

    std::unique_ptr<CPlotDoc> saved = Open(drawing);
    ASSERT_NE(saved, nullptr);
    const std::vector<CArchiBase*> rooms = AliveOnFirstStory(*saved, kTypeRoom);
    ASSERT_EQ(rooms.size(), 1u);
    auto* room = static_cast<CRoomEx*>(rooms.front());
    EXPECT_EQ(room->GetRoomData().Name, "和室");
    EXPECT_EQ(room->GetName(), "和室");
    EXPECT_EQ(room->GetRoomData().SheetViewOnOff, 1);
    EXPECT_EQ(AliveOnFirstStory(*saved, kTypeWall).size(), 4u);
    const std::vector<CArchiBase*> mats = AliveOnFirstStory(*saved, kTypeFixture);
    ASSERT_EQ(mats.size(), 1u) << "the tatami layout of the room";
    EXPECT_TRUE(CFixtureEx::IsRoomDependentCode(static_cast<CFixtureEx*>(mats[0])->m_nPartCode));
    EXPECT_EQ(static_cast<CFixtureEx*>(mats[0])->m_bDisplay, 1);
    EXPECT_EQ(saved->GetPlan()->m_GridData.Step, CVector2F(1000, 1000));
    EXPECT_LT(PixelsOf("property-4-tatami-room", kRoomFill),
              PixelsOf("property-1-western-room", kRoomFill) / 2)
        << "the room lost the fill of a Western-style room";
}
