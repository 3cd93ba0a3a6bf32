#pragma once

// The fixture of the user scenarios: drives the program on a virtual X server.
#include "CArchiBase.h"
#include "CDrawArc.h"
#include "CDrawLine.h"
#include "CFittingEx.h"
#include "CFixtureEx.h"
#include "CHeadlessMessages.h"
#include "CHouse.h"
#include "CMessageService.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CRegistryStore.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CStoryData.h"
#include "ProgramRunner.h"
#include "ShellCommand.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace ProgramRunner;

// Screen places in the main window as the program lays it out on a
// 1280 x 900 screen: the palette's 6-mat room button, its wall page and wall
// button, the whole-drawing button of the tool bar.
inline constexpr const char* kRoomButton = "135 212";
inline constexpr const char* kWallPage = "27 483";
inline constexpr const char* kWallButton = "78 142";
inline constexpr const char* kWholeDrawingButton = "511 42";
// Below the palette's part area: the text and compass buttons and the end-mark choice.
inline constexpr const char* kTextButton = "47 524";
inline constexpr const char* kCompassButton = "138 524";
inline constexpr const char* kEndMarkChoice = "137 599";
// The palette's drafting page and its line and arc buttons.
inline constexpr int kDraftingPage[] = {162, 102};
inline constexpr int kLineButton[] = {79, 140};
inline constexpr int kArcButton[] = {79, 272};
// The fittings page with its door button, its window group and two-pane
// window; the fixtures page with its kitchen counter and stove buttons; in
// the burner-count dialog the three burners and OK.
inline constexpr const char* kFittingsPage = "92 102";
inline constexpr const char* kDoorButton = "78 142";
inline constexpr const char* kWindowGroup = "27 178";
inline constexpr const char* kWindowButton = "78 160";
inline constexpr const char* kFixturesPage = "128 102";
inline constexpr const char* kCounterButton = "134 148";
inline constexpr const char* kStoveButton = "78 285";
inline constexpr const char* kThreeBurners = "560 410";
inline constexpr const char* kBurnersOk = "590 474";
// The palette's group buttons and the second column of its part buttons.
inline constexpr const char* kWesternGroup = "27 136";
inline constexpr const char* kJapaneseGroup = "27 179";
inline constexpr const char* kKitchenGroup = "27 222";
inline constexpr const char* kBathGroup = "27 352";
inline constexpr const char* kPolygonButton = "135 142";
inline constexpr const char* kSecondRowRight = "135 281"; // 8帖 of the kitchen group
inline constexpr const char* kFourthRowRight = "135 350"; // WC1帖 of the wet-room group
inline constexpr const char* kAreaExportButton = "251 42";
inline constexpr const char* kFileMenu = "40 8";
// Places in the print dialog, from its top-left corner: "縮尺を指定する(&S)" and "1/100".
inline constexpr int kAtScaleCheck[2] = {28, 133};
inline constexpr int kOneHundredthRadio[2] = {216, 133};
// The fill of a Western-style room on the screen.
inline const QRgb kRoomFill = qRgb(255, 255, 187);

// Drives the program on a virtual X server with xdotool, as a user would, and
// keeps the screenshots under the build folder.
class UserScenarioTest : public ProgramRunTest {
protected:
    void SetUp() override
    {
        if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xvfb-run or xdotool is not installed";
        fs::create_directories(Shots());
    }

