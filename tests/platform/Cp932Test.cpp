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

TEST(Cp932, CountsDoubleByteCharactersAsTwo)
{
    EXPECT_EQ(Cp932::ByteLength("洋室A"), 5u);
    EXPECT_EQ(Cp932::ByteLength("ﾃﾞ"), 2u); // half-width katakana take one byte each
    EXPECT_EQ(Cp932::ByteLength(""), 0u);
}

TEST(Cp932, ReportsUnconvertibleText)
{
    try {
        Cp932::FromUtf8("ab😀");
        FAIL() << "an emoji has no CP932 form";
    } catch (const CTextConversionError& error) {
        EXPECT_EQ(error.offset(), 2u);
    }
    EXPECT_THROW(Cp932::ToUtf8("\x81"), CTextConversionError); // lead byte without its trail
}

TEST(Cp932, RecognisesLeadBytes)
{
    EXPECT_TRUE(Cp932::IsLeadByte(0x81));
    EXPECT_TRUE(Cp932::IsLeadByte(0xE0));
    EXPECT_FALSE(Cp932::IsLeadByte(0x5C));
    EXPECT_FALSE(Cp932::IsLeadByte(0xB1)); // half-width katakana
}
