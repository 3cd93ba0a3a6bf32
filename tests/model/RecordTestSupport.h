#pragma once

#include "CArchive.h"
#include "CArchiveException.h"
#include "CMemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

// Building and reading record bytes in the program's encoding.

inline std::string Long(int32_t value)
{
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

inline std::string Double(double value)
{
    char bytes[8];
    std::memcpy(bytes, &value, 8);
    return std::string(bytes, 8);
}

// A string as stored: its byte length, then the bytes (already CP932).
inline std::string Text(const std::string& bytes)
{
    return Long(static_cast<int32_t>(bytes.size())) + bytes;
}

template <typename Record>
std::string StoreRecord(Record& record, int fileVersion = CArchive::kCurrentFileVersion)
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::store);
    archive.SetFileVersion(fileVersion);
    record.Serialize(archive);
    return stream.Bytes();
}

// Loads the record and returns how many bytes were left unread.
template <typename Record>
size_t LoadRecord(Record& record, const std::string& bytes, int fileVersion = CArchive::kCurrentFileVersion)
{
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::load);
    archive.SetFileVersion(fileVersion);
    record.Serialize(archive);
    return archive.Remaining();
}

// Loads the record and returns the archive exception it raised.
template <typename Record>
CArchiveException LoadFailure(Record& record, const std::string& bytes,
                              int fileVersion = CArchive::kCurrentFileVersion)
{
    try {
        LoadRecord(record, bytes, fileVersion);
    } catch (const CArchiveException& e) {
        return e;
    }
    ADD_FAILURE() << "no archive exception";
    return CArchiveException(CArchiveException::none, {});
}
