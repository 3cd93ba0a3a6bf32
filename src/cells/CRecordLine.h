#pragma once

#include "Colorref.h"

#include <string>
#include <string_view>
#include <vector>

// One line of a cell record split into its words, as the records' scanf-style
// readers see it: word 0 is the key, the values follow, separated by blanks or
// tabs. Each getter stores the word's value and returns true only when the
// whole word is a number of that kind (finite, in range); otherwise, and for a
// word the line does not have, it leaves the target as it was. Chaining the
// getters with && stops at the first failure, as scanf does.
class CRecordLine {
public:
    explicit CRecordLine(std::string_view line);

    size_t WordCount() const { return m_words.size(); }
    bool Word(size_t index, std::string& out) const;
    bool Int(size_t index, int& out) const;
    bool Unsigned(size_t index, unsigned& out) const;
    bool Hex(size_t index, COLORREF& out) const;
    bool Double(size_t index, double& out) const;

private:
    const std::string_view* word(size_t index) const;

    std::string m_text;
    std::vector<std::string_view> m_words;
};
