/*
 * Plays whole user sessions against the running program and judges what they leave behind. Each
 * test joins shell steps into one string, and nothing happens on the screen until RunScenario
 * plays that string, so the order of the joined pieces is the order of the user's actions.
 * Afterwards the saved drawing is read back in the test's own process through Open, and the
 * screenshots are judged by counting pixels of one colour. Screen positions are fixed, so a step
 * often depends on the palette page or group an earlier step opened. Screenshots of all the tests
 * share one folder, so their names must differ between tests.
 */
#include "UserScenario.h"

#include "CArchiBaseEx.h"

#include <cstdio>
#include <fstream>

TEST_F(UserScenarioTest, TwoRoomsAndAWallAreSavedAndOpenAgainAsDrawn)
{
    const fs::path drawing = m_home.file("plan.ZCG");
    // The free wall runs at y 450, well below rooms whose lower edge is near 305, so it shares no
    // wall with them. Stopping the program and starting it with the file makes the second
    // screenshot show what was read from disk, not what was still in memory.
    RunScenario(Start() + Click(kRoomButton) + ClickAt(400, 300) + Click(kRoomButton) + ClickAt(560, 300) +
                Click(kWallPage) + Click(kWallButton) + ClickAt(300, 450) + ClickAt(700, 450) +
                Shot("drawn-two-rooms-and-a-wall") + SaveAs(drawing) + Stop() + Start(drawing.string()) +
                Shot("reopened-two-rooms-and-a-wall") + Stop());

    std::unique_ptr<CPlotDoc> saved = Open(drawing);
    ASSERT_NE(saved, nullptr) << "the drawing was saved where the user typed";
    EXPECT_EQ(AliveOnFirstStory(*saved, kTypeRoom).size(), 2u);
    // AliveOnFirstStory looks only at the house's direct children, so walls are counted beside the
    // rooms, not inside them: 2 x 4 + 1 = 9.
    EXPECT_EQ(AliveOnFirstStory(*saved, kTypeWall).size(), 9u) << "four around each room and the free wall";
    // Both rooms are on the screen again, fitted to the window.
    const int drawnFill = PixelsOf("drawn-two-rooms-and-a-wall", kRoomFill);
    EXPECT_GT(drawnFill, 1000);
    // Opening fits the drawing to the window, so its scale may differ from the one it was drawn
    // at. Half the first count allows for that and still fails when a room's fill is largely
    // missing: 15000 pixels drawn need more than 7500 on reopening.
    EXPECT_GT(PixelsOf("reopened-two-rooms-and-a-wall", kRoomFill), drawnFill / 2);
}

// The drag from (450, 260) to (480, 400) shifts the first room by 30 to the right and 140 down, to
// roughly (430, 368) to (535, 445). The later click at (480, 410) therefore hits it only if the
// redo took effect; after the undo alone that spot is empty. The new place is also clear of the
// second room, so no fill is hidden by overlap.
TEST_F(UserScenarioTest, SelectMoveUndoRedoDeleteAndWholeDrawing)
{
    const fs::path drawing = m_home.file("edited.ZCG");
    // The first room spans about (400, 228) to (505, 305) on the screen.
    RunScenario(Start() + Click(kRoomButton) + ClickAt(400, 300) + Click(kRoomButton) + ClickAt(560, 300) +
                Shot("edit-1-two-rooms") + ClickAt(450, 260) + Shot("edit-2-selected") + PressAt(450, 260) +
                MoveTo(460, 300) + MoveTo(470, 350) + MoveTo(480, 400) + Release() + Shot("edit-3-moved") +
                Key("ctrl+z") + Shot("edit-4-undone") + Key("ctrl+r") + Shot("edit-5-redone") +
                ClickAt(480, 410) + Key("alt+e") + Key("d") + Shot("edit-6-deleted") +
                Click(kWholeDrawingButton) + Shot("edit-7-whole-drawing") + SaveAs(drawing) + Stop());

    std::unique_ptr<CPlotDoc> saved = Open(drawing);
    ASSERT_NE(saved, nullptr);
    // The pointers belong to the saved document's child list, so they are good only while that
    // document lives.
    const std::vector<CArchiBase*> rooms = AliveOnFirstStory(*saved, kTypeRoom);
    ASSERT_EQ(rooms.size(), 1u) << "the moved room was deleted";
    CVector2F low, high;
    rooms.front()->GetExtents(low, high);
    // The one left is the second room, where it was drawn: right of the first.
    const int twoRooms = PixelsOf("edit-1-two-rooms", kRoomFill);
    EXPECT_GT(twoRooms, 1000);
    EXPECT_NEAR(PixelsOf("edit-3-moved", kRoomFill), twoRooms, twoRooms / 20) << "moving keeps both rooms";
    // With one of two equal rooms gone about half the fill remains, and two thirds lies between
    // one room and two: of 15000 pixels about 7500 stay, under the limit of 10000. The
    // multiplication comes first so that integer division loses next to nothing.
    EXPECT_LT(PixelsOf("edit-6-deleted", kRoomFill), twoRooms * 2 / 3);
    EXPECT_GT(PixelsOf("edit-7-whole-drawing", kRoomFill), twoRooms / 2) << "the room left fills the window";
}

