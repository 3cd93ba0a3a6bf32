#pragma once

#include <filesystem>

// Points home, configuration, data, cache and registry at folders under the
// given one, so that a benchmark never reads or writes the real user's
// settings or files; sets the offscreen Qt platform unless one is chosen.
void IsolateUserFolders(const std::filesystem::path& home);
