#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace AtomicFile {

// Writes the whole file through a temporary file in the same folder and a
// rename, so a crash or a full disk never leaves half a file behind. Returns
// false (and leaves any old file as it was) when the file cannot be written.
bool Write(const std::filesystem::path& file, std::string_view bytes);

// The whole content of a regular file of at most `limit` bytes, or nothing
// when it cannot be read; a file refused for its kind or size is noted in the
// program's log (BoundedFile says what a reader may tell the user instead).
std::optional<std::string> Read(const std::filesystem::path& file, uint64_t limit);

} // namespace AtomicFile