TEST_F(UserScenarioTest, ATextALineWithAnArrowAnArcAndTheCompassAreSavedAndOpenAgain)
{
    const fs::path drawing = m_home.file("annotated.ZCG");
    // The end mark: two turns of the wheel over its choice give "黒矢印".
    const std::string wheelDown = std::string("kv_click ") + kEndMarkChoice + " 5; ";
    // Chosen before the line is drawn, so that the line takes it; the saved line's endKind is
    // checked for it below.
    const std::string blackArrowAtTheEnd = wheelDown + wheelDown;
    // Plain letters: xdotool types characters outside the keyboard map through a
    // borrowed key code, which a busy program sometimes reads too late.
    const std::string text = Click(kTextButton) + Type("LDK", 200) + Key("Return") + ClickAt(300, 200);
    const std::string line = ClickAt(kDraftingPage[0], kDraftingPage[1]) +
                             ClickAt(kLineButton[0], kLineButton[1]) + ClickAt(300, 300) +
                             DragClickAt(550, 300);
    // Has no click on the drafting page, so it must follow the line's steps, which open it. Seen
    // from the first click at (650, 300), the last two lie straight up and straight left, which
    // gives the 90 and 180 degrees expected below. The last click is 90 pixels out and the second
    // 100; the checks look at the angles alone.
    const std::string arc = ClickAt(kArcButton[0], kArcButton[1]) + ClickAt(650, 300) +
                            DragClickAt(750, 300) + DragClickAt(650, 200) + DragClickAt(560, 300);
    const std::string compass =
        Click(kCompassButton) + Key("Return") + ClickAt(400, 450) + DragClickAt(470, 520);
    RunScenario(Start() + blackArrowAtTheEnd + text + line + arc + compass + Shot("annotated-drawn") +
                SaveAs(drawing) + Stop() + Start(drawing.string()) + Shot("annotated-reopened") + Stop());

    std::unique_ptr<CPlotDoc> saved = Open(drawing);
    ASSERT_NE(saved, nullptr);
    const std::vector<CArchiBase*> texts = AliveOnFirstStory(*saved, kTypeText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->GetName(), "文字：LDK");
    const std::vector<CArchiBase*> lines = AliveOnFirstStory(*saved, kTypeLine);
    ASSERT_EQ(lines.size(), 1u);
    auto* drawnLine = dynamic_cast<CDrawLine*>(lines.front());
    ASSERT_NE(drawnLine, nullptr);
    EXPECT_EQ(drawnLine->Attributes().endKind, 2) << "the black arrow chosen on the palette";
    const std::vector<CArchiBase*> arcs = AliveOnFirstStory(*saved, kTypeArc);
    ASSERT_EQ(arcs.size(), 1u);
    auto* drawnArc = dynamic_cast<CDrawArc*>(arcs.front());
    ASSERT_NE(drawnArc, nullptr);
    EXPECT_NEAR(drawnArc->startAngle, 90.0, 1.0);
    EXPECT_NEAR(drawnArc->endAngle, 180.0, 1.0);
    EXPECT_EQ(AliveOnFirstStory(*saved, kTypeCompass).size(), 1u);
    // The drawing is on the screen again.
    const QRgb ink = qRgb(0, 0, 0);
    const int drawnInk = PixelsOf("annotated-drawn", ink);
    EXPECT_GT(drawnInk, 300);
    EXPECT_GT(PixelsOf("annotated-reopened", ink), drawnInk / 3);
}

