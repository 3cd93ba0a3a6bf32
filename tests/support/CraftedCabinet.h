#pragma once

#include "Cabinet.h"

#include <cstdint>
#include <string>

// Cabinets put together by hand from blocks of zeros, to announce sizes and
// block counts that no writer would: one folder compressed with MSZIP holding
// one file, house.__d.
namespace CraftedCabinet {

inline void PutLittleEndian(std::string& bytes, uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// One data block of `size` zero bytes (at most 32 KiB) with its header, as the
// program's own writer compresses it.
inline std::string ZeroBlock(uint32_t size)
{
    const std::string cabinet = Cabinet::CompressToCabinet({{"z", std::string(size, '\0')}});
    const size_t blocksOffset = static_cast<uint8_t>(cabinet[36]) | static_cast<uint8_t>(cabinet[37]) << 8;
    return cabinet.substr(blocksOffset);
}

struct Shape {
    uint32_t announced = 0;  // the file's size in its entry
    uint32_t fullBlocks = 0; // blocks of 32 KiB of zeros
    uint32_t lastBlock = 0;  // then one block of this many zeros, when not 0
    uint32_t present = ~0u;  // how many of the blocks are really there
};

inline std::string Make(const Shape& shape)
{
    const std::string name = "house.__d";
    const uint32_t blockCount = shape.fullBlocks + (shape.lastBlock ? 1 : 0);
    std::string blocks;
    const std::string full = ZeroBlock(32768);
    for (uint32_t i = 0; i < shape.fullBlocks && i < shape.present; ++i)
        blocks += full;
    if (shape.lastBlock && shape.fullBlocks < shape.present)
        blocks += ZeroBlock(shape.lastBlock);

    const uint32_t filesOffset = 36 + 8;
    const uint32_t blocksOffset = filesOffset + 16 + static_cast<uint32_t>(name.size()) + 1;
    std::string bytes = "MSCF";
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, blocksOffset + blocks.size(), 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, filesOffset, 4);
    PutLittleEndian(bytes, 0, 4);
    bytes += "\x03\x01";          // format 1.3
    PutLittleEndian(bytes, 1, 2); // folders
    PutLittleEndian(bytes, 1, 2); // files
    PutLittleEndian(bytes, 0, 2); // flags
    PutLittleEndian(bytes, 12345, 2);
    PutLittleEndian(bytes, 0, 2);
    // The folder: where its blocks start, how many, MSZIP.
    PutLittleEndian(bytes, blocksOffset, 4);
    PutLittleEndian(bytes, blockCount, 2);
    PutLittleEndian(bytes, 1, 2);
    // The file: size, offset in the folder, folder, date, time, attributes, name.
    PutLittleEndian(bytes, shape.announced, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 0, 2);
    PutLittleEndian(bytes, 0x5A21, 2);
    PutLittleEndian(bytes, 0, 2);
    PutLittleEndian(bytes, 0x20, 2);
    bytes += name;
    bytes += '\0';
    return bytes + blocks;
}

} // namespace CraftedCabinet
