#include "CEnvData.h"
#include "TestSheetSettings.h"
#include "UserScenario.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

// The whole main window once settled, not the usual corner of the screen:
// the drawing window is measured against the work area.
std::string MainWindowShot(const std::string& name)
{
    return "kv_settle; import -window \"$(xdotool search --onlyvisible --name '^Kalvento3' | head -1)\" " +
           UserScenarioTest::ShotPath(name) + "; ";
}

// Closes the drawings still open, one File → Close each, so that the work
// area shows empty.
std::string CloseEveryDrawing()
{
    return "for i in 1 2 3 4 5 6; do xdotool search --name '^Kalvento3 - ' >/dev/null || break; "
           "kv_key alt+f; kv_key c; done; ";
}

// The bounding box of the squares of that colour 20 pixels wide: a surface
// of it, not the odd pixel of a button's picture.
QRect BoxOfSurface(const QImage& image, QRgb colour)
{
    constexpr int kSide = 20;
    auto is = [&image, colour](int x, int y) { return image.valid(x, y) && image.pixel(x, y) == colour; };
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (is(x, y) && is(x + kSide - 1, y) && is(x, y + kSide - 1) && is(x + kSide - 1, y + kSide - 1))
                box |= QRect(x, y, kSide, kSide);
    return box;
}

// The title bar of the active drawing window: the box of its blue.
QRect ActiveTitleBar(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.blue() > 150 && colour.red() < 100)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The colour that most pixels of the image have.
QRgb CommonestColour(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// Writes an empty drawing under each name.
void WriteEmptyDrawings(CPlotApp& app, const std::vector<fs::path>& paths)
{
    UseTestSheetSettings(app.GetEnvData());
    CPlotDoc writer;
    ASSERT_TRUE(writer.OnNewDocument());
    for (const fs::path& path : paths)
        ASSERT_TRUE(writer.OnSaveDocument(path.string()));
}

// A step that notes in the file whether the shell condition holds: "what: yes" or "what: no".
std::string NoteInto(const fs::path& answers, const std::string& what, const std::string& condition)
{
    return "if " + condition + "; then echo '" + what + ": yes'; else echo '" + what + ": no'; fi >>" +
           Shell::Quote(answers.string()) + "; ";
}

} // namespace

// A drawing named on the command line, then a new drawing, whose window
// opens at most of the work area; then the first drawing is asked for again
// through the recent files, through File Open by another path (a link to it)
// and by a second start of the program, as from the desktop, which hands it
// over to the running program, as it does another drawing: each time one
// window of the drawing comes to the front, and closing it leaves no copy of
// it open.
TEST_F(UserScenarioTest, ADrawingOpenedThreeWaysHasOneWindowAndNewWindowsAWorkingSize)
{
    const fs::path drawing = m_home.file("plan.ZCG");
    const fs::path other = m_home.file("other.ZCG");
    ASSERT_NO_FATAL_FAILURE(WriteEmptyDrawings(m_app, {drawing, other}));
    const fs::path link = m_home.file("link.ZCG");
    fs::create_symlink(drawing, link);
    const fs::path answers = m_home.file("answers.txt");
    // The main window's title names the active drawing.
    auto titled = [](const std::string& name) {
        return "xdotool search --name 'Kalvento3 - " + name + "$' >/dev/null";
    };
    const std::string drawingShown = titled("plan\\.ZCG");
    const std::string newDrawing = Key("ctrl+n") + WaitFor(titled("無題[0-9]*"), "a new drawing's window");
    // Another start with the drawing: it ends at once, the drawing opened by the running program.
    auto startAgainWith = [&](const fs::path& path) {
        return "kv_input 'a second start with " + path.filename().string() + "'; timeout 60 " +
               Shell::Quote(KV_PROGRAM_PATH) + " " + Shell::Quote(path.string()) +
               " >/dev/null 2>&1; echo \"second start " + path.filename().string() + ": $?\" >>" +
               Shell::Quote(answers.string()) + "; ";
    };
    auto note = [&](const std::string& what, const std::string& condition) {
        return NoteInto(answers, what, condition);
    };
    const std::string oneMainWindow =
        "[ \"$(xdotool search --onlyvisible --name '^Kalvento3' | wc -l)\" -eq 1 ]";
    RunScenario(Start(drawing.string()) + WaitFor(drawingShown) + note("opened", drawingShown) + newDrawing +
                MainWindowShot("window-1-new-drawing") + Key("alt+f") + Key("1") + WaitFor(drawingShown) +
                note("recent files", drawingShown) + newDrawing + Key("ctrl+o") +
                TypeIntoFileDialog("^開く$", link) + WaitFor(drawingShown) + note("File Open", drawingShown) +
                newDrawing + startAgainWith(other) + WaitFor(titled("other\\.ZCG")) +
                note("another drawing handed over", titled("other\\.ZCG")) + startAgainWith(drawing) +
                WaitFor(drawingShown) + note("handed over", drawingShown) +
                note("one main window", oneMainWindow) + MainWindowShot("window-2-opened-again") +
                Key("alt+f") + Key("c") + WaitFor("! " + drawingShown) +
                note("closed", "! xdotool search --name 'plan\\.ZCG' >/dev/null") + CloseEveryDrawing() +
                MainWindowShot("window-3-closed") + Stop());

    EXPECT_EQ(ProgramRunner::ReadFile(answers), "opened: yes\n"
                                                "recent files: yes\n"
                                                "File Open: yes\n"
                                                "second start other.ZCG: 0\n"
                                                "another drawing handed over: yes\n"
                                                "second start plan.ZCG: 0\n"
                                                "handed over: yes\n"
                                                "one main window: yes\n"
                                                "closed: yes\n")
        << "each way brings the one window of the drawing to the front; a second start hands its drawing "
           "over and ends";
    const QImage shown((Shots() / "window-1-new-drawing.png").string().c_str());
    const QImage empty((Shots() / "window-3-closed.png").string().c_str());
    ASSERT_FALSE(shown.isNull());
    ASSERT_FALSE(empty.isNull());
    // The empty work area is the largest surface of one colour once every drawing is closed.
    const QRect area = BoxOfSurface(empty, CommonestColour(empty));
    ASSERT_FALSE(area.isEmpty());
    // The new drawing's window spans its title bar's width, from the bar down
    // to the bottom of the area, where the cascade sets the front window's edge.
    const QRect bar = ActiveTitleBar(shown.copy(area));
    ASSERT_FALSE(bar.isEmpty()) << "no active drawing window";
    EXPECT_GE(static_cast<double>(bar.width()) * (area.height() - bar.top()),
              0.5 * static_cast<double>(area.width()) * area.height())
        << "the new drawing's window is " << bar.width() << " wide from " << bar.top()
        << " down in the work area of " << area.width() << "x" << area.height();
}