TEST_F(UserScenarioTest, ADoorAWindowAndAKitchenCounterWithAStoveAreSavedAndOpenAgain)
{
    // The clicks are the room's corner plus whole grid steps of 25.6 pixels: x 427, 452 and 478
    // are one, two and three steps right of 401. The door from 427 to 452 is thus 910 mm wide, and
    // the counter from 427 to 478 is 1820 mm long. If the starting scale or the room's place
    // changes, all these points must be worked out again.
    const fs::path drawing = m_home.file("kitchen.ZCG");
    // A 6-mat room spans (401, 228) to (503, 304) on the screen, 910 mm to
    // every 25.6 pixels; the grid snaps the clicks onto its walls.
    RunScenario(Start() + Click(kRoomButton) + ClickAt(400, 300) +
                // A door in the bottom wall, opening into the room.
                Click(kFittingsPage) + Click(kDoorButton) + ClickAt(427, 304) + ClickAt(452, 304) +
                ClickAt(440, 290) +
                // A two-pane window in the left wall.
                Click(kWindowGroup) + Click(kWindowButton) + ClickAt(401, 253) + ClickAt(401, 279) +
                // A kitchen counter against the top wall, two grid steps long.
                Click(kFixturesPage) + Click(kCounterButton) + ClickAt(427, 228) + ClickAt(478, 228) +
                ClickAt(452, 253) +
                // A stove of three burners on it.
                Click(kStoveButton) + WaitForWindow("コンロ数の設定") + Click(kThreeBurners) +
                Click(kBurnersOk) + ClickAt(452, 242) + ClickAt(440, 235) + ClickAt(457, 249) +
                ClickAt(448, 242) + Shot("drawn-door-window-kitchen") + SaveAs(drawing) + Stop() +
                Start(drawing.string()) + Shot("reopened-door-window-kitchen") + Stop());

    std::unique_ptr<CPlotDoc> saved = Open(drawing);
    ASSERT_NE(saved, nullptr) << "the drawing was saved where the user typed";
    EXPECT_EQ(AliveOnFirstStory(*saved, kTypeRoom).size(), 1u);
    std::vector<int> fittingCodes;
    for (CArchiBase* element : AliveOnFirstStory(*saved, kTypeFitting))
        fittingCodes.push_back(dynamic_cast<CFittingEx&>(*element).m_nPartCode);
    // Sorting makes the checks independent of the order in the file: both accepted door codes are
    // below 0x9706, so the door comes first and the window second.
    std::sort(fittingCodes.begin(), fittingCodes.end());
    ASSERT_EQ(fittingCodes.size(), 2u) << "a door and a window";
    EXPECT_TRUE(fittingCodes[0] == 0x9500 || fittingCodes[0] == 0x9502) << fittingCodes[0];
    EXPECT_EQ(fittingCodes[1], 0x9706);
    const std::vector<CArchiBase*> fixtures = AliveOnFirstStory(*saved, kTypeFixture);
    ASSERT_EQ(fixtures.size(), 1u) << "the counter, holding the stove";
    auto& counter = dynamic_cast<CFixtureEx&>(*fixtures.front());
    EXPECT_EQ(counter.m_nPartCode, 0x9C49);
    // The stove is reached through its counter because it does not appear among the story's own
    // fixtures, which is why the count above is one.
    ASSERT_NE(counter.FindStove(), nullptr);
    EXPECT_EQ(counter.FindStove()->m_nPartCode, 65523);
    // The room is on the screen again, fitted to the window.
    const int drawnFill = PixelsOf("drawn-door-window-kitchen", kRoomFill);
    EXPECT_GT(drawnFill, 1000);
    EXPECT_GT(PixelsOf("reopened-door-window-kitchen", kRoomFill), drawnFill / 2);
}

