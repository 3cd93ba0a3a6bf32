#pragma once

#include <optional>
#include <string>
#include <string_view>

class CRegistryProfile;

// Real numbers the settings keep in the registry as text ("910.000000").
// Conversions ignore the process locale, so a Qt locale with a decimal comma
// never changes what is written or read.
namespace RegistryReal {

// The leading number of a text (blanks and a "+" may come first); nothing when
// the text does not start with a finite number ("nan" and "inf" count as no
// number, since a range rule cannot hold them).
std::optional<double> LeadingNumber(std::string_view text);

// A fixed-point text with that many decimals ("%.*f").
std::string FormatDecimals(double value, int decimals);
// "%f": six decimals.
std::string Format(double value);
// "%.14f", for the snap steps.
std::string FormatPrecise(double value);

// The value's leading number, 0 when it has none; defaultText stands in for a
// missing value.
double ReadNumber(const CRegistryProfile& profile, std::string_view section, std::string_view entry,
                  std::string_view defaultText);
// Changes value only when the stored (or default) text starts with a number.
void ReadNumberIfPresent(const CRegistryProfile& profile, std::string_view section, std::string_view entry,
                         std::string_view defaultText, double& value);

void Write(const CRegistryProfile& profile, std::string_view section, std::string_view entry, double value);
void WritePrecise(const CRegistryProfile& profile, std::string_view section, std::string_view entry,
                  double value);

} // namespace RegistryReal
