#pragma once

#include <cstdint>
#include <string_view>

// What a cabinet's headers announce about the data it unpacks to, read from
// the headers and the data blocks' own small headers alone, without unpacking
// anything: the sizes its files announce, and the bytes its blocks unpack to.
class CabinetLayout {
public:
    // Throws CFileException (invalidFile) when the headers or the blocks'
    // headers run past the end of the bytes, a block claims more than a block
    // may hold, a file or the blocks pass `limit` bytes, or the blocks of a
    // folder unpack to more or fewer bytes than its files announce. The walk
    // over the blocks stops as soon as their total passes the limit.
    static CabinetLayout Read(std::string_view cabinet, uint64_t limit);

    // The sum of the sizes the files announce.
    uint64_t AnnouncedBytes() const { return m_announcedBytes; }
    // The sum of the sizes the data blocks unpack to.
    uint64_t BlockBytes() const { return m_blockBytes; }

private:
    uint64_t m_announcedBytes = 0;
    uint64_t m_blockBytes = 0;
};
