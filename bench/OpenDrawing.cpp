// kv_open_drawing <drawing> [<home>]: starts the application without a
// window, opens the drawing and ends. Its registry file and user data folder
// stay in the home folder when one is given, so that runs after the first
// start as a user's later starts do. scripts/bench-open.sh times whole runs of it: the
// start of a fresh process, its fresh memory and its libraries count, as they
// do for a user who opens a drawing from the desktop.
#include "CPlotDoc.h"
#include "HeapPages.h"
#include "IsolatedUserFolders.h"
#include "PlanWorkbench.h"
#include "TempDir.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

int main(int argc, char** argv)
{
    PreferLargeHeapPages();
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: kv_open_drawing <drawing> [<home>]\n";
        return 2;
    }
    TempDir temporaryHome;
    const std::filesystem::path home = argc == 3 ? std::filesystem::path(argv[2]) : temporaryHome.path();
    IsolateUserFolders(home);
    try {
        PlanWorkbench workbench(home);
        if (!workbench.OpenDocument(argv[1])) {
            std::cerr << "kv_open_drawing: cannot open " << argv[1] << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "kv_open_drawing: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
