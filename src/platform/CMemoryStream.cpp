/*
 * Copies bytes between the caller and the buffer at the stream's position, which both calls
 * advance.
 */
#include "CMemoryStream.h"

#include <algorithm>
#include <cstring>

size_t CMemoryStream::Read(void* buffer, size_t count)
{
    // With 10 bytes held and the position at 8, a count of 5 delivers 2.
    size_t delivered = std::min<size_t>(count, m_bytes.size() - m_position);
    std::memcpy(buffer, m_bytes.data() + m_position, delivered);
    m_position += delivered;
    return delivered;
}

void CMemoryStream::Write(const void* buffer, size_t count)
{
    // A write within the buffer overwrites; only one that passes the end grows it.
    if (m_position + count > m_bytes.size())
        m_bytes.resize(m_position + count);
    std::memcpy(m_bytes.data() + m_position, buffer, count);
    m_position += count;
}
