#include "ImageFileIo.h"

#include <cstdio>
#include <filesystem>
#include <new>

bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > maxBytes)
        return false;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bool read = false;
    try {
        bytes.resize(static_cast<size_t>(size));
        read = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    } catch (const std::bad_alloc&) {
    }
    std::fclose(file);
    return read;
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
