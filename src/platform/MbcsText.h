#pragma once

#include <cstddef>
#include <string_view>

// Character stepping over multi-byte text. The program keeps its text in UTF-8,
// but paths and names read from Windows data may still be CP932 bytes, where the
// second byte of a double-byte character can be 0x5C ("\") or another ASCII
// byte; scanning character by character keeps such a character whole.
enum class TextEncoding { Utf8, Cp932 };

namespace MbcsText {

// Bytes taken by the character starting at pos (at least 1, never past the end).
size_t CharLength(std::string_view text, size_t pos, TextEncoding encoding);

// Start of the last character, or npos for an empty text.
size_t LastCharStart(std::string_view text, TextEncoding encoding);

// Start of the last character equal to the single byte c, or npos.
size_t FindLastChar(std::string_view text, char c, TextEncoding encoding);

// Number of characters in the text.
size_t CharCount(std::string_view text, TextEncoding encoding);

} // namespace MbcsText
