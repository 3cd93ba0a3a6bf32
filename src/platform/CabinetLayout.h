#pragma once

#include <cstdint>
#include <string_view>

// What a cabinet's headers announce about the data it unpacks to, checked
// from the headers and the data blocks' own small headers alone, without
// unpacking anything.
namespace CabinetLayout {

// Throws CFileException (invalidFile) when the headers or the blocks' headers
// run past the end of the bytes, a block claims more than a block may hold, a
// file or the blocks pass `limit` bytes, or the blocks of a folder unpack to
// more or fewer bytes than its files announce. The walk over the blocks stops
// as soon as their total passes the limit.
void Check(std::string_view cabinet, uint64_t limit);

} // namespace CabinetLayout
