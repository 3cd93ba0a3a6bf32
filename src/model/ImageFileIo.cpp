/*
 * Moves image files between disk and memory: reads go through BoundedFile under a byte limit,
 * writes through an AtomicFile replacement, and failures come back as false or null.
 */
#include "ImageFileIo.h"

#include "AtomicFile.h"
#include "BoundedFile.h"
#include "FileSizeLimits.h"

#include <cstdio>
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
    // On success the stream owns the descriptor and fclose will close it, so opened must give it
    // up.
    if (file)
        opened.Release();
    return file;
}

bool WriteWholeFile(const std::string& path, std::initializer_list<FilePiece> pieces)
{
    AtomicFile::Replacement file(path);
    for (const FilePiece& piece : pieces)
        if (!file.Append(std::string_view(reinterpret_cast<const char*>(piece.data), piece.size)))
            return false;
    // Reached only after every piece was appended; a failed append returns without committing.
    return file.Commit();
}
