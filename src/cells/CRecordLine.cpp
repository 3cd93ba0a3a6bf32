/*
 * Splits a line once, in the constructor, and parses a word only when a getter asks for it. The
 * number getters look the word up by index, fail if it is absent, and otherwise hand it to a
 * parser that writes the target only after the whole word has been accepted. For "KEY 12 3.5x",
 * Int(1) gives 12 and Double(2) returns false.
 */
#include "CRecordLine.h"

#include <charconv>
#include <cmath>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// scanf accepts a leading plus sign; from_chars does not.
std::string_view withoutPlus(std::string_view text)
{
    // A sign pair such as "+-5" keeps its plus and so fails, as does a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

template <typename T> bool parseWholeInteger(std::string_view text, T& out, int base = 10)
{
    text = withoutPlus(text);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}

bool parseWholeDouble(std::string_view text, double& out)
{
    text = withoutPlus(text);
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads "inf" and "nan" as numbers, hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

} // namespace

CRecordLine::CRecordLine(std::string_view line) : m_text(line)
{
    std::string_view rest(m_text);
    while (!rest.empty()) {
        size_t start = 0;
        while (start < rest.size() && isBlank(rest[start]))
            ++start;
        size_t end = start;
        while (end < rest.size() && !isBlank(rest[end]))
            ++end;
        // The words are views into m_text, not into the caller's line, so they stay valid only
        // while m_text is unchanged.
        if (end > start)
            m_words.push_back(rest.substr(start, end - start));
        rest.remove_prefix(end);
    }
}

const std::string_view* CRecordLine::word(size_t index) const
{
    return index < m_words.size() ? &m_words[index] : nullptr;
}

bool CRecordLine::Word(size_t index, std::string& out) const
{
    const std::string_view* text = word(index);
    if (!text)
        return false;
    out = std::string(*text);
    return true;
}

bool CRecordLine::Int(size_t index, int& out) const
{
    const std::string_view* text = word(index);
    return text && parseWholeInteger(*text, out);
}

bool CRecordLine::Unsigned(size_t index, unsigned& out) const
{
    const std::string_view* text = word(index);
    return text && parseWholeInteger(*text, out);
}

bool CRecordLine::Hex(size_t index, COLORREF& out) const
{
    const std::string_view* text = word(index);
    if (!text)
        return false;
    std::string_view digits = *text;
    // A bare "0x" is not stripped and fails, since parsing stops at the x.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    return parseWholeInteger(digits, out, 16);
}

bool CRecordLine::Double(size_t index, double& out) const
{
    const std::string_view* text = word(index);
    return text && parseWholeDouble(*text, out);
}
