#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace AtomicFile {

// Writes the whole file through a temporary file in the same folder and a
// rename, so a crash or a full disk never leaves half a file behind. Returns
// false (and leaves any old file as it was) when the file cannot be written.
bool Write(const std::filesystem::path& file, std::string_view bytes);

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

} // namespace AtomicFile
