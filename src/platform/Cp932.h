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
    CTextConversionError(const std::string& what, size_t offset) : std::runtime_error(what), m_offset(offset)
    {
    }
    // Byte offset in the input of the first character that could not be converted.
    size_t offset() const { return m_offset; }

private:
    size_t m_offset;
};

namespace Cp932 {

// Throws CTextConversionError for a character that has no CP932 form. A byte
// kept by ToUtf8KeepingBytes becomes that byte again.
std::string FromUtf8(std::string_view utf8);
// Throws CTextConversionError for bytes that are no CP932 text.
std::string ToUtf8(std::string_view cp932);
// For the names in drawings, which may carry bytes that are no CP932 text:
// each such byte is kept in the text as the private-use character U+F700 +
// byte, so that a save writes the drawing's bytes back unchanged.
std::string ToUtf8KeepingBytes(std::string_view cp932);

// The text as a screen or printer shows it: each kept byte becomes the
// replacement mark U+FFFD.
std::string ForDisplay(std::string_view utf8);

// The number of bytes the text takes in CP932 (two per double-byte character).
size_t ByteLength(std::string_view utf8);

// The width a text takes in half-width character cells: its CP932 bytes, a
// character without a CP932 form counted by its UTF-8 bytes instead.
size_t CellCount(std::string_view utf8);

// True when every character of the text has a CP932 form, so that a drawing
// can hold it.
bool CanEncode(std::string_view utf8);

// True when the byte starts a double-byte character in CP932.
bool IsLeadByte(unsigned char byte);

} // namespace Cp932
