#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads the fields of one text line the way the C library's scanf family reads
// them, so that data files written for it keep their meaning: numbers skip
// leading white space, a text field runs to the next comma and must not be
// empty, and a literal comma must stand exactly where it is expected. Every
// read returns false, and leaves the position alone, when its field is not
// there; the caller counts what matched.
class LineFieldScanner {
public:
    explicit LineFieldScanner(std::string_view text) : m_text(text) {}

    // "%d": an optionally signed decimal number.
    bool Decimal(int32_t& value);
    // "%x": an optionally signed hexadecimal number, with or without "0x".
    bool Hex(int32_t& value);
    // "%[^,]": one character or more up to the next comma or the end.
    bool TextToComma(std::string& value);
    // "%s": white space skipped, then one character or more up to white space.
    bool Word(std::string& value);
    // A literal comma.
    bool Comma();
    // Everything not read yet, which must hold at least one character.
    bool Rest(std::string& value);

private:
    bool number(int32_t& value, int base);
    void skipSpace();

    std::string_view m_text;
    size_t m_position = 0;
};
