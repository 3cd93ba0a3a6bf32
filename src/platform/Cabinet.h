#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cabinet files (the "MSCF" format with MSZIP compression), made and read in
// memory: no temporary file is written, and the names inside a cabinet never
// become paths on disk.
namespace Cabinet {

struct Entry {
    std::string name;
    std::string bytes;
};

// One folder holding the listed files, each compressed with MSZIP, dated now
// (local time) with the archive attribute, in a cabinet of set 12345. Throws
// CFileException on failure.
std::string CompressToCabinet(const std::vector<Entry>& files);

// Every file of the cabinet, in order. Throws CFileException when the bytes
// are no cabinet, are damaged, or claim more data than they can hold.
std::vector<Entry> ExtractCabinet(std::string_view cabinet);

} // namespace Cabinet
