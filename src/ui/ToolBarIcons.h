#pragma once

#include <QIcon>
#include <QSize>

// The main tool bar's button pictures, drawn by the program at start-up.
QSize ToolBarIconSize();
// The picture of a command's button; a null icon for a command without one.
QIcon ToolBarIcon(int commandId);
