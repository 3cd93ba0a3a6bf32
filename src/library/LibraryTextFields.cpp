/*
 * Cuts text into lines and fields and reads numbers from them without exceptions or locale
 * settings. The cutting functions return views into the caller's text and copy no characters, so
 * that text must outlive the results. The number readers share SkipBlanks and stop at the first
 * character that does not fit, so "12abc" reads as the integer 12.
 */
#include "LibraryTextFields.h"

#include <charconv>
#include <cmath>

namespace LibraryTextFields {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string_view SkipBlanks(std::string_view field)
{
    size_t start = field.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view{} : field.substr(start);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        // Without a line feed, end is npos and the rest of the text is the line. A line feed at
        // the very end adds no empty last line.
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<std::vector<std::string_view>> SplitAtCommas(std::string_view line, size_t cuts)
{
    std::vector<std::string_view> fields;
    for (size_t i = 0; i < cuts; ++i) {
        size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            return std::nullopt;
        // With two cuts, "a,b,c,d" gives "a", "b" and "c,d".
        fields.push_back(line.substr(0, comma));
        line.remove_prefix(comma + 1);
    }
    fields.push_back(line);
    return fields;
}

bool HasNonBlank(std::string_view field)
{
    return field.find_first_not_of(kBlanks) != std::string_view::npos;
}

std::string_view TrimBlanks(std::string_view field)
{
    field = SkipBlanks(field);
    size_t last = field.find_last_not_of(kBlanks);
    return last == std::string_view::npos ? std::string_view{} : field.substr(0, last + 1);
}

std::optional<std::uint32_t> ReadHex(std::string_view field)
{
    field = SkipBlanks(field);
    bool prefixed = field.size() >= 2 && field[0] == '0' && (field[1] == 'x' || field[1] == 'X');
    if (prefixed) {
        // "0x" without a digit behind it still reads as the number 0.
        if (field.size() == 2 || HexDigit(field[2]) < 0)
            return 0;
        field.remove_prefix(2);
    }
    if (field.empty() || HexDigit(field[0]) < 0)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : field) {
        int digit = HexDigit(c);
        if (digit < 0)
            break;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checking after each digit keeps the 64-bit value from overflowing, however long the
        // field is. "0x1FFFFFFFF" gives 0xFFFFFFFF.
        if (value > UINT32_MAX)
            return UINT32_MAX;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::int32_t> ReadInt(std::string_view field)
{
    field = SkipBlanks(field);
    // from_chars accepts a minus but no plus sign. The plus is dropped only before a digit, so
    // "+-5" stays invalid instead of reading as -5.
    if (!field.empty() && field[0] == '+' && field.size() > 1 && IsDigit(field[1]))
        field.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // A value outside 32 bits is an error here, while ReadHex saturates.
    if (error != std::errc{})
        return std::nullopt;
    return value;
}

std::optional<double> ReadDouble(std::string_view field)
{
    field = SkipBlanks(field);
    if (field.size() > 1 && field[0] == '+' && (IsDigit(field[1]) || field[1] == '.'))
        field.remove_prefix(1);
    double value = 0.0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars accepts "inf" and "nan" as numbers, so the error code alone would let them
    // through.
    if (error != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace LibraryTextFields
