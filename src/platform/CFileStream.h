#pragma once

#include "CByteStream.h"

#include <cstdio>
#include <string>

// A byte stream over a file on disk, opened for reading or for writing.
class CFileStream : public CByteStream {
public:
    enum Mode { modeRead, modeWrite };

    // Throws CFileException when the file cannot be opened.
    CFileStream(const std::string& path, Mode mode);
    ~CFileStream() override;
    CFileStream(const CFileStream&) = delete;
    CFileStream& operator=(const CFileStream&) = delete;

    size_t Read(void* buffer, size_t count) override;
    void Write(const void* buffer, size_t count) override;
    uint64_t Remaining() const override;
    void Flush() override;
    // Flushes and closes, reporting a failed write; the destructor closes silently.
    void Close();

    const std::string& Path() const { return m_path; }

private:
    void throwLastError(const char* action) const;

    std::string m_path;
    FILE* m_file = nullptr;
    uint64_t m_size = 0;
    uint64_t m_position = 0;
};
