#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

// Whole-file reads and writes of the image files.

// Reads the whole file; false when it cannot be read or is longer than maxBytes
// (checked before anything is allocated).
bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes);

// Opens a picture file for reading: only a regular file within
// kMaxPictureFileBytes, and never waiting on a FIFO or device. Null otherwise.
FILE* OpenPictureFile(const std::string& path);

// Creates or replaces the file with the pieces in order, whole or not at all.
// False when any byte cannot be written; AtomicFile::FailureReason says why.
struct FilePiece {
    const uint8_t* data;
    size_t size;
};
bool WriteWholeFile(const std::string& path, std::initializer_list<FilePiece> pieces);
