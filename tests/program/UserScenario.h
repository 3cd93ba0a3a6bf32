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
// keeps the screenshots under the build folder. The steps are the shell
// functions of ScenarioSteps.sh: each waits for what it needs.
class UserScenarioTest : public ProgramRunTest {
public:
    // The steps, for the scripts of the scenarios and of their helpers.
    static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    static fs::path Shots() { return fs::path(KV_BUILD_DIR) / "screenshots"; }
    static std::string ShotPath(const std::string& name)
    {
        return Shell::Quote((Shots() / (name + ".png")).string());
    }
    // The settled screen's top-left part, where the drawing windows are.
    static std::string Shot(const std::string& name)
    {
        return "kv_shot " + ShotPath(name) + " 900x650+0+0; ";
    }
    // The whole settled screen, for dialogs reaching past that part.
    static std::string WholeShot(const std::string& name) { return "kv_shot " + ShotPath(name) + "; "; }
    static std::string Click(const char* at) { return std::string("kv_click ") + at + "; "; }
    static std::string ClickAt(int x, int y) { return "kv_click " + At(x, y) + "; "; }
    static std::string RightClickAt(int x, int y) { return "kv_click " + At(x, y) + " 3; "; }
    static std::string MoveTo(int x, int y) { return "kv_move " + At(x, y) + "; "; }
    // A drag: the button pressed at one point, the pointer moved, the button released.
    static std::string PressAt(int x, int y) { return "kv_press " + At(x, y) + "; "; }
    static std::string Release() { return "kv_release; "; }
    // One key, or several (xdotool's names) one after the other.
    static std::string Key(const std::string& keys) { return "kv_key " + keys + "; "; }
    // The keys sent while the program is held up, which handles them after
    // they are let go, as a program on a busy machine does.
    static std::string KeyWhileBusy(const std::string& keys) { return "kv_key_while_busy " + keys + "; "; }
    // Typed a key at a time, the milliseconds given apart.
    static std::string Type(const std::string& text, int delay = 40)
    {
        return "kv_type " + std::to_string(delay) + " " + Shell::Quote(text) + "; ";
    }
    // Moves over the point in two steps, so that a rubber band follows, and clicks there.
    static std::string DragClickAt(int x, int y) { return MoveTo(x - 20, y - 20) + ClickAt(x, y); }
    static std::string DoubleClickAt(int x, int y) { return "kv_double_click " + At(x, y) + "; "; }
    // Starts the program (with a drawing when given) and waits for its main
    // window, the splash window gone and the program idle.
    static std::string Start(const std::string& drawing = {})
    {
        return "kv_start " + Shell::Quote(KV_PROGRAM_PATH) +
               (drawing.empty() ? "" : " " + Shell::Quote(drawing)) + "; ";
    }
    // Waits until the shell condition holds; a failure names what, or else the condition.
    static std::string WaitFor(const std::string& condition, const std::string& what = {})
    {
        return "kv_wait " + Shell::Quote(what.empty() ? condition : what) + " " + Shell::Quote(condition) +
               "; ";
    }
    // Waits for the program to have written the file: there, not empty, and the program idle again.
    static std::string WaitForFile(const fs::path& path)
    {
        return "kv_file " + Shell::Quote(path.string()) + "; ";
    }
    // Saves through the save dialog, typing the path, and waits for the file.
    static std::string SaveAs(const fs::path& path)
    {
        return "kv_save_as " + Shell::Quote(path.string()) + "; ";
    }
    // Saves the drawing under its own name and waits for the file to change.
    static std::string SaveInPlace(const fs::path& path)
    {
        return "kv_save_in_place " + Shell::Quote(path.string()) + "; ";
    }
    // Ends the program and waits for it to be gone.
    static std::string Stop() { return "kv_stop; "; }
    // Waits for the program, asked to end through its own commands, to be gone.
    static std::string WaitForExit() { return "kv_ended; "; }
    // Waits for the visible window of that title (a regular expression).
    static std::string WaitForWindow(const std::string& title)
    {
        return "kv_window " + Shell::Quote(title) + "; ";
    }
    // Types a path into the file dialog of that title and confirms it.
    static std::string TypeIntoFileDialog(const std::string& title, const fs::path& path)
    {
        return "kv_type_into_file_dialog " + Shell::Quote(title) + " " + Shell::Quote(path.string()) + "; ";
    }
    // Clicks a point of the window of that title, counted from its top-left corner.
    static std::string ClickInWindow(const std::string& title, const int (&at)[2])
    {
        return "kv_click_in_window " + Shell::Quote(title) + " " + At(at[0], at[1]) + "; ";
    }

    // Clicks a point of the window of that title, counted back from its
    // bottom-right corner: buttons under a page whose height may change.
    static std::string ClickInWindowFromBottomRight(const std::string& title, const int (&at)[2])
    {
        return "kv_click_in_window " + Shell::Quote(title) + " " + At(at[0], at[1]) + " from-bottom-right; ";
    }

protected:
    void SetUp() override
    {
        if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        fs::create_directories(Shots());
    }

    // Runs the steps on a 1280 x 900 screen; a step that could not go on fails the test.
    void RunScenario(const std::string& script) { RunOnScreen(script, "1280x900x24"); }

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
