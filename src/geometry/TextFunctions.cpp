/*
 * Trims strings in place, classifies bytes of CP932 text and reads hexadecimal numbers; the
 * functions are independent of each other and keep no state.
 */
#include "TextFunctions.h"

#include "Cp932.h"

void TrimLeftBlanks(std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    text.erase(0, first == std::string::npos ? text.size() : first);
}

void TrimRightBlanks(std::string& text)
{
    size_t last = text.find_last_not_of(" \t\n");
    text.erase(last == std::string::npos ? 0 : last + 1);
}

int GetMbcsCharType(std::string_view cp932, size_t index)
{
    if (index >= cp932.size())
        return 1;
    // A second byte can have the value of a lead byte or of an ASCII letter, so the walk starts at
    // the beginning: in 0x83 0x41, index 1 gives 3.
    size_t pos = 0;
    while (true) {
        bool doubleByte = Cp932::IsLeadByte(static_cast<unsigned char>(cp932[pos])) && pos + 1 < cp932.size();
        size_t length = doubleByte ? 2 : 1;
        if (index < pos + length)
            return !doubleByte ? 1 : index == pos ? 2 : 3;
        pos += length;
    }
}

uint32_t ParseHex(std::string_view text)
{
    size_t pos = text.find_first_not_of(" \t\n\v\f\r");
    if (pos == std::string_view::npos)
        return 0;
    uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0)
            break;
        value = value * 16 + static_cast<uint64_t>(digit);
        // Checked after each digit, so value is at most 0xFFFFFFFF before the next multiplication
        // and cannot overflow 64 bits.
        if (value > UINT32_MAX)
            return UINT32_MAX;
    }
    return static_cast<uint32_t>(value);
}
