/*
 * Moves single values between an archive and memory, and counts the bytes they take. Reads go
 * through readRaw, which insists on whole values; strings add a length and a conversion between
 * UTF-8 and CP932. The size counters follow the same layout without touching an archive.
 * AddClassTagSize depends on the names held in g_ClassTagSet, so a new count needs
 * ClearClassTagSet first.
 */
#include "ArchiveEncoding.h"

#include "CArchive.h"
#include "CArchiveException.h"
#include "Cp932.h"

#include <cstring>

std::set<std::string> g_ClassTagSet;

namespace {

constexpr const char* kEndTag = "END";

// Reads exactly `size` bytes, or nothing at all at the very end of the stream.
int readRaw(CArchive& archive, void* out, size_t size, bool allowNothing)
{
    // Bytes land here first, so `out` stays unchanged when the stream ends inside a value. Callers
    // ask for 4 or 8 bytes; a wider value needs a larger buffer.
    unsigned char buffer[8] = {};
    size_t delivered = archive.Read(buffer, size);
    if (delivered == 0 && allowNothing)
        return 0;
    if (delivered < size)
        throw CArchiveException(CArchiveException::endOfFile, archive.GetName());
    std::memcpy(out, buffer, size);
    return static_cast<int>(delivered);
}

// A character without a CP932 form cannot be saved; the error names the file.
std::string encodeForFile(CArchive& archive, const std::string& text)
{
    try {
        return Cp932::FromUtf8(text);
    } catch (const CTextConversionError& error) {
        throw CTextConversionError(archive.GetName() + ": " + error.what(), error.offset());
    }
}

// Reads the n bytes of a string whose length has already been read.
int readStringBody(CArchive& archive, int32_t length, std::string& out)
{
    if (length < 0 || static_cast<uint64_t>(length) > archive.Remaining())
        throw CArchiveException(CArchiveException::badIndex, archive.GetName());
    std::string bytes(static_cast<size_t>(length), '\0');
    if (archive.Read(bytes.data(), bytes.size()) != bytes.size())
        throw CArchiveException(CArchiveException::endOfFile, archive.GetName());
    try {
        // Names from the field may hold bytes that are no CP932 text: they are
        // kept, and written back as they came.
        out = Cp932::ToUtf8KeepingBytes(bytes);
    } catch (const CTextConversionError& error) {
        throw CArchiveException(CArchiveException::genericException, archive.GetName() + ": " + error.what());
    }
    // The file's byte count, not the size of `out`: a half-width katakana is one byte in CP932 but
    // three in UTF-8.
    return length;
}

} // namespace

void ArchiveWriteLong(CArchive& archive, const int32_t* value)
{
    archive.Write(value, 4);
}

void ArchiveWriteLong(CArchive& archive, const uint32_t* value)
{
    archive.Write(value, 4);
}

void ArchiveWriteDouble(CArchive& archive, const double* value)
{
    archive.Write(value, 8);
}

void ArchiveWriteString(CArchive& archive, const std::string& text)
{
    // Converted before the length goes out, so a text that raises the conversion error leaves
    // nothing of itself in the archive.
    std::string bytes = encodeForFile(archive, text);
    int32_t length = static_cast<int32_t>(bytes.size());
    ArchiveWriteLong(archive, &length);
    archive.Write(bytes.data(), bytes.size());
}

int ArchiveReadRaw4(CArchive& archive, int32_t* out)
{
    return readRaw(archive, out, 4, false);
}

int ArchiveReadRaw8(CArchive& archive, double* out)
{
    return readRaw(archive, out, 8, false);
}

int ArchiveReadLong(CArchive& archive, int32_t* out)
{
    return ArchiveReadRaw4(archive, out);
}

int ArchiveReadLong(CArchive& archive, uint32_t* out)
{
    return readRaw(archive, out, 4, false);
}

int ArchiveReadDouble(CArchive& archive, double* out)
{
    return ArchiveReadRaw8(archive, out);
}

int ArchiveReadString(CArchive& archive, std::string& out)
{
    int32_t length = 0;
    int lengthBytes = readRaw(archive, &length, 4, true);
    // An empty string returns 4 for its length field, so 0 means only the end of the stream.
    if (lengthBytes == 0)
        return 0;
    return lengthBytes + readStringBody(archive, length, out);
}

int ArchiveReadStringIfLength(CArchive& archive, std::string& out, const std::string& expected)
{
    int32_t length = 0;
    int lengthBytes = readRaw(archive, &length, 4, true);
    if (lengthBytes == 0)
        return 0;
    // Only lengths are compared, so a caller that needs the exact text must still check `out`. On
    // a mismatch the string's bytes stay unread in the archive.
    if (static_cast<size_t>(length) != Cp932::ByteLength(expected))
        return length;
    return lengthBytes + readStringBody(archive, length, out);
}

void ArchiveCheckTag(CArchive& archive, const std::string& expected)
{
    std::string tag;
    ArchiveReadString(archive, tag);
    // At the end of the stream the tag stays empty and so fails against any non-empty `expected`.
    if (tag != expected)
        throw CArchiveException(CArchiveException::badIndex, expected);
}

void ArchiveCheckEnd(CArchive& archive, const std::string& recordTag)
{
    std::string tag;
    ArchiveReadString(archive, tag);
    if (tag != kEndTag)
        throw CArchiveException(CArchiveException::badIndex, recordTag);
}

int& AddLongSize(int& count)
{
    return count += 4;
}

int& AddDoubleSize(int& count)
{
    return count += 8;
}

int& AddStringSize(int& count, const std::string& text)
{
    return count += 4 + static_cast<int>(Cp932::ByteLength(text));
}

int& AddClassTagSize(int& count, const std::string& className)
{
    // insert reports true only for a new name: a five-letter name adds 11 the first time and 2
    // from then on.
    if (g_ClassTagSet.insert(className).second)
        return count += static_cast<int>(className.size()) + 6;
    return count += 2;
}

void ClearClassTagSet()
{
    g_ClassTagSet.clear();
}
