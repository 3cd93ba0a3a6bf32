#pragma once

#include <cstddef>
#include <cstdint>

// The byte source or sink under an archive: a file or a memory buffer.
class CByteStream {
public:
    virtual ~CByteStream() = default;

    // Reads up to `count` bytes; returns how many were delivered (fewer at the end).
    virtual size_t Read(void* buffer, size_t count) = 0;
    // Writes all `count` bytes or throws.
    virtual void Write(const void* buffer, size_t count) = 0;
    // Bytes left to read from the current position.
    virtual uint64_t Remaining() const = 0;
    virtual void Flush() {}
};
