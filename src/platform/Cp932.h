#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Conversion between the program's internal UTF-8 text and the Windows form of
// Shift-JIS (CP932) that drawing files, INI files, the parts index and DXF carry.
// Every conversion at a file boundary goes through these functions.

// Raised when a text holds a character that has no form in the other encoding.
class CTextConversionError : public std::runtime_error {
public:
    CTextConversionError(const std::string& what, size_t offset)
        : std::runtime_error(what), m_offset(offset) {}
    // Byte offset in the input of the first character that could not be converted.
    size_t offset() const { return m_offset; }

private:
    size_t m_offset;
};

namespace Cp932 {

std::string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::string_view cp932);

// The number of bytes the text takes in CP932 (two per double-byte character).
size_t ByteLength(std::string_view utf8);

// True when the byte starts a double-byte character in CP932.
bool IsLeadByte(unsigned char byte);

} // namespace Cp932
