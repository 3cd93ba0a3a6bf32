/*
 * Steps through text one character at a time, measuring each step from the lead byte alone. The
 * searching and counting functions add CharLength to pos until the end; this terminates because a
 * step is at least 1 and never passes the end.
 */
#include "MbcsText.h"

#include "Cp932.h"

namespace {

size_t utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    // ASCII, and also a stray continuation byte (0x80 to 0xBF), which counts as one character.
    return 1;
}

} // namespace

namespace MbcsText {

size_t CharLength(std::string_view text, size_t pos, TextEncoding encoding)
{
    auto lead = static_cast<unsigned char>(text[pos]);
    size_t length =
        encoding == TextEncoding::Cp932 ? (Cp932::IsLeadByte(lead) ? 2 : 1) : utf8SequenceLength(lead);
    // A sequence cut off by the end is shortened: a three-byte lead with two bytes left gives 2.
    // pos must lie inside the text.
    size_t left = text.size() - pos;
    return length < left ? length : left;
}

size_t LastCharStart(std::string_view text, TextEncoding encoding)
{
    size_t last = std::string_view::npos;
    for (size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, encoding))
        last = pos;
    return last;
}

size_t FindLastChar(std::string_view text, char c, TextEncoding encoding)
{
    size_t found = std::string_view::npos;
    for (size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, encoding))
        if (text[pos] == c)
            found = pos;
    return found;
}

size_t CharCount(std::string_view text, TextEncoding encoding)
{
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, encoding))
        ++count;
    return count;
}

} // namespace MbcsText
