#include "CabinetLayout.h"

#include "CFileException.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The fixed part of the cabinet header, and the flags that add to it.
constexpr size_t kHeaderSize = 36;
constexpr uint16_t kFlagPreviousCabinet = 0x0001;
constexpr uint16_t kFlagNextCabinet = 0x0002;
constexpr uint16_t kFlagReservePresent = 0x0004;
constexpr size_t kFileEntrySize = 16;
// No data block unpacks to more than 32 KiB; the format says so for every kind
// of compression.
constexpr uint32_t kMaxBlockBytes = 32768;
// File entries whose folder index is one of these continue a folder of another
// cabinet of the set; their data lies in no folder here.
constexpr uint16_t kFirstContinuationIndex = 0xFFFD;

[[noreturn]] void failDamaged(const std::string& detail)
{
    throw CFileException(CFileException::invalidFile, "cabinet", detail);
}

// Little-endian fields read at a position, each checked against the end.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : m_bytes(bytes) {}

    void Seek(uint64_t offset)
    {
        if (offset > m_bytes.size())
            failDamaged("a header lies past the end");
        m_at = static_cast<size_t>(offset);
    }
    void Skip(uint64_t count) { Seek(m_at + count); }
    uint8_t U8() { return static_cast<uint8_t>(take(1)[0]); }
    uint16_t U16() { return static_cast<uint16_t>(little(take(2))); }
    uint32_t U32() { return static_cast<uint32_t>(little(take(4))); }
    void SkipString()
    {
        const size_t end = m_bytes.find('\0', m_at);
        if (end == std::string_view::npos)
            failDamaged("a name runs past the end");
        m_at = end + 1;
    }

private:
    std::string_view take(size_t count)
    {
        if (count > m_bytes.size() - m_at)
            failDamaged("a header runs past the end");
        const std::string_view field = m_bytes.substr(m_at, count);
        m_at += count;
        return field;
    }
    static uint64_t little(std::string_view field)
    {
        uint64_t value = 0;
        for (size_t i = field.size(); i-- > 0;)
            value = (value << 8) | static_cast<uint8_t>(field[i]);
        return value;
    }

    std::string_view m_bytes;
    size_t m_at = 0;
};

struct Header {
    uint32_t filesOffset = 0;
    uint16_t folderCount = 0;
    uint16_t fileCount = 0;
    uint8_t folderReserve = 0;
    uint8_t blockReserve = 0;
};

struct Folder {
    uint32_t blocksOffset = 0;
    uint16_t blockCount = 0;
    uint64_t announcedEnd = 0; // the end of its last file in its unpacked data
};

Header readHeader(FieldReader& reader)
{
    if (reader.U32() != 0x4643534D) // "MSCF"
        failDamaged("no cabinet signature");
    Header header;
    reader.Seek(16);
    header.filesOffset = reader.U32();
    reader.Seek(26);
    header.folderCount = reader.U16();
    header.fileCount = reader.U16();
    const uint16_t flags = reader.U16();
    reader.Seek(kHeaderSize);
    if (flags & kFlagReservePresent) {
        const uint16_t headerReserve = reader.U16();
        header.folderReserve = reader.U8();
        header.blockReserve = reader.U8();
        reader.Skip(headerReserve);
    }
    for (uint16_t flag : {kFlagPreviousCabinet, kFlagNextCabinet}) {
        if (flags & flag) {
            reader.SkipString(); // the cabinet's name
            reader.SkipString(); // the disk's name
        }
    }
    return header;
}

std::vector<Folder> readFolders(FieldReader& reader, const Header& header)
{
    std::vector<Folder> folders(header.folderCount);
    for (Folder& folder : folders) {
        folder.blocksOffset = reader.U32();
        folder.blockCount = reader.U16();
        reader.Skip(2 + header.folderReserve); // the compression, the reserve
    }
    return folders;
}

// Each file's announced size against the limit, before any block is looked at.
void readFiles(FieldReader& reader, const Header& header, std::vector<Folder>& folders, uint64_t limit)
{
    reader.Seek(header.filesOffset);
    uint64_t announced = 0;
    for (uint16_t i = 0; i < header.fileCount; ++i) {
        const uint32_t size = reader.U32();
        const uint32_t offsetInFolder = reader.U32();
        const uint16_t folderIndex = reader.U16();
        reader.Skip(kFileEntrySize - 10);
        reader.SkipString();
        announced += size;
        if (announced > limit)
            failDamaged("announces more data than a drawing can hold");
        if (folderIndex >= kFirstContinuationIndex)
            continue;
        if (folderIndex >= folders.size())
            failDamaged("a file names a folder that is not there");
        const uint64_t end = uint64_t(offsetInFolder) + size;
        if (end > limit)
            failDamaged("a file ends past what a drawing can hold");
        Folder& folder = folders[folderIndex];
        folder.announcedEnd = std::max(folder.announcedEnd, end);
    }
}

// The bytes a folder's blocks unpack to, read from their headers; the walk
// stops as soon as the running total passes what the files announce.
uint64_t walkBlocks(FieldReader& reader, const Folder& folder, uint8_t blockReserve)
{
    reader.Seek(folder.blocksOffset);
    uint64_t total = 0;
    for (uint16_t i = 0; i < folder.blockCount; ++i) {
        reader.Skip(4); // the checksum
        const uint16_t packed = reader.U16();
        const uint16_t unpacked = reader.U16();
        reader.Skip(uint64_t(blockReserve) + packed);
        if (unpacked > kMaxBlockBytes)
            failDamaged("a block claims more than a block holds");
        total += unpacked;
        if (total > folder.announcedEnd)
            failDamaged("the blocks hold more than the files announce");
    }
    if (total < folder.announcedEnd)
        failDamaged("the files reach past the blocks");
    return total;
}

} // namespace

void CabinetLayout::Check(std::string_view cabinet, uint64_t limit)
{
    FieldReader reader(cabinet);
    const Header header = readHeader(reader);
    std::vector<Folder> folders = readFolders(reader, header);
    readFiles(reader, header, folders, limit);
    // Each folder's blocks are held to the end of its files, and all blocks
    // together to the limit, however many folders there are.
    uint64_t blockBytes = 0;
    for (const Folder& folder : folders) {
        blockBytes += walkBlocks(reader, folder, header.blockReserve);
        if (blockBytes > limit)
            failDamaged("the blocks hold more than a drawing can");
    }
}
