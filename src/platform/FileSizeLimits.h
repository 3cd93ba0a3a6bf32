#pragma once

#include <cstdint>

// The largest file of each kind the program reads. Every reader checks the
// size the system gives before it reads a byte, so a file far larger than any
// real one of its kind (a disk image renamed, a sparse file) is refused at
// once instead of filling memory.

// A drawing holds its plan's records (a house of 60 rooms takes 157 KB; the
// background picture is kept by its path) and, compressed, a cabinet whose
// unpacked contents are held to the same bound, so every drawing that can be
// read can also be saved compressed.
constexpr uint64_t kMaxDrawingFileBytes = uint64_t(64) << 20;

// A background picture is held to 18 million pixels; uncompressed at four
// 16-bit samples a pixel that is 144 MB. The rest leaves room for a TIFF's
// further pages and tags and a BMP's colour masks.
constexpr uint64_t kMaxPictureFileBytes = uint64_t(256) << 20;

// Settings kept as text (INI files, the initial-settings file, the registry
// file) run to tens of kilobytes even with every key and a full recent-file
// list and window state.
constexpr uint64_t kMaxSettingsFileBytes = uint64_t(4) << 20;

// The link file holds three short lines.
constexpr uint64_t kMaxLinkFileBytes = uint64_t(64) << 10;

// The cell library shipped is 350 KB; a library with many times its cells is
// still a few megabytes.
constexpr uint64_t kMaxCellLibraryFileBytes = uint64_t(16) << 20;

// Parts indexes, user part sizes and room data hold a line per part or room
// type: a few kilobytes, and megabytes only for a catalogue of ten thousand.
constexpr uint64_t kMaxLibraryListFileBytes = uint64_t(4) << 20;

// A part symbol is a drawing of one fixture; a DXF exported with a whole plan
// in it is a few megabytes, and its lines are kept as cells.
constexpr uint64_t kMaxDxfSymbolFileBytes = uint64_t(32) << 20;
