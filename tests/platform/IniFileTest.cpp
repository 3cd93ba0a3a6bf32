/*
 * Exercises the profile functions against real files, with a fresh temporary folder for each test.
 * Fixtures are written and read back as raw bytes, so the checks cover both the UTF-8 a caller
 * gets and the CP932 that stands on disk. The write tests compare the whole file, which catches a
 * change to any line the call was not asked to touch. Refused values, missing files and edits made
 * behind the functions' back are covered too.
 */
#include "AtomicFile.h"
#include "Cp932.h"
#include "FileSizeLimits.h"
#include "PrivateProfile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Binary mode keeps CR LF and stray bytes exactly as given. The stream is a temporary that closes
// at the end of the statement, so the next call already finds the complete file.
void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file that cannot be read gives a marker text, so the comparison in the test fails with a
// readable message.
std::string readBytes(const std::filesystem::path& file)
{
    return AtomicFile::Read(file, kMaxSettingsFileBytes).value_or("<missing>");
}

// A settings file as another program would leave it: CP932, CR LF, blanks
// around names, a comment, a section the program does not know, and a line
// that is not valid CP932 at all.
const std::string kSettings = Cp932::FromUtf8("; 環境設定\r\n"
                                              "[Version]\r\n"
                                              "名称=Kalvento\r\n"
                                              "[ 和室 ]\r\n"
                                              " 部屋色 = 255 \r\n"
                                              "部屋名ﾌｫﾝﾄ名=\"@ＭＳ 明朝\"\r\n"
                                              "Width=-12abc\r\n"
                                              "Hex=0x1F\r\n"
                                              "Empty=\r\n"
                                              "部屋色=999\r\n"
                                              "\r\n"
                                              "[Unknown]\r\n"
                                              "Keep=me\r\n") +
                              "Raw=\x81\r\n";

} // namespace

TEST(PrivateProfile, ReadsTheWindowsWay)
{
    TempDir dir;
    std::filesystem::create_directory(dir.file("initial_file"));
    writeBytes(dir.file("initial_file") / "kalvento.ini", kSettings);
    // The program names the file the Windows way; it is found without regard to case.
    std::string file = (dir.path() / "INITIAL_FILE\\Kalvento.ini").string();

    EXPECT_EQ(GetPrivateProfileString("Version", "名称", "", file), "Kalvento");
    EXPECT_EQ(GetPrivateProfileString("VERSION", "名称", "", file), "Kalvento");
    EXPECT_EQ(GetPrivateProfileInt("和室", "部屋色", -1, file), 255) << "the first of two equal keys counts";
    EXPECT_EQ(GetPrivateProfileString("和室", "部屋名ﾌｫﾝﾄ名", "", file), "@ＭＳ 明朝")
        << "quotes are stripped";
    // Blanks at the end of the default are dropped as well.
    EXPECT_EQ(GetPrivateProfileString("和室", "missing", "default  ", file), "default");
    EXPECT_EQ(GetPrivateProfileString("洋室", "部屋色", "none", file), "none");
    EXPECT_EQ(GetPrivateProfileString("Unknown", "KEEP", "", file), "me");
    // A key that is present without a value gives the empty text; the default is for missing keys.
    EXPECT_EQ(GetPrivateProfileString("和室", "Empty", "default", file), "");

    struct IntCase {
        const char* key;
        int expected;
    };
    // A number is read as far as its digits go: -12abc gives -12, 0x1F is taken as hexadecimal 31,
    // and a text that does not start with a number gives 0. An empty value gives the default 7
    // here, unlike the string read above.
    for (const IntCase& c : {IntCase{"width", -12}, IntCase{"Hex", 31}, IntCase{"Empty", 7},
                             IntCase{"Missing", 7}, IntCase{"部屋名ﾌｫﾝﾄ名", 0}})
        EXPECT_EQ(GetPrivateProfileInt("和室", c.key, 7, file), c.expected) << c.key;

    // Names come in file order, without the blanks inside the brackets of [ 和室 ].
    EXPECT_EQ(GetPrivateProfileSectionNames(file), (std::vector<std::string>{"Version", "和室", "Unknown"}));
    EXPECT_EQ(GetPrivateProfileKeyNames("Version", file), std::vector<std::string>{"名称"});
    EXPECT_EQ(GetPrivateProfileString("Version", "名称", "gone", (dir.path() / "none.ini").string()), "gone");
}

