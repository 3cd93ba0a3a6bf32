#pragma once

#include <string>
#include <string_view>

// Case-insensitive comparison of names the way Windows compares file, registry
// and INI names: ASCII letters only, so Japanese text is compared byte for byte.
namespace TextCase {

char ToLowerAscii(char c);
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Negative, zero or positive like strcmp, with ASCII letters folded to lower case.
int CompareIgnoringCase(std::string_view a, std::string_view b);

} // namespace TextCase
