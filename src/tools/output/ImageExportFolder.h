#pragma once

#include <string>

// The folder an image export's save dialog starts in: the configured folder,
// a relative one taken from the program folder. The default export folder (the
// user data folder's "data") is created when it is missing.
std::string ImageExportFolder(const std::string& configured);
