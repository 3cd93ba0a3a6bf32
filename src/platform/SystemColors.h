#pragma once

#include "Colorref.h"

#include <functional>

// The desktop's colours for controls (COLOR_BTNFACE and the rest). The window
// layer installs the desktop's palette at start-up; until then, and headless,
// the classic Windows colours answer.
COLORREF GetSysColor(int index);

// Installs the source of system colours; an empty function restores the defaults.
void InstallSystemColors(std::function<COLORREF(int)> source);