namespace {

// The part codes of the alive fixtures anywhere in a drawing, rooms' children included.
std::multiset<int> FixtureCodes(CArchiBase& element)
{
    // A multiset keeps equal codes apart, so callers can tell one tatami or bathtub from two.
    std::multiset<int> codes;
    if (auto* fixture = dynamic_cast<CFixtureEx*>(&element); fixture && fixture->IsAlive())
        codes.insert(fixture->m_nPartCode);
    // The alive test above covers only the element itself; children are visited whatever the state
    // of their parent. GetNextChild moves the position on, so the loop needs no step of its own,
    // and empty child slots are passed over.
    if (auto* parent = dynamic_cast<CArchiBaseEx*>(&element))
        for (auto position = parent->GetHeadChildPosition(); position;)
            if (CArchiBase* child = parent->GetNextChild(position))
                codes.merge(FixtureCodes(*child));
    return codes;
}

// One line per visible window of the program: its type and its window manager hints.
std::string RecordWindowHints(const fs::path& file)
{
    // The shell expands $program when the step runs, so this belongs after Start(). Output is
    // appended, letting several calls gather their windows in one file. The path stands in plain
    // single quotes and must not contain one.
    return "for w in $(xdotool search --onlyvisible --pid $program); do echo \"$(xprop -id $w "
           "_NET_WM_WINDOW_TYPE) | $(xprop -id $w _MOTIF_WM_HINTS)\"; done >> '" +
           file.string() + "'; ";
}

// Turns on the tatami display of the registered room type 和室, as a user who
// registered it with tatami shown has it; the first start registered the types.
void ShowTatamiOfTheRegisteredJapaneseRoom(const fs::path& registry)
{
    std::string text = ReadFile(registry);
    const size_t section = text.find("RoomData\\和室]");
    const std::string off = "\"SheetViewOnOff\"=dword:00000000";
    // Searching from the section's start skips the same setting of room types listed earlier. A
    // missing section is passed on as npos, so the one assertion below covers both misses.
    const size_t value = section == std::string::npos ? section : text.find(off, section);
    ASSERT_NE(value, std::string::npos) << "the first start registered the room types";
    text.replace(value, off.size(), "\"SheetViewOnOff\"=dword:00000001");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // program starts again.
    std::ofstream(registry, std::ios::binary) << text;
}

} // namespace

