/*
 * Splits the text once and then moves an index over the lines. The lines are views, so the text
 * must outlive the cursor.
 */
#include "DxfLineCursor.h"

#include "LibraryTextFields.h"

DxfLineCursor::DxfLineCursor(std::string_view text) : m_lines(LibraryTextFields::SplitLines(text)) {}

std::optional<std::string_view> DxfLineCursor::Next()
{
    if (m_next >= m_lines.size())
        return std::nullopt;
    return m_lines[m_next++];
}

void DxfLineCursor::StepBack()
{
    if (m_next > 0)
        --m_next;
}

bool DxfLineCursor::SkipPast(std::string_view line)
{
    // When nothing matches, the cursor is left at the end of the text, not where it started.
    while (auto current = Next()) {
        if (*current == line)
            return true;
    }
    return false;
}

std::optional<int> DxfLineCursor::GroupCode(std::string_view line)
{
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    // The sign counts towards the three characters: "1000" reads as 100 and "-123" as -12.
    std::string_view field = line.substr(start, 3);
    bool negative = false;
    size_t pos = 0;
    if (field[0] == '-' || field[0] == '+') {
        negative = field[0] == '-';
        pos = 1;
    }
    int value = 0;
    size_t digits = 0;
    for (; pos < field.size() && field[pos] >= '0' && field[pos] <= '9'; ++pos, ++digits)
        value = value * 10 + (field[pos] - '0');
    if (digits == 0)
        return std::nullopt;
    return negative ? -value : value;
}
