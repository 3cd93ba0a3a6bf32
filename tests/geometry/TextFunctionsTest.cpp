/*
 * Checks hexadecimal parsing, trimming of blanks and the telling apart of single and double bytes
 * in CP932 text.
 */
#include "TextFunctions.h"

#include <gtest/gtest.h>

TEST(TextFunctions, ParseHexReadsDigitsAfterWhiteSpace)
{
    struct Case {
        const char* text;
        uint32_t value;
    };
    // Reading stops at the first character that is no hex digit, so "0x10" gives the 0 before the
    // x. "1aF" is 256 + 160 + 15 = 431.
    const Case cases[] = {
        {"  1aF", 431},
        {"G12", 0},
        {"", 0},
        {"\t\nff zz", 255},
        {"0x10", 0},
        {"12\xA0", 0x12},
        {"FFFFFFFF", 0xFFFFFFFF},
        {"7fffffffZ", 0x7FFFFFFF},
        // Too large for 32 bits: the largest value, not a wrapped one.
        {"123456789", 0xFFFFFFFF},
        {"10000000000000000001", 0xFFFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseHex(c.text), c.value) << c.text;
}

TEST(TextFunctions, TrimsBlanks)
{
    std::string text = " \t 和室 \t\n";
    TrimLeftBlanks(text);
    EXPECT_EQ(text, "和室 \t\n");
    TrimRightBlanks(text);
    EXPECT_EQ(text, "和室");
    std::string blank = " \t \n";
    TrimRightBlanks(blank);
    EXPECT_EQ(blank, "");
    blank = " \t ";
    TrimLeftBlanks(blank);
    EXPECT_EQ(blank, "");
    std::string lineFeedFirst = "\nx";
    TrimLeftBlanks(lineFeedFirst);
    EXPECT_EQ(lineFeedFirst, "\nx") << "only the right trim removes line feeds";
}

TEST(TextFunctions, MbcsCharTypeTellsFirstAndSecondBytes)
{
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \x5C escape.
    const std::string text = "a\x95\x5C"
                             "b\x83"; // a, 表, b, and a lead byte cut off at the end
    // 1 is a single byte, 2 a first and 3 a second half. The cut-off lead byte at index 4 counts
    // as single, and so do indexes 5 and 6, past the end.
    const int expected[] = {1, 2, 3, 1, 1, 1, 1};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(GetMbcsCharType(text, i), expected[i]) << i;
}
