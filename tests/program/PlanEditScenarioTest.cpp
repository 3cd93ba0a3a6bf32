#include "UserScenario.h"

namespace {

// A band drawn with the select tool from one screen point to another.
std::string BandSelect(int x0, int y0, int x1, int y1)
{
    return "xdotool mousemove " + std::to_string(x0) + " " + std::to_string(y0) +
           " mousedown 1; sleep 0.3; xdotool mousemove " + std::to_string((x0 + x1) / 2) + " " +
           std::to_string((y0 + y1) / 2) + "; sleep 0.2; xdotool mousemove " + std::to_string(x1) + " " +
           std::to_string(y1) + "; sleep 0.3; xdotool mouseup 1; sleep 1; ";
}

// The box of the alive rooms of the first story.
void RoomsBox(std::vector<CArchiBase*> rooms, CVector2F& low, CVector2F& high)
{
    for (size_t i = 0; i < rooms.size(); ++i) {
        CVector2F a, b;
        rooms[i]->GetExtents(a, b);
        low = i == 0 ? a : CVector2F(std::min(low.x, a.x), std::min(low.y, a.y));
        high = i == 0 ? b : CVector2F(std::max(high.x, b.x), std::max(high.y, b.y));
    }
}

} // namespace

TEST_F(UserScenarioTest, ARoomWithADoorIsCopiedPastedMirroredAndTheWholePlanRotated)
{
    const fs::path drawing = m_home.file("mirrored.ZCG");
    // A 6-mat room spans (401, 228) to (503, 304) on the screen, 910 mm to
    // every 25.6 pixels; its door goes into the bottom wall.
    const std::string roomWithDoor = Click(kRoomButton) + ClickAt(400, 300) + Click(kFittingsPage) +
                                     Click(kDoorButton) + ClickAt(427, 304) + ClickAt(452, 304) +
                                     ClickAt(440, 290);
    // The band takes the room, its walls and its door; Ctrl+C copies them and
    // Ctrl+V drags a ghost whose lower-left corner lands at the click.
    const std::string copyAndPaste = Key("Escape") + BandSelect(380, 210, 525, 325) + Key("ctrl+c") +
                                     Key("ctrl+v") + "xdotool mousemove 560 330; sleep 0.3; " +
                                     "xdotool mousemove 581 312; sleep 0.5; " + Shot("planedit-1-paste-ghost") +
                                     ClickAt(581, 312);
    // Both rooms mirrored about a vertical line right of them: 編集 > 反転コピー > 垂直.
    const std::string mirror = BandSelect(380, 210, 700, 330) + Key("alt+e") + Key("i") + Key("v") +
                               "xdotool mousemove 700 300; sleep 0.3; " + ClickAt(709, 300);
    // 編集 > 全体回転 (the second item with the mnemonic R), and OK on "右" "90".
    const std::string rotate = Key("alt+e") + Key("r") + Key("r") + Key("Return") + WaitForWindow("回転") +
                               Shot("planedit-4-rotate-dialog") + Key("Return");
    RunScenario(Start() + roomWithDoor + Shot("planedit-0-room-with-door") + copyAndPaste +
                Shot("planedit-2-pasted") + mirror + Click(kWholeDrawingButton) + Shot("planedit-3-mirrored") +
                rotate + Click(kWholeDrawingButton) + Shot("planedit-5-rotated") + SaveAs(drawing) + Stop());

    CMessageService::Install(&m_messages);
    std::unique_ptr<CPlotDoc> saved = Open(drawing);
    CMessageService::Install(nullptr);
    ASSERT_NE(saved, nullptr) << "the drawing was saved where the user typed";
    const std::vector<CArchiBase*> rooms = AliveOnFirstStory(*saved, kTypeRoom);
    ASSERT_EQ(rooms.size(), 4u) << "the room, its pasted copy and the mirror images of both";
    EXPECT_EQ(AliveOnFirstStory(*saved, kTypeFitting).size(), 4u) << "each room keeps its door";
    std::vector<int> codes;
    for (CArchiBase* door : AliveOnFirstStory(*saved, kTypeFitting))
        codes.push_back(dynamic_cast<CFittingEx&>(*door).m_nPartCode);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), codes.front()), 2) << "mirror images are the other hand";
    // The rooms stood side by side; after a quarter turn they stand one above the other.
    CVector2F low, high;
    RoomsBox(rooms, low, high);
    EXPECT_GT(high.y - low.y, 2 * (high.x - low.x));
    const int oneRoom = PixelsOf("planedit-0-room-with-door", kRoomFill);
    EXPECT_GT(oneRoom, 1000);
    EXPECT_GT(PixelsOf("planedit-2-pasted", kRoomFill), oneRoom * 3 / 2) << "the copy is on the screen";
}