TEST(PrivateProfile, WritingAKeyKeepsEverythingElse)
{
    TempDir dir;
    std::filesystem::path file = dir.file("Kalvento.ini");
    writeBytes(file, kSettings);

    // The changed line loses the blanks around its name and value but keeps its place; the later
    // 部屋色=999 stays, as only the first of equal keys counts.
    EXPECT_TRUE(WritePrivateProfileString("和室", "部屋色", "128", file.string()));
    // A new key goes below the last key of its section, above the blank line that ends it.
    EXPECT_TRUE(WritePrivateProfileString("和室", "New", "値", file.string()));
    EXPECT_TRUE(WritePrivateProfileString("洋室", "部屋色", "1", file.string()));

    std::string expected = Cp932::FromUtf8("; 環境設定\r\n"
                                           "[Version]\r\n"
                                           "名称=Kalvento\r\n"
                                           "[ 和室 ]\r\n"
                                           "部屋色=128\r\n"
                                           "部屋名ﾌｫﾝﾄ名=\"@ＭＳ 明朝\"\r\n"
                                           "Width=-12abc\r\n"
                                           "Hex=0x1F\r\n"
                                           "Empty=\r\n"
                                           "部屋色=999\r\n"
                                           "New=値\r\n"
                                           "\r\n"
                                           "[Unknown]\r\n"
                                           "Keep=me\r\n") +
                           "Raw=\x81\r\n" + Cp932::FromUtf8("[洋室]\r\n部屋色=1\r\n");
    EXPECT_EQ(readBytes(file), expected);
    EXPECT_EQ(GetPrivateProfileInt("和室", "部屋色", 0, file.string()), 128);
}

TEST(PrivateProfile, CreatesAFileAndDeletesKeysAndSections)
{
    TempDir dir;
    std::string file = dir.file("new.ini").string();
    EXPECT_TRUE(WritePrivateProfileString("A", "k1", "1", file));
    EXPECT_TRUE(WritePrivateProfileString("B", "k2", "2", file));
    EXPECT_TRUE(WritePrivateProfileString("A", "k3", "3", file));
    EXPECT_EQ(readBytes(file), "[A]\r\nk1=1\r\nk3=3\r\n[B]\r\nk2=2\r\n");

    // Deleting ignores case too. The second call finds no such key and returns false.
    EXPECT_TRUE(DeletePrivateProfileKey("a", "K1", file));
    EXPECT_FALSE(DeletePrivateProfileKey("A", "k1", file));
    EXPECT_TRUE(DeletePrivateProfileSection("b", file));
    EXPECT_EQ(readBytes(file), "[A]\r\nk3=3\r\n");
    EXPECT_FALSE(DeletePrivateProfileKey("A", "k3", dir.file("none.ini").string()));
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.ini")));
}

TEST(PrivateProfile, RefusesWhatItCannotStoreAndLeavesTheFileAlone)
{
    TempDir dir;
    std::string file = dir.file("s.ini").string();
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", file));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "😀", file)) << "no CP932 form";
    // A line break in a value, a = in a key or a ] in a section name would be read back as
    // something else, so each is refused.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "two\r\nlines", file));
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "v", file));
    EXPECT_FALSE(WritePrivateProfileString("S]x", "k", "v", file));
    EXPECT_EQ(readBytes(file), "[S]\r\nk=v\r\n");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", dir.file("no-folder/s.ini").string()));
}

TEST(PrivateProfile, SeesChangesMadeByOthers)
{
    TempDir dir;
    std::string file = dir.file("s.ini").string();
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "1", file));
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 0, file), 1);
    // The file is replaced without the profile functions right after a read, so a value remembered
    // from that read would show here as 1.
    writeBytes(file, "[S]\r\nk=22\r\n");
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 0, file), 22);
    std::filesystem::remove(file);
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 5, file), 5);
}

TEST(PrivateProfile, EmptySectionNameIsASection)
{
    TempDir dir;
    std::string file = dir.file("s.ini").string();
    ASSERT_TRUE(WritePrivateProfileString("", "部屋色", "3", file));
    EXPECT_EQ(readBytes(file), Cp932::FromUtf8("[]\r\n部屋色=3\r\n"));
    EXPECT_EQ(GetPrivateProfileInt("", "部屋色", 0, file), 3);
}
