#pragma once

// Links the initial-settings tools into the program, so that their commands
// find them by class name.
void RegisterSettingsTools();
