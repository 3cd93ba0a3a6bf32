#pragma once

#include <cstdint>
#include <set>
#include <string>

class CArchive;

// The program's own record encoding on an archive: 4-byte little-endian
// integers, 8-byte doubles, and strings (class tags too) as a 4-byte length
// followed by the CP932 bytes without terminator. Texts are UTF-8 inside the
// program and CP932 in the file.

void ArchiveWriteLong(CArchive& archive, const int32_t* value);
void ArchiveWriteLong(CArchive& archive, const uint32_t* value);
void ArchiveWriteDouble(CArchive& archive, const double* value);
void ArchiveWriteString(CArchive& archive, const std::string& text);

// Each read returns the number of bytes the archive delivered. A stream that
// ends inside a value raises CArchiveException (endOfFile).
int ArchiveReadRaw4(CArchive& archive, int32_t* out);
int ArchiveReadRaw8(CArchive& archive, double* out);
int ArchiveReadLong(CArchive& archive, int32_t* out);
int ArchiveReadLong(CArchive& archive, uint32_t* out);
int ArchiveReadDouble(CArchive& archive, double* out);
// Returns 0 and leaves `out` alone when the stream holds nothing more. A length
// that is negative or longer than what is left raises CArchiveException (badIndex)
// before anything is allocated.
int ArchiveReadString(CArchive& archive, std::string& out);
// Reads the length; when it differs from the CP932 length of `expected`, stops
// there and returns the length itself, leaving `out` alone.
int ArchiveReadStringIfLength(CArchive& archive, std::string& out, const std::string& expected);

// Reads a string and raises CArchiveException (badIndex) naming `expected` when it
// is not exactly that tag.
void ArchiveCheckTag(CArchive& archive, const std::string& expected);
// Reads the closing "END" of a record; a mismatch names the record's own tag.
void ArchiveCheckEnd(CArchive& archive, const std::string& recordTag);

// Size counters: each adds the bytes one item takes and returns the count.
int& AddLongSize(int& count);
int& AddDoubleSize(int& count);
int& AddStringSize(int& count, const std::string& text);
// A class reference: the name length + 6 the first time a name is counted since
// ClearClassTagSet, 2 after that.
int& AddClassTagSize(int& count, const std::string& className);
void ClearClassTagSet();

// The class names counted by AddClassTagSize since ClearClassTagSet.
extern std::set<std::string> g_ClassTagSet;
