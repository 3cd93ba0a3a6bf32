#pragma once

#include <string>
#include <string_view>

// Conversions for output that must not fail on a character without a CP932
// form (texts written to DXF, font names handed to a device).
namespace Cp932 {

// The CP932 form of a UTF-8 text, with '?' for each character that has none
// and for each byte that is not valid UTF-8.
std::string FromUtf8Replacing(std::string_view utf8);

// The longest start of a CP932 text of at most maxBytes bytes that does not
// split a double-byte character.
std::string CutBytes(std::string_view cp932, size_t maxBytes);

// The longest start of a UTF-8 text, in whole characters, whose CP932 form
// (as FromUtf8Replacing makes it) takes at most maxBytes bytes.
std::string CutUtf8ToBytes(std::string_view utf8, size_t maxBytes);

} // namespace Cp932
