/*
 * Checks lookups by number in the string table, both whole and split into two texts at the first
 * line feed.
 */
#include "StringTable.h"

#include <gtest/gtest.h>

TEST(StringTable, LoadStringPairSplitsAtTheFirstLineFeed)
{
    std::string first = "unchanged", second = "unchanged";
    // The part before the line feed goes to the last argument, the rest to the middle one.
    EXPECT_TRUE(LoadStringPair(57600, &second, &first));
    EXPECT_EQ(first, "新しい図面を作成します");
    EXPECT_EQ(second, "新規ﾌｧｲﾙ");

    // Without a line feed the second text is emptied, not left as it was.
    EXPECT_TRUE(LoadStringPair(57344, &second, &first));
    EXPECT_EQ(first, "Kalvento3");
    EXPECT_EQ(second, "");

    EXPECT_TRUE(LoadStringPair(129, &second, &first));
    EXPECT_EQ(first, "");
    EXPECT_EQ(
        second,
        "Kalvento3\nKalvento3\nKalvento3（圧縮形式）(*.ZCH)\n.ZCH\nKalvento3.Document\nKalvento3 Document");

    first = second = "unchanged";
    // An unknown number leaves both texts untouched.
    EXPECT_FALSE(LoadStringPair(1, &second, &first));
    EXPECT_EQ(first, "unchanged");
    EXPECT_EQ(second, "unchanged");
    EXPECT_TRUE(LoadStringPair(62002, nullptr, &first));
    EXPECT_EQ(first, "元に戻す");
}

TEST(StringTable, FindsMessagesById)
{
    EXPECT_EQ(StringTable::Load(10124), "入力する壁の端点を指定して下さい。");
    EXPECT_EQ(StringTable::Load(62003), "\tCtrl+Z");
    EXPECT_FALSE(StringTable::Find(99999));
    EXPECT_EQ(StringTable::Load(99999), "");
}