    static fs::path Shots() { return fs::path(KV_BUILD_DIR) / "screenshots"; }
    static std::string Shot(const std::string& name)
    {
        return "import -window root -crop 900x650+0+0 '" + (Shots() / (name + ".png")).string() + "'; ";
    }
    static std::string Click(const char* at)
    {
        return std::string("xdotool mousemove ") + at + " click 1; sleep 1; ";
    }
    static std::string ClickAt(int x, int y)
    {
        return "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
               "; sleep 0.4; xdotool click 1; sleep 1; ";
    }
    static std::string Key(const std::string& keys) { return "xdotool key " + keys + "; sleep 1; "; }
    // Moves over the point in two steps, so that a rubber band follows, and clicks there.
    static std::string DragClickAt(int x, int y)
    {
        return "xdotool mousemove " + std::to_string(x - 20) + " " + std::to_string(y - 20) +
               "; sleep 0.3; " + ClickAt(x, y);
    }
    // Starts the program (with a drawing when given) and waits for its window
    // and for the splash window (three seconds) to go.
    static std::string Start(const std::string& drawing = {})
    {
        std::string command = std::string("'") + KV_PROGRAM_PATH + "'";
        if (!drawing.empty())
            command += " '" + drawing + "'";
        return command + " & program=$!; xdotool search --sync --name Kalvento3 >/dev/null; sleep 5; ";
    }
    // Waits (up to ten seconds) for the shell condition, so that a slow machine gets its time.
    static std::string WaitFor(const std::string& condition)
    {
        return "for i in $(seq 50); do " + condition + " && break; sleep 0.2; done; ";
    }
    // Saves through the save dialog, typing the path, and waits for the file.
    static std::string SaveAs(const fs::path& path)
    {
        const std::string quoted = "'" + path.string() + "'";
        return "xdotool key ctrl+s; " +
               WaitFor("xdotool search --onlyvisible --name 名前を付けて保存 >/dev/null") +
               "sleep 1; xdotool type --delay 40 " + quoted + "; sleep 0.5; xdotool key Return; " +
               WaitFor("[ -s " + quoted + " ]") + "sleep 1; ";
    }
    static std::string Stop() { return "kill $program; wait $program; "; }
    // Waits for the visible window of that title.
    static std::string WaitForWindow(const std::string& title)
    {
        return WaitFor("xdotool search --onlyvisible --name '" + title + "' >/dev/null") + "sleep 1; ";
    }
    // Types a path into the file dialog of that title and confirms it.
    static std::string TypeIntoFileDialog(const std::string& title, const fs::path& path)
    {
        return WaitForWindow(title) + "xdotool type --delay 40 '" + path.string() +
               "'; sleep 0.5; xdotool key Return; sleep 1; ";
    }
    // Clicks a point of the window of that title, counted from its top-left corner.
    static std::string ClickInWindow(const std::string& title, const int (&at)[2])
    {
        return "eval $(xdotool search --onlyvisible --name '" + title +
               "' | head -1 | xargs xdotool getwindowgeometry --shell); xdotool mousemove $((X + " +
               std::to_string(at[0]) + ")) $((Y + " + std::to_string(at[1]) + ")) click 1; sleep 0.5; ";
    }

    // Clicks a point of the window of that title, counted back from its
    // bottom-right corner: buttons under a page whose height may change.
    static std::string ClickInWindowFromBottomRight(const std::string& title, const int (&at)[2])
    {
        return "eval $(xdotool search --onlyvisible --name '" + title +
               "' | head -1 | xargs xdotool getwindowgeometry --shell); xdotool mousemove $((X + WIDTH - " +
               std::to_string(at[0]) + ")) $((Y + HEIGHT - " + std::to_string(at[1]) +
               ")) click 1; sleep 0.5; ";
    }

    void RunScenario(const std::string& script)
    {
        auto environment = userEnvironment();
        environment["QT_QPA_PLATFORM"] = "xcb";
        const RunResult result = RunProgram(
            OnVirtualScreen(script + "true", "1280x900x24"),
            EnvironmentWith(environment), m_home.file("stderr.txt"));
        ASSERT_TRUE(result.exited) << result.errors;
    }

    // Counts the pixels of the colour in a screenshot.
    static int PixelsOf(const std::string& name, QRgb colour)
    {
        QImage image((Shots() / (name + ".png")).string().c_str());
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    // The distance in pixels between the centres of the first and the last
    // dark run of the row through the middle of the dark pixels: the side
    // walls of a lone room.
    static double DistanceBetweenSideWalls(const QImage& page)
    {
        auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
        int top = page.height(), bottom = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); x += 2)
                if (dark(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    break;
                }
        if (bottom < 0)
            return 0.0;
        // A quarter down, clear of the room's name in the middle.
        const int y = top + (bottom - top) / 4;
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < page.width(); ++x) {
            if (!dark(x, y))
                continue;
            if (!runs.empty() && runs.back().second == x - 1)
                runs.back().second = x;
            else
                runs.push_back({x, x});
        }
        if (runs.size() < 2)
            return 0.0;
        return (runs.back().first + runs.back().second) / 2.0 -
               (runs.front().first + runs.front().second) / 2.0;
    }

    // The alive elements of the type on the first story of a saved drawing.
    std::vector<CArchiBase*> AliveOnFirstStory(CPlotDoc& drawing, int type)
    {
        std::vector<CArchiBase*> found;
        for (auto& child : *drawing.GetPlan()->GetHouse().GetChildList()) {
            CArchiBase* element = child.get();
            if (element && element->GetType() == type && element->IsAlive() && element->GetStory() &&
                element->GetStory()->m_nNumber == 1)
                found.push_back(element);
        }
        return found;
    }

    // The saved drawing, read back by the document as the program reads it;
    // what it would say goes to the headless messages.
    std::unique_ptr<CPlotDoc> Open(const fs::path& path)
    {
        CMessageService::Install(&m_messages);
        auto drawing = std::make_unique<CPlotDoc>();
        const bool read = drawing->OnOpenDocument(path.string());
        CMessageService::Install(nullptr);
        return read ? std::move(drawing) : nullptr;
    }

    TempDir m_appFolders;
    CRegistryStore m_store{m_appFolders.file("registry.txt")};
    CPlotApp m_app{{(m_appFolders.path() / "user/").string(), (m_appFolders.path() / "program/").string()},
                   &m_store};
    CHeadlessMessages m_messages;
};
