#pragma once

// Links the background-picture tools into the program, so that their commands
// find them by class name.
void RegisterSketchTools();
