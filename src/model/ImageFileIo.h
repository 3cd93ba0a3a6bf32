#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Whole-file reads and writes of the image files.

// Reads the whole file; false when it cannot be read or is longer than maxBytes
// (checked before anything is allocated).
bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes);

// Creates or replaces the file with the pieces in order. False when any byte
// cannot be written or the file cannot be closed; the partial file is removed.
struct FilePiece {
    const uint8_t* data;
    size_t size;
};
bool WriteWholeFile(const std::string& path, std::initializer_list<FilePiece> pieces);

// Removes what a failed write left behind: never anything but a plain file (the
// path may name a device).
void RemovePartialFile(const std::string& path);
