#pragma once

#include <QIcon>

// The program's icon for its windows and dialogs, drawn rather than stored:
// a small floor plan, in the sizes title bars and task bars ask for.
namespace ProgramIcon {
QIcon Make();
}
