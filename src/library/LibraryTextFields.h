#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading of the comma-separated lines of the parts index and the user size
// file. A numeric field is read after leading blanks from the start of the
// field, and whatever follows the number is ignored; a field with no number
// at its start gives nothing, and so makes its line invalid.
namespace LibraryTextFields {

// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string_view> SplitLines(std::string_view text);

// Cuts a line at its first `cuts` commas, so the last field is the rest of the
// line, further commas included. Nothing when the line has fewer commas.
std::optional<std::vector<std::string_view>> SplitAtCommas(std::string_view line, size_t cuts);

bool HasNonBlank(std::string_view field);

// A hexadecimal integer with an optional "0x" prefix; values beyond 32 bits
// saturate rather than wrap.
std::optional<std::uint32_t> ReadHex(std::string_view field);
std::optional<std::int32_t> ReadInt(std::string_view field);
// A finite decimal number; "inf", "nan" and overflowing values give nothing.
std::optional<double> ReadDouble(std::string_view field);

// The field without blanks at either end.
std::string_view TrimBlanks(std::string_view field);

} // namespace LibraryTextFields