TEST_F(UserScenarioTest, AThreeLdkFromThePaletteIsEditedSavedUndoneAndReopenedFromTheRecentFiles)
{
    // A run of its own, because the registry file must exist before it can be edited, and the edit
    // must be made while the program is not running.
    RunScenario(Start() + Stop());
    ShowTatamiOfTheRegisteredJapaneseRoom(registryFile());
    const fs::path drawing = m_home.file("3ldk.ZCG");
    const fs::path hints = m_home.file("hints.txt");
    const char* sixMatJapanese = "79 350";
    // The same screen place gives a different part under each group: kRoomButton is a Western room
    // first and the bath once kBathGroup is chosen, so each group click must stay ahead of its
    // parts. The six polygon corners form an L, and Return ends it.
    const std::string rooms =
        Click(kJapaneseGroup) + Click(sixMatJapanese) + ClickAt(250, 300) + Click(kWesternGroup) +
        Click(kRoomButton) + ClickAt(380, 300) + Click(kRoomButton) + ClickAt(510, 300) +
        // The kitchen's 8 mats, named ＬＤＫ, the last of the kitchen names, in the room-name dialog.
        Click(kKitchenGroup) + Click(kSecondRowRight) + ClickAt(250, 460) + WaitForWindow("部屋名の設定") +
        Key("Tab") + Key("End") + Shot("3ldk-01-room-name") + RecordWindowHints(hints) + Key("Return") +
        Click(kBathGroup) + Click(kRoomButton) + ClickAt(380, 430) + Click(kFourthRowRight) +
        ClickAt(450, 430) + Click(kWesternGroup) + Click(kPolygonButton) + ClickAt(560, 360) +
        ClickAt(700, 360) + ClickAt(700, 460) + ClickAt(630, 460) + ClickAt(630, 420) + ClickAt(560, 420) +
        MoveTo(560, 360) + Key("Return");
    // Spelled out instead of using SaveAs, since the screenshot and the window hints must be taken
    // while the dialog is open.
    const std::string save = Key("ctrl+s") + WaitForWindow("名前を付けて保存") + Shot("3ldk-07-save-dialog") +
                             RecordWindowHints(hints) + Type(drawing.string()) + Key("Return") +
                             WaitForFile(drawing);
    // The click at (430, 260) falls in the first Western room, placed at (380, 300). Saving comes
    // before the last undo, so the file holds all seven rooms, while the undo leaves a change that
    // makes the exit command ask about saving.
    RunScenario(Start() + rooms + Shot("3ldk-02-drawn") + ClickAt(430, 260) + Key("Delete") +
                Shot("3ldk-03-deleted") + Key("alt+BackSpace") + Shot("3ldk-04-restored") + Key("Prior") +
                ClickAt(450, 350) + Shot("3ldk-05-zoomed-in") + Key("Next") + ClickAt(450, 350) +
                Shot("3ldk-06-zoomed-out") + save + Key("ctrl+z") + Shot("3ldk-08-undone") + Key("alt+f") +
                Key("x") + Shot("3ldk-09-save-question") + RecordWindowHints(hints) + Stop() + Start() +
                Key("alt+f") + Shot("3ldk-10-recent-files") + Key("1") + Shot("3ldk-11-reopened") +
                Key("ctrl+n") + Shot("3ldk-12-second-drawing") + Key("alt+f") + Key("c") +
                Shot("3ldk-13-second-closed") + Stop());

    std::unique_ptr<CPlotDoc> saved = Open(drawing);
    ASSERT_NE(saved, nullptr) << "the drawing was saved where the user typed";
    // Names repeat, so a plain set would not do: the three 洋室 would merge and seven rooms would
    // count as five.
    std::multiset<std::string> names;
    for (CArchiBase* room : AliveOnFirstStory(*saved, kTypeRoom))
        names.insert(dynamic_cast<CRoomEx*>(room)->GetRoomData().Name);
    EXPECT_EQ(names.size(), 7u) << "three rooms, the LDK, bath, toilet and the polygon room";
    for (const char* name : {"和室", "ＬＤＫ", "浴室", "トイレ"})
        EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(names.count("洋室"), 3u) << "two from the fixed size buttons and the polygon room";
    const std::multiset<int> fixtures = FixtureCodes(saved->GetPlan()->GetHouse());
    EXPECT_EQ(fixtures.count(40966), 1u) << "the tatami of six mats in the 和室";
    EXPECT_EQ(fixtures.count(38928), 1u) << "the bathtub";
    EXPECT_EQ(fixtures.count(40708) + fixtures.count(40705), 1u) << "the toilet";

    const int drawnFill = PixelsOf("3ldk-02-drawn", kRoomFill);
    // The mats are drawn over the 和室's green floor.
    EXPECT_LT(PixelsOf("3ldk-02-drawn", qRgb(214, 231, 203)), 2000) << "the 和室 shows its tatami";
    EXPECT_LT(PixelsOf("3ldk-03-deleted", kRoomFill), drawnFill) << "Delete removed the selected room";
    EXPECT_NEAR(PixelsOf("3ldk-04-restored", kRoomFill), drawnFill, drawnFill / 20)
        << "Alt+Backspace undid it";
    EXPECT_GT(PixelsOf("3ldk-05-zoomed-in", kRoomFill), drawnFill) << "PageUp zoomed in";
    const int reopened = PixelsOf("3ldk-11-reopened", kRoomFill);
    EXPECT_GT(reopened, 1000) << "the recent file opened again";
    EXPECT_NEAR(PixelsOf("3ldk-13-second-closed", kRoomFill), reopened, reopened / 10)
        << "a second drawing neither squeezed the first nor left it behind when closed";

    // Dialogs offer no minimise or maximise: neither the functions nor the
    // decorations of their hints name them.
    std::ifstream lines(hints);
    int dialogs = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("_NET_WM_WINDOW_TYPE_DIALOG") == std::string::npos)
            continue;
        ++dialogs;
        unsigned flags = 0, functions = 0, decorations = 0;
        // The search for "= " starts at the Motif half because the window type before it has one
        // too. A window without those hints has no such text; npos + 2 then wraps to 1, no number
        // is read, and the assertion reports the line.
        ASSERT_EQ(std::sscanf(line.substr(line.find("= ", line.find("_MOTIF")) + 2).c_str(), "%x, %x, %x",
                              &flags, &functions, &decorations),
                  3)
            << line;
        // In the Motif hints minimise and maximise are 0x08 and 0x10 among the functions, 0x20 and
        // 0x40 among the decorations. Functions of 0x24, move and close, pass; 0x2c adds minimise
        // and fails.
        EXPECT_EQ(functions & 0x18u, 0u) << line;
        EXPECT_EQ(decorations & 0x60u, 0u) << line;
    }
    // One dialog is open at each of the three recordings; main windows are recorded as well but
    // skipped by their type.
    EXPECT_GE(dialogs, 3) << "the room names, the save dialog and the save question";
}

