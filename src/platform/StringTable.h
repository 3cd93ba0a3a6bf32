#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program's resource strings by id: messages, prompts, captions and the
// "status text\ntool tip" pairs of commands, in UTF-8.
namespace StringTable {

// The string of the id, or nothing when the table has none.
std::optional<std::string_view> Find(unsigned id);

// The string of the id, or an empty text when the table has none.
std::string Load(unsigned id);

} // namespace StringTable

// Splits the string of the id at its first line feed: the part before it goes to
// first, the part after it to second (empty when there is none). Nothing is
// assigned when the string is missing or empty; returns whether it was found.
// Either output may be null.
bool LoadStringPair(unsigned id, std::string* second, std::string* first);
