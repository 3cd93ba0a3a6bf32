#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small text helpers shared by the settings, the parts library and the dialogs.
// Blanks and line feeds never occur inside a multi-byte character of UTF-8 or
// CP932, so trimming works on either.

// Removes leading spaces and tabs.
void TrimLeftBlanks(std::string& text);
// Removes trailing spaces, tabs and line feeds.
void TrimRightBlanks(std::string& text);

// Kind of the byte at index in CP932 text: 1 a single-byte character (also for
// an index beyond the text), 2 the first and 3 the second byte of a double-byte
// character.
int GetMbcsCharType(std::string_view cp932, size_t index);

// Reads hexadecimal digits after leading white space up to the first other
// character. A number too large for 32 bits gives 0xFFFFFFFF rather than
// wrapping around to a small, plausible value.
uint32_t ParseHex(std::string_view text);
