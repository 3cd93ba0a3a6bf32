#include "Cp932.h"

#include <gtest/gtest.h>

TEST(Cp932, ConvertsWindowsCharactersBothWays)
{
    // ～ and ① exist only in the Windows form of Shift-JIS; 0x5C stays a backslash.
    const std::string utf8 = "間取り～①\\";
    const std::string bytes = Cp932::FromUtf8(utf8);
    EXPECT_EQ(bytes, std::string("\x8A\xD4\x8E\xE6\x82\xE8\x81\x60\x87\x40\x5C"));
    EXPECT_EQ(Cp932::ToUtf8(bytes), utf8);
}

// Converted texts are remembered for a while: the same text gives the same
// bytes every time, also after more texts than are remembered, and a text
// that cannot be converted fails every time.
TEST(Cp932, ConvertsATextAgainAsTheFirstTime)
{
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 600; ++i)
            ASSERT_EQ(Cp932::FromUtf8("洋室" + std::to_string(i)), "\x97\x6D\x8E\xBA" + std::to_string(i))
                << "round " << round;
        EXPECT_THROW(Cp932::FromUtf8("洋室😀"), CTextConversionError) << "round " << round;
    }
}

// Plain ASCII passes unchanged, looked at eight bytes at a time: a character
// beyond ASCII is converted wherever it stands, in a whole word of eight or
// in the bytes after the last one, both ways.
TEST(Cp932, ConvertsACharacterBeyondAsciiWhereverItStands)
{
    for (size_t before = 0; before <= 17; ++before)
        for (size_t after : {0u, 1u, 7u, 8u}) {
            const std::string utf8 = std::string(before, 'a') + "\xE3\x81\x82" + std::string(after, 'b');
            const std::string bytes = std::string(before, 'a') + "\x82\xA0" + std::string(after, 'b');
            EXPECT_EQ(Cp932::FromUtf8(utf8), bytes) << before << " before, " << after << " after";
            EXPECT_EQ(Cp932::ToUtf8(bytes), utf8) << before << " before, " << after << " after";
            EXPECT_EQ(Cp932::FromUtf8(std::string(before + after, 'c')), std::string(before + after, 'c'));
        }
}

TEST(Cp932, CountsDoubleByteCharactersAsTwo)
{
    EXPECT_EQ(Cp932::ByteLength("洋室A"), 5u);
    EXPECT_EQ(Cp932::ByteLength("ﾃﾞ"), 2u); // half-width katakana take one byte each
    EXPECT_EQ(Cp932::ByteLength(""), 0u);
}

// A text is measured on the plan even where a character has no CP932 form.
TEST(Cp932, CountsCellsAndTellsWhatItCanEncode)
{
    EXPECT_EQ(Cp932::CellCount("洋室A"), 5u);
    EXPECT_EQ(Cp932::CellCount("ab😀"), 6u); // the emoji by its four UTF-8 bytes
    EXPECT_TRUE(Cp932::CanEncode("間取り～①"));
    EXPECT_TRUE(Cp932::CanEncode(Cp932::ToUtf8KeepingBytes("\x80")));
    EXPECT_FALSE(Cp932::CanEncode("ab😀"));
}

TEST(Cp932, ReportsUnconvertibleText)
{
    try {
        Cp932::FromUtf8("ab😀");
        FAIL() << "an emoji has no CP932 form";
    } catch (const CTextConversionError& error) {
        EXPECT_EQ(error.offset(), 2u);
    }
    try {
        Cp932::FromUtf8(Cp932::ToUtf8KeepingBytes("\x80") + "ab😀");
        FAIL() << "an emoji has no CP932 form";
    } catch (const CTextConversionError& error) {
        EXPECT_EQ(error.offset(), 5u); // counted in the UTF-8 text, after the kept byte's three
    }
}

// Bytes that are no CP932 character are kept in the text and written back as
// they came; the screen shows the replacement mark in their place.
TEST(Cp932, KeepsBytesThatAreNoCharacter)
{
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"\x80", replacement},
        {"\xA0", replacement},
        {"\xFD", replacement},
        {"\xFE", replacement},
        {"\xFF", replacement},
        {"\x81", replacement},                                            // lead byte without its trail
        {std::string("\x90\x00", 2), replacement + std::string(1, '\0')}, // lead byte before a NUL
        {"\x85\x40", replacement + "@"},                                  // an unassigned pair
        {"\x8A\xD4\x80\x8E\xE6", "間" + replacement + "取"},
        {"\xFE\xFE", replacement + replacement},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(testing::PrintToString(sample.bytes));
        EXPECT_THROW(Cp932::ToUtf8(sample.bytes), CTextConversionError);
        const std::string text = Cp932::ToUtf8KeepingBytes(sample.bytes);
        EXPECT_EQ(Cp932::FromUtf8(text), sample.bytes);
        EXPECT_EQ(Cp932::ForDisplay(text), sample.shown);
        EXPECT_EQ(Cp932::ByteLength(text), sample.bytes.size());
    }
    EXPECT_EQ(Cp932::ForDisplay("間取り"), "間取り");
    // The user-defined area keeps its own private-use characters.
    EXPECT_EQ(Cp932::ToUtf8KeepingBytes("\xF0\x40"), "\xEE\x80\x80");
}

TEST(Cp932, RecognisesLeadBytes)
{
    EXPECT_TRUE(Cp932::IsLeadByte(0x81));
    EXPECT_TRUE(Cp932::IsLeadByte(0xE0));
    EXPECT_FALSE(Cp932::IsLeadByte(0x5C));
    EXPECT_FALSE(Cp932::IsLeadByte(0xB1)); // half-width katakana
}
