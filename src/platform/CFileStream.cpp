/*
 * Wraps a C file handle as a byte stream that turns failed calls into CFileException and tracks
 * position and size itself. Remaining() is computed from those two counters without touching the
 * file.
 */
#include "CFileStream.h"

#include "CFileException.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

CFileStream::CFileStream(const std::string& path, Mode mode) : m_path(path)
{
    // Opening for writing empties an existing file at once.
    m_file = std::fopen(path.c_str(), mode == modeRead ? "rb" : "wb");
    if (!m_file)
        throwLastError("cannot open");
    if (mode == modeRead) {
        struct stat info {};
        if (fstat(fileno(m_file), &info) == 0)
            m_size = static_cast<uint64_t>(info.st_size);
    }
}

CFileStream::~CFileStream()
{
    if (m_file)
        std::fclose(m_file);
}

size_t CFileStream::Read(void* buffer, size_t count)
{
    size_t delivered = std::fread(buffer, 1, count, m_file);
    // A short count at the end of the file is a normal result; only a stream error throws.
    if (delivered < count && std::ferror(m_file))
        throwLastError("cannot read");
    m_position += delivered;
    return delivered;
}

void CFileStream::Write(const void* buffer, size_t count)
{
    if (std::fwrite(buffer, 1, count, m_file) != count)
        throwLastError("cannot write");
    m_position += count;
    if (m_position > m_size)
        m_size = m_position;
}

uint64_t CFileStream::Remaining() const
{
    return m_size > m_position ? m_size - m_position : 0;
}

void CFileStream::Flush()
{
    if (m_file && std::fflush(m_file) != 0)
        throwLastError("cannot write");
}

void CFileStream::Close()
{
    if (!m_file)
        return;
    FILE* file = m_file;
    // Cleared before closing, so the destructor does not close the handle a second time when this
    // throws.
    m_file = nullptr;
    if (std::fclose(file) != 0) {
        int error = errno;
        throw CFileException(CFileException::CauseFromErrno(error), m_path,
                             std::string("cannot write: ") + std::strerror(error));
    }
}

void CFileStream::throwLastError(const char* action) const
{
    // Must run straight after the failing call; errno is copied first because later library calls
    // may change it.
    int error = errno;
    throw CFileException(CFileException::CauseFromErrno(error), m_path,
                         std::string(action) + ": " + std::strerror(error));
}
