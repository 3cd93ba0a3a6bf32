// The window-state blob and the recent-files list as the main window reads
// them from the registry at start-up. The input's first byte chooses
// under which name the blob is found (bit 0: the current one, else the older
// one) and how many recent files follow (bits 1 to 3), each ended by a zero
// byte; the rest is the blob. Whatever they hold, the window keeps at most
// four recent files and takes back the layout it saves.
#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "FuzzEnvironment.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// What the main window keeps; the input may name more.
constexpr int kRecentFileCount = 4;

// The application and its main window, made once: each input is read as a
// start of the program reads it.
struct Program {
    explicit Program(const std::filesystem::path& registry)
        : store(registry),
          app({registry.parent_path().string() + "/", registry.parent_path().string() + "/"}, &store),
          frame(app)
    {
    }
    CRegistryStore store;
    CPlotApp app;
    CMainFrame frame;
};

Program& program()
{
    static int argc = 1;
    static char name[] = "kvfuzz";
    static char* argv[] = {name, nullptr};
    static Program* program = nullptr;
    if (!program) {
        FuzzEnvironment& environment = FuzzEnvironment::Get();
        // Both live for the whole process, as the program's do.
        new QApplication(argc, argv);
        program = new Program(environment.WriteInput("config/registry.txt", nullptr, 0));
    }
    return *program;
}

// Stores what the input holds where the main window looks for it.
void storeInput(const CRegistryProfile& profile, std::string_view input)
{
    const unsigned char choice = input.empty() ? 0 : static_cast<unsigned char>(input.front());
    if (!input.empty())
        input.remove_prefix(1);
    const bool currentName = choice & 1;
    const int recentFiles = (choice >> 1) & 7;
    profile.WriteProfileInt("ToolBar310-Summary", "Bars", currentName ? 2 : 0);
    for (int i = 0; i < kRecentFileCount; ++i)
        profile.DeleteEntry("Recent File List", "File" + std::to_string(i + 1));
    for (int i = 0; i < recentFiles; ++i) {
        const size_t end = input.find('\0');
        if (end == std::string_view::npos)
            break;
        profile.WriteProfileString("Recent File List", "File" + std::to_string(i + 1),
                                   std::string(input.substr(0, end)));
        input.remove_prefix(end + 1);
    }
    const std::vector<uint8_t> blob(input.begin(), input.end());
    profile.WriteProfileBinary("ToolBar310-Summary", "State", currentName ? blob : std::vector<uint8_t>());
    profile.WriteProfileBinary("ToolBars-Summary", "State", currentName ? std::vector<uint8_t>() : blob);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Program& running = program();
    storeInput(running.app.GetProfile(), InputText(data, size));
    CMainFrame& frame = running.frame;
    frame.ReloadFromRegistry();
    frame.AddToRecentFiles("/fuzz/plan.ZCG");
    if (frame.RecentFiles().size() > static_cast<size_t>(kRecentFileCount))
        std::abort();
    if (!frame.restoreState(frame.saveState()))
        std::abort();
    return 0;
}
