/*
 * Checks how paths written the Windows way are found on a file system that tells upper from lower
 * case. Resolving walks the path component by component and takes the spelling found on disk; the
 * existence check builds on the same matching and also accepts wildcards. Temporary folders supply
 * the entries, so expected spellings are known exactly.
 */
#include "WindowsPath.h"
#include "MbcsText.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

TEST(WindowsPath, ResolvesEachComponentWithoutRegardToCase)
{
    TempDir dir;
    fs::create_directories(dir.file("scene"));
    std::ofstream(dir.file("scene") / "scnsize.idx") << "x";

    EXPECT_EQ(WindowsPath::Resolve("SCENE\\SCNSIZE.IDX", dir.path()), dir.file("scene") / "scnsize.idx");
    EXPECT_EQ(WindowsPath::Resolve((dir.path() / "Scene\\ScnSize.idx").string()),
              dir.file("scene") / "scnsize.idx");
    // From the first missing component on, the path is kept as written.
    EXPECT_EQ(WindowsPath::Resolve("SCENE\\New\\File.TXT", dir.path()),
              dir.file("scene") / "New" / "File.TXT");
    EXPECT_TRUE(WindowsPath::Exists("scene\\SCNSIZE.idx", dir.path()));
    EXPECT_FALSE(WindowsPath::Exists("scene\\other.idx", dir.path()));
}

TEST(WindowsPath, AnExactSpellingWinsOverOthers)
{
    TempDir dir;
    // The test needs a file system where these are two folders.
    fs::create_directories(dir.file("Data"));
    fs::create_directories(dir.file("data"));
    EXPECT_EQ(WindowsPath::Resolve("data", dir.path()), dir.file("data"));
    EXPECT_EQ(WindowsPath::Resolve("Data", dir.path()), dir.file("Data"));
    // Neither folder is spelled DATA; the expected one, Data, is also first in byte order, so the
    // answer should not hang on the order in which the folder is listed.
    EXPECT_EQ(WindowsPath::Resolve("DATA", dir.path()), dir.file("Data"));
}

TEST(WindowsPath, DriveLettersAndLeadingSeparatorsStartAtTheRoot)
{
    // The drive letter is dropped and the given base folder is ignored. The closing separator in
    // the next line leaves no empty component behind.
    EXPECT_EQ(WindowsPath::Resolve("C:\\TMP", "/nowhere"), fs::path("/tmp"));
    EXPECT_EQ(WindowsPath::Resolve("\\tmp\\", "/nowhere"), fs::path("/tmp"));
}

TEST(WindowsPath, PatternsMatchWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"plan.zcg", "*.ZC?", true},
        {"PLAN.ZCH", "*.zc?", true},
        {"plan.zc", "*.ZC?", false},
        {"plan.zcgx", "*.ZC?", false},
        {"Kalvento.INI", "*.ini", true},
        {"README", "*.*", true},
        {"a.b.c", "*.c", true},
        {"和室.ini", "??.ini", true},
        {"abc", "a*b*c*", true},
        {"abd", "a*c", false},
        {"", "*", true},
        {"x", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowsPath::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(WindowsPath, ListsMatchingEntriesSorted)
{
    TempDir dir;
    for (const char* name : {"b.ZCG", "a.zch", "c.txt", "d.ZC"})
        std::ofstream(dir.file(name)) << "x";
    EXPECT_EQ(WindowsPath::ListMatching(dir.path(), "*.zc?"), (std::vector<std::string>{"a.zch", "b.ZCG"}));
    EXPECT_TRUE(WindowsPath::ListMatching(dir.file("missing"), "*").empty());
    // A pattern in the last component asks whether at least one entry matches.
    EXPECT_TRUE(WindowsPath::Exists((dir.path() / "*.TXT").string()));
    EXPECT_FALSE(WindowsPath::Exists((dir.path() / "*.bmp").string()));
}

TEST(MbcsText, StepsOverWholeCharacters)
{
    const std::string cp932 = "a\x95\x5C\x83\x5C"; // "a表ソ": both trail bytes are 0x5C
    // By offset: a at 0, 表 at 1 and 2, ソ at 3 and 4.
    EXPECT_EQ(MbcsText::CharCount(cp932, TextEncoding::Cp932), 3u);
    EXPECT_EQ(MbcsText::LastCharStart(cp932, TextEncoding::Cp932), 3u);
    EXPECT_EQ(MbcsText::FindLastChar(cp932, '\\', TextEncoding::Cp932), std::string::npos);
    EXPECT_EQ(MbcsText::FindLastChar(cp932, '\\', TextEncoding::Utf8), 4u) << "a byte scan would split it";
    EXPECT_EQ(MbcsText::CharCount("a表ソ", TextEncoding::Utf8), 3u);
    // A lead byte at the end of the text never reaches past it.
    EXPECT_EQ(MbcsText::CharLength("a\x95", 1, TextEncoding::Cp932), 1u);
    EXPECT_EQ(MbcsText::CharLength("a\xE8", 1, TextEncoding::Utf8), 1u);
}
