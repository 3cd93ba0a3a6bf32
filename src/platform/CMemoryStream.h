/*
 * Reading and writing share one position, so bytes just written are read back after Rewind. A
 * stream built from existing bytes starts at position 0, so its first write overwrites them
 * instead of appending.
 */
#pragma once

#include "CByteStream.h"

#include <string>
#include <string_view>
#include <utility>

// A byte stream over a growing buffer held in memory.
class CMemoryStream : public CByteStream {
public:
    CMemoryStream() = default;
    explicit CMemoryStream(std::string_view bytes) : m_bytes(bytes) {}
    explicit CMemoryStream(std::string&& bytes) : m_bytes(std::move(bytes)) {}

    size_t Read(void* buffer, size_t count) override;
    void Write(const void* buffer, size_t count) override;
    uint64_t Remaining() const override { return m_bytes.size() - m_position; }

    const std::string& Bytes() const { return m_bytes; }
    size_t Position() const { return m_position; }
    void Rewind() { m_position = 0; }

private:
    std::string m_bytes;
    // Never exceeds m_bytes.size(), so the subtractions in Read and Remaining cannot wrap.
    size_t m_position = 0;
};