TEST_F(UserScenarioTest, AnAreaIsExportedAsAnImageAndThePlanPrintedToAPdfAtOneHundredth)
{
    if (std::system("command -v pdftoppm >/dev/null 2>&1 && command -v identify >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftoppm or identify is not installed";
    const fs::path image = m_home.file("area.jpg");
    const fs::path pdf = m_home.file("plan.pdf");
    // The 6-mat room is 3640 mm wide between the centres of its side walls.
    RunScenario(Start() + Click(kRoomButton) + ClickAt(400, 300) + Click(kAreaExportButton) +
                ClickAt(300, 180) + MoveTo(560, 300) + MoveTo(640, 420) + Shot("output-1-area-band") +
                ClickAt(650, 430) + TypeIntoFileDialog("名前を付けて保存", image) +
                WaitForWindow("画像設定") + Shot("output-2-image-settings") + Key("Return") +
                Shot("output-3-saved-message") + Key("Return") + Click(kFileMenu) + Key("p") +
                WaitForWindow("印刷") + ClickInWindow("印刷", kAtScaleCheck) +
                ClickInWindow("印刷", kOneHundredthRadio) + Shot("output-4-print-dialog") + Key("Return") +
                TypeIntoFileDialog("ファイルへ出力", pdf) + WaitForFile(pdf) + Stop());

    ASSERT_TRUE(fs::exists(image)) << "the area was exported";
    EXPECT_EQ(Shell::Output("identify -format '%m %w %h' " + Shell::Quote(image.string())), "JPEG 350 350")
        << "the settings' square image";
    ASSERT_TRUE(fs::exists(pdf)) << "the page was printed to the file";
    // 254 dpi: ten pixels to the millimetre.
    const fs::path page = Shots() / "output-5-printed-page";
    // With -singlefile pdftoppm adds no page number, only the extension, so the picture's name is
    // known beforehand.
    std::system(
        ("pdftoppm -r 254 -singlefile -png " + Shell::Quote(pdf.string()) + " " + Shell::Quote(page.string()))
            .c_str());
    QImage rendered((page.string() + ".png").c_str());
    ASSERT_FALSE(rendered.isNull());
    // Measuring between wall centres keeps the walls' drawn thickness out of the result. About 364
    // pixels give 36.4 mm, and the tolerance of 0.5 mm is five pixels. A page without two dark
    // runs measures 0 and fails.
    const double wallCentres = DistanceBetweenSideWalls(rendered) / 10.0;
    EXPECT_NEAR(wallCentres, 36.4, 0.5) << "3640 mm at 1/100";
}
