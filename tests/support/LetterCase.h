#pragma once

#include <cctype>
#include <string>

// A name spelt in one of the three ways a user may type a case-insensitive
// name: all lower case, all upper case, or mixed (upper and lower in turn).
enum class LetterCase { Lower, Upper, Mixed };

inline std::string InLetterCase(std::string name, LetterCase letterCase)
{
    for (size_t i = 0; i < name.size(); ++i) {
        const bool upper = letterCase == LetterCase::Upper || (letterCase == LetterCase::Mixed && i % 2 == 0);
        const auto letter = static_cast<unsigned char>(name[i]);
        name[i] = static_cast<char>(upper ? std::toupper(letter) : std::tolower(letter));
    }
    return name;
}
