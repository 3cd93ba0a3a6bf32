/*
 * Converts real numbers to registry text and back, on top of the string entries of
 * CRegistryProfile. The writing functions share FormatDecimals and differ in their decimals, 6 or
 * 14. The reading functions share LeadingNumber and differ when a text holds no number: ReadNumber
 * yields 0, ReadNumberIfPresent leaves the caller's value alone.
 */
#include "RegistryReal.h"

#include "CRegistryProfile.h"

#include <array>
#include <charconv>
#include <cmath>

namespace RegistryReal {

std::string FormatDecimals(double value, int decimals)
{
    // Room for the largest double in fixed notation with its decimals.
    std::array<char, 400> buffer{};
    // The largest double takes a sign, 309 digits and the point, so 14 decimals make 325
    // characters; decimals must stay at 89 or below to fit for every double.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                decimals);
    return std::string(buffer.data(), result.ptr);
}

std::optional<double> LeadingNumber(std::string_view text)
{
    // from_chars neither skips blanks nor accepts a plus sign, so both are removed first: " +4.5x"
    // gives 4.5.
    size_t start = text.find_first_not_of(" \t\r\n\v\f");
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Format(double value)
{
    return FormatDecimals(value, 6);
}

std::string FormatPrecise(double value)
{
    return FormatDecimals(value, 14);
}

double ReadNumber(const CRegistryProfile& profile, std::string_view section, std::string_view entry,
                  std::string_view defaultText)
{
    // defaultText covers a missing entry only: a stored "abc" gives 0 even when the default is
    // "60.0".
    return LeadingNumber(profile.GetProfileString(section, entry, defaultText)).value_or(0.0);
}

void ReadNumberIfPresent(const CRegistryProfile& profile, std::string_view section, std::string_view entry,
                         std::string_view defaultText, double& value)
{
    if (auto number = LeadingNumber(profile.GetProfileString(section, entry, defaultText)))
        value = *number;
}

void Write(const CRegistryProfile& profile, std::string_view section, std::string_view entry, double value)
{
    profile.WriteProfileString(section, entry, Format(value));
}

void WritePrecise(const CRegistryProfile& profile, std::string_view section, std::string_view entry,
                  double value)
{
    profile.WriteProfileString(section, entry, FormatPrecise(value));
}

} // namespace RegistryReal
