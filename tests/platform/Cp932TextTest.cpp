/*
 * Checks two lossy helpers over CP932: one puts a question mark where strict conversion would
 * throw, the other shortens text to a byte limit without leaving half a character.
 */
#include "Cp932Text.h"
#include "Cp932.h"

#include <gtest/gtest.h>

TEST(Cp932Text, ReplacesCharactersWithoutACp932Form)
{
    EXPECT_EQ(Cp932::FromUtf8Replacing("a€b"), Cp932::FromUtf8("a") + "?" + "b");
    EXPECT_EQ(Cp932::FromUtf8Replacing("和\xFF室"), Cp932::FromUtf8("和") + "?" + Cp932::FromUtf8("室"));
    EXPECT_EQ(Cp932::FromUtf8Replacing("\xE5\x92"), "??"); // a cut-off sequence: two stray bytes
    EXPECT_EQ(Cp932::FromUtf8Replacing("①～"), Cp932::FromUtf8("①～"));
}

TEST(Cp932Text, CutsWithoutSplittingADoubleByteCharacter)
{
    std::string mixed = Cp932::FromUtf8("aあいう");
    // The characters take 1 + 2 + 2 + 2 bytes, so a limit of 4 falls inside い and the cut backs up
    // to 3 bytes.
    EXPECT_EQ(Cp932::CutBytes(mixed, 4), Cp932::FromUtf8("aあ"));
    EXPECT_EQ(Cp932::CutBytes(mixed, 5), Cp932::FromUtf8("aあい"));
    EXPECT_EQ(Cp932::CutBytes(mixed, 100), mixed);
    EXPECT_EQ(Cp932::CutBytes(mixed.substr(0, 2), 10), "a"); // a lead byte without its second byte

    EXPECT_EQ(Cp932::CutUtf8ToBytes("aあいう", 4), "aあ");
    EXPECT_EQ(Cp932::CutUtf8ToBytes("aｱｲｳ", 3), "aｱｲ"); // half-width katakana take one byte
    EXPECT_EQ(Cp932::CutUtf8ToBytes("", 3), "");
}
