#pragma once

#include "ToolPopupMenu.h"

// The select tool's right-button menu, adapted to what is selected.
namespace SelectionMenu {

// `classification` is the selection's CArchiSet::Classify code; during a
// resize drag the menu only offers to step back.
ToolMenu Build(int classification, bool hasWall, bool resizing);

} // namespace SelectionMenu
