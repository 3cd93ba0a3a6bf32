#include "ImageFileIo.h"

#include "BoundedFile.h"
#include "FileSizeLimits.h"

#include <cstdio>
#include <filesystem>
#include <new>

bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes)
{
    BoundedFile::Reading reading = BoundedFile::Read(path, maxBytes);
    if (!reading.ok())
        return false;
    try {
        bytes.assign(reading.bytes.begin(), reading.bytes.end());
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

FILE* OpenPictureFile(const std::string& path)
{
    BoundedFile::OpenedFile opened = BoundedFile::Open(path, kMaxPictureFileBytes);
    if (!opened.ok())
        return nullptr;
    FILE* file = ::fdopen(opened.Descriptor(), "rb");
    if (file)
        opened.Release();
    return file;
}

bool WriteWholeFile(const std::string& path, std::initializer_list<FilePiece> pieces)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = true;
    for (const FilePiece& piece : pieces)
        written = written && std::fwrite(piece.data, 1, piece.size, file) == piece.size;
    written = std::fclose(file) == 0 && written;
    if (!written)
        RemovePartialFile(path);
    return written;
}

void RemovePartialFile(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        std::filesystem::remove(path, error);
}