// A second start hands a drawing over while the user answers 部屋設定: the
// dialog stays in front with the keyboard, and the drawing opens once the
// dialog has closed.
TEST_F(UserScenarioTest, ADrawingHandedOverDuringADialogOpensAfterItAndLeavesTheDialogInFront)
{
    const fs::path drawing = m_home.file("plan.ZCG");
    const fs::path other = m_home.file("other.ZCG");
    ASSERT_NO_FATAL_FAILURE(WriteEmptyDrawings(m_app, {drawing, other}));
    const fs::path answers = m_home.file("answers.txt");
    auto note = [&](const std::string& what, const std::string& condition) {
        return NoteInto(answers, what, condition);
    };
    const std::string otherShown = "xdotool search --name 'Kalvento3 - other\\.ZCG$' >/dev/null";
    // The dialog has the keyboard and lies above the main window (xwininfo
    // lists the windows from the top down).
    const std::string dialogInFront =
        R"sh(kv_rank() { xwininfo -root -children | grep -n "^ *$(printf '0x%x' "$1") " | cut -d: -f1; }; )sh"
        R"sh([ "$(xdotool getwindowfocus getwindowname)" = 部屋設定 ] && )sh"
        R"sh([ "$(kv_rank "$(xdotool search --onlyvisible --name '^部屋設定$' | head -1)")" -lt )sh"
        R"sh("$(kv_rank "$(xdotool search --onlyvisible --name '^Kalvento3' | head -1)")" ])sh";
    RunScenario(Start(drawing.string()) + Key("alt+o") + Key("r") + WaitForWindow("^部屋設定$") +
                "kv_input 'a second start with other.ZCG'; timeout 60 " + Shell::Quote(KV_PROGRAM_PATH) +
                " " + Shell::Quote(other.string()) + " >/dev/null 2>&1; echo \"second start: $?\" >>" +
                Shell::Quote(answers.string()) + "; kv_idle; " + note("dialog in front", dialogInFront) +
                note("opened during the dialog", otherShown) + Key("Escape") +
                WaitFor(otherShown, "the handed-over drawing after the dialog") +
                note("opened after the dialog", otherShown) + Stop());

    EXPECT_EQ(ProgramRunner::ReadFile(answers), "second start: 0\n"
                                                "dialog in front: yes\n"
                                                "opened during the dialog: no\n"
                                                "opened after the dialog: yes\n");
}

// A drawing named at start-up opens before the main window has its size:
// closed and opened again, it shows just as it showed the first time.
TEST_F(UserScenarioTest, ADrawingOpenedAtStartUpShowsAsWhenOpenedAgain)
{
    const fs::path drawing = m_home.file("3ldk.ZCG");
    Shell::Output(std::string(KV_WRITE_PLANS_PATH) + " --3ldk '" + m_home.path().string() + "' 3ldk.ZCG");
    const std::string shown = "xdotool search --name 'Kalvento3 - 3ldk\\.ZCG$' >/dev/null";
    const std::string openAgain = Key("alt+f") + Key("c") + WaitFor("! " + shown, "the drawing closed") +
                                  Key("alt+f") + Key("1") + WaitFor(shown, "the drawing opened again");
    RunScenario(Start(drawing.string()) + WaitFor(shown) + Shot("reopen-1-start-up") + openAgain +
                Shot("reopen-2-opened-again") + openAgain + Shot("reopen-3-opened-again") + Stop());

    // The rooms' box on the screen, as left, top, right and bottom.
    auto roomsIn = [](const std::string& shot) {
        const QRect box = BoxOfSurface(QImage((Shots() / (shot + ".png")).string().c_str()), kRoomFill);
        return std::array<int, 4>{box.left(), box.top(), box.right(), box.bottom()};
    };
    const std::array<int, 4> first = roomsIn("reopen-1-start-up");
    ASSERT_GT(first[2], first[0]) << "the rooms are on the screen";
    EXPECT_EQ(roomsIn("reopen-2-opened-again"), first);
    EXPECT_EQ(roomsIn("reopen-3-opened-again"), first) << "the second time";
}
