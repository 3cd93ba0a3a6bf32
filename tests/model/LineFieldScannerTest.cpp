/*
 * Checks a scanner that takes numbers, words and comma-separated texts off a line from left to
 * right. A successful read moves on past what it took, and a failed one leaves the position alone,
 * which the tests show by reading further afterwards.
 */
#include "LineFieldScanner.h"

#include <gtest/gtest.h>

TEST(LineFieldScanner, NumbersReadLikeScanf)
{
    struct Case {
        const char* text;
        bool hex;
        bool read;
        int32_t value;
        const char* left; // what a text read finds after the number
    };
    // A failed number read gives back even the blanks it skipped, as " ,1" shows. FFFFFFFF sets
    // all 32 bits and so reads as -1; the overlong decimal also gives -1 and is consumed whole.
    const Case cases[] = {
        {"  42,x", false, true, 42, ",x"},
        {"\t-7", false, true, -7, ""},
        {"+15abc", false, true, 15, "abc"},
        {"abc", false, false, 0, "abc"},
        {" ,1", false, false, 0, " ,1"},
        {"-", false, false, 0, "-"},
        {"3ff01,", true, true, 0x3FF01, ","},
        {"0x2050F", true, true, 0x2050F, ""},
        {"0xg", true, true, 0, "xg"},
        {"FFFFFFFF", true, true, -1, ""},
        {"99999999999999999999999", false, true, -1, ""},
    };
    for (const Case& c : cases) {
        LineFieldScanner scanner(c.text);
        int32_t value = 0;
        EXPECT_EQ(c.hex ? scanner.Hex(value) : scanner.Decimal(value), c.read) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        std::string left;
        scanner.Rest(left);
        EXPECT_EQ(left, c.left) << c.text;
    }
}

TEST(LineFieldScanner, TextsCommasAndWords)
{
    LineFieldScanner scanner("洋室,,Version 301");
    std::string text;
    EXPECT_TRUE(scanner.TextToComma(text));
    EXPECT_EQ(text, "洋室");
    EXPECT_FALSE(scanner.TextToComma(text)); // an empty field does not match
    // Two commas follow the first text, one on each side of the empty field; the third call meets
    // the V and fails.
    EXPECT_TRUE(scanner.Comma());
    EXPECT_TRUE(scanner.Comma());
    EXPECT_FALSE(scanner.Comma());
    std::string word;
    int32_t number = 0;
    EXPECT_TRUE(scanner.Word(word));
    EXPECT_EQ(word, "Version");
    EXPECT_TRUE(scanner.Decimal(number));
    EXPECT_EQ(number, 301);
    // Nothing is left on the line, so both reads fail and the earlier content must survive.
    std::string rest = "unchanged";
    EXPECT_FALSE(scanner.Rest(rest));
    EXPECT_FALSE(scanner.Word(word));
    EXPECT_EQ(rest, "unchanged");
}
