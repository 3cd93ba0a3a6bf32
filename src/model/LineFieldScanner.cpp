/*
 * Reads scanf-style fields from one string view through a single cursor, m_position. A read that
 * succeeds copies its field out and leaves the cursor just behind it; one that fails puts the
 * cursor back, so a caller can chain reads and try another form at the same place. Decimal and Hex
 * share number, which differs only in base and prefix. Text reads stop in front of their
 * delimiter, so the comma after a field has to be taken with Comma before the next one.
 */
#include "LineFieldScanner.h"

#include <cctype>
#include <limits>

namespace {

bool isSpace(char c)
{
    // The cast is needed because std::isspace is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Above both bases in use, so a character that is no digit ends the number.
    return 99;
}

// "0x" or "0X" followed by a hexadecimal digit.
bool hasHexPrefix(std::string_view text)
{
    // Without a digit behind it the prefix is not taken: "0xg" reads as 0 and leaves the cursor on
    // the x.
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
           digitValue(text[2]) < 16;
}

} // namespace

void LineFieldScanner::skipSpace()
{
    while (m_position < m_text.size() && isSpace(m_text[m_position]))
        ++m_position;
}

bool LineFieldScanner::number(int32_t& value, int base)
{
    // Taken before white space and sign, so that a lone "-" gives both back on failure.
    const size_t start = m_position;
    skipSpace();
    bool negative = false;
    if (m_position < m_text.size() && (m_text[m_position] == '-' || m_text[m_position] == '+'))
        negative = m_text[m_position++] == '-';
    if (base == 16 && hasHexPrefix(m_text.substr(m_position)))
        m_position += 2;
    // Digits beyond what 64 bits hold saturate; the field keeps the low 32 bits,
    // as the C library's conversion to int does.
    uint64_t magnitude = 0;
    size_t digits = 0;
    while (m_position < m_text.size() && digitValue(m_text[m_position]) < base) {
        uint64_t digit = static_cast<uint64_t>(digitValue(m_text[m_position++]));
        // Tests before multiplying, since the product itself would wrap. Once saturated, the value
        // stays at the maximum for the digits that follow, which are still consumed.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / static_cast<uint64_t>(base))
            magnitude = std::numeric_limits<uint64_t>::max();
        else
            magnitude = magnitude * static_cast<uint64_t>(base) + digit;
        ++digits;
    }
    if (digits == 0) {
        m_position = start;
        return false;
    }
    // Negating in unsigned arithmetic avoids signed overflow for "-2147483648". "4294967295" keeps
    // the low bits 0xFFFFFFFF and gives -1.
    uint32_t low = static_cast<uint32_t>(magnitude);
    value = static_cast<int32_t>(negative ? 0u - low : low);
    return true;
}

bool LineFieldScanner::Decimal(int32_t& value)
{
    return number(value, 10);
}

bool LineFieldScanner::Hex(int32_t& value)
{
    return number(value, 16);
}

bool LineFieldScanner::TextToComma(std::string& value)
{
    size_t end = m_text.find(',', m_position);
    if (end == std::string_view::npos)
        end = m_text.size();
    // Also catches a cursor already at the end, where find returns npos.
    if (end == m_position)
        return false;
    value.assign(m_text.substr(m_position, end - m_position));
    m_position = end;
    return true;
}

bool LineFieldScanner::Word(std::string& value)
{
    const size_t start = m_position;
    skipSpace();
    size_t end = m_position;
    while (end < m_text.size() && !isSpace(m_text[end]))
        ++end;
    if (end == m_position) {
        m_position = start;
        return false;
    }
    value.assign(m_text.substr(m_position, end - m_position));
    m_position = end;
    return true;
}

bool LineFieldScanner::Comma()
{
    if (m_position >= m_text.size() || m_text[m_position] != ',')
        return false;
    ++m_position;
    return true;
}

bool LineFieldScanner::Rest(std::string& value)
{
    if (m_position >= m_text.size())
        return false;
    value.assign(m_text.substr(m_position));
    m_position = m_text.size();
    return true;
}
