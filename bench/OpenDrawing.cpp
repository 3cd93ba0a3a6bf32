// kv_open_drawing <drawing>: starts the application without a window, opens
// the drawing and ends. scripts/bench-open.sh times whole runs of it: the
// start of a fresh process, its fresh memory and its libraries count, as they
// do for a user who opens a drawing from the desktop.
#include "CPlotDoc.h"
#include "IsolatedUserFolders.h"
#include "PlanWorkbench.h"
#include "TempDir.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: kv_open_drawing <drawing>\n";
        return 2;
    }
    TempDir home;
    IsolateUserFolders(home.path());
    try {
        PlanWorkbench workbench;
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
