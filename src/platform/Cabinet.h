#pragma once

#include "FileSizeLimits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Cabinet files (the "MSCF" format with MSZIP compression), made and read in
// memory: no temporary file is written, and the names inside a cabinet never
// become paths on disk.
namespace Cabinet {

// The most a cabinet may unpack to: the sizes its files announce and the total
// of its data blocks are held to it before anything is unpacked. A drawing's
// cabinet holds the plan's records only (pictures are named by path, embedded
// items lie outside the cabinet): a house of 60 rooms with their walls, doors,
// windows, stairs and texts takes 157 KB, about 2.6 KB a room, so even 3,840
// rooms come to some 10 MB and a real house of tens of rooms to well under
// 1 MB. 64 MiB leaves ample room and keeps an unpacked drawing, with its
// copies, within a couple of hundred MB. It is the bound on a drawing file as
// well, so every drawing that can be read can also be saved compressed.
constexpr uint64_t kMaxUnpackedBytes = kMaxDrawingFileBytes;

struct Entry {
    std::string name;
    std::string bytes;
};

// One folder holding the listed files, each compressed with MSZIP, dated now
// (local time) with the archive attribute, in a cabinet of set 12345. Throws
// CFileException on failure.
std::string CompressToCabinet(const std::vector<Entry>& files);

// Every file of the cabinet, in order. Throws CFileException when the bytes
// are no cabinet, are damaged, announce more than kMaxUnpackedBytes, or hold
// blocks that unpack to more or fewer bytes than their files announce.
std::vector<Entry> ExtractCabinet(std::string_view cabinet);

} // namespace Cabinet
