#pragma once

#include <string>

class CEnvData;

// The initial-settings file the settings work with: their current file, or
// the default one in the user data folder when they name none.
std::string CurrentInitialFilePath(const CEnvData& settings);

// Writes the settings into that file, which becomes their current one: the
// next start reads it over the stored settings, so without the write an edit
// would be gone after a restart. A failure is told in a message; false then.
bool WriteCurrentInitialFile(CEnvData& settings);
