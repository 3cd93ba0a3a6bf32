/*
 * Both cutting and replacing walk the UTF-8 text one character at a time through nextCharacter and
 * encode each piece with characterToCp932, so the two agree on how many bytes a character takes.
 * CutBytes works on text already in CP932 and steps by lead bytes instead.
 */
#include "Cp932Text.h"

#include "Cp932.h"

namespace {

// The length of the UTF-8 sequence that starts with this byte; 0 for a byte
// that cannot start one.
size_t utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The next character of a UTF-8 text, or one stray byte.
std::string_view nextCharacter(std::string_view text, size_t offset)
{
    size_t length = utf8SequenceLength(static_cast<unsigned char>(text[offset]));
    // A sequence that would run past the end counts as one stray byte, so the callers' loops move
    // forward on each pass and stay inside the text.
    if (length == 0 || offset + length > text.size())
        length = 1;
    return text.substr(offset, length);
}

std::string characterToCp932(std::string_view character)
{
    try {
        return Cp932::FromUtf8(character);
    } catch (const CTextConversionError&) {
        return "?";
    }
}

} // namespace

namespace Cp932 {

std::string FromUtf8Replacing(std::string_view utf8)
{
    try {
        return FromUtf8(utf8);
    } catch (const CTextConversionError&) {
    }
    // One failure discards the whole conversion, so the text is redone piece by piece.
    std::string result;
    for (size_t offset = 0; offset < utf8.size();) {
        std::string_view character = nextCharacter(utf8, offset);
        result += characterToCp932(character);
        offset += character.size();
    }
    return result;
}

std::string CutBytes(std::string_view cp932, size_t maxBytes)
{
    size_t end = 0;
    while (end < cp932.size()) {
        size_t length = IsLeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
        // With maxBytes 3, the bytes 82 A0 82 A2 stop at 2. A lead byte at the very end is dropped
        // too.
        if (end + length > maxBytes || end + length > cp932.size())
            break;
        end += length;
    }
    return std::string(cp932.substr(0, end));
}

std::string CutUtf8ToBytes(std::string_view utf8, size_t maxBytes)
{
    size_t bytes = 0;
    size_t offset = 0;
    while (offset < utf8.size()) {
        std::string_view character = nextCharacter(utf8, offset);
        bytes += characterToCp932(character).size();
        if (bytes > maxBytes)
            break;
        offset += character.size();
    }
    return std::string(utf8.substr(0, offset));
}

} // namespace Cp932
