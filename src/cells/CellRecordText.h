#pragma once

#include <string>
#include <string_view>

class CArchive;

// The line-oriented text form of display cell records on an archive. Lines
// are CP932 in the file and UTF-8 in the program; numbers are written the
// same whatever the process locale.
namespace CellRecordText {

// Lines longer than this are cut; no record line comes near it.
constexpr size_t kLongestLine = 65536;

// Reads the next line without its line feed and a carriage return before it.
// False at the end of the archive when nothing was left to read. Raises
// CArchiveException (genericException) for bytes that are not CP932.
bool ReadLine(CArchive& archive, std::string& line);
// Reads a line holding one number after its key word; a number that does not
// parse leaves the value as it was.
void ReadNumberLine(CArchive& archive, double& value);
// Writes the text as it stands; callers add the line ends.
void Write(CArchive& archive, std::string_view text);

// A number as "%lf" writes it: fixed, six decimals.
std::string FormatDouble(double value);
// A number as "%x" writes it: lower-case hexadecimal without prefix.
std::string FormatHex(unsigned value);

} // namespace CellRecordText
