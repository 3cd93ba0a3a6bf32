/*
 * Checks the built-in initial settings at three stages: the lines in memory, the file written from
 * them and a private temporary copy. The lines are compared by position, while the written bytes
 * are CP932 and are converted or read through the profile functions. The order of lines is
 * therefore fixed as well as their text.
 */
#include "DefaultInitialFile.h"
#include "CEnvData.h"
#include "CIniDocument.h"
#include "Cp932.h"
#include "PrivateProfile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

// Binary mode keeps the carriage returns that a caller compares. A file that cannot be opened
// gives an empty string.
std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(DefaultInitialFileTest, TextHas755LinesInItsOrder)
{
    std::vector<std::string> lines = DefaultInitialFile::Lines();
    ASSERT_EQ(lines.size(), 755u);
    EXPECT_EQ(lines[0], "[Version]");
    EXPECT_EQ(lines[1], "名称=Kalvento");
    EXPECT_EQ(lines[2], "[]");
    EXPECT_EQ(lines[3], "部屋名称= ");
    EXPECT_EQ(lines[4], "部屋色=3302430");
    EXPECT_EQ(lines[5], "部屋名文字ｻｲｽﾞ=8.000000");
    EXPECT_EQ(lines[14], "ﾌﾛｰﾘﾝｸﾞ間隔縦=250.00000");
    EXPECT_EQ(lines[30], "ﾌﾛｰﾘﾝｸﾞ配置=0");
    EXPECT_EQ(lines[31], "[洋室]");
    // Blocks of 29 lines follow each other from index 2: the second starts at 2 + 29 = 31 and this
    // one at 2 + 667 = 669. It ends at 697, just before the wall data at 698.
    EXPECT_EQ(lines[2 + 29 * 23], "[ロフト]");
    EXPECT_EQ(lines[2 + 29 * 23 + 1], "部屋名称=");
    EXPECT_EQ(lines[698], "[壁データ]");
    EXPECT_EQ(lines[703], "[文字入力]");
    EXPECT_EQ(lines[714], "文字回転角=0.000000");
    EXPECT_EQ(lines[730], "保存形式=JPG");
    EXPECT_EQ(lines[731], "[INIT_SECTION]");
    EXPECT_EQ(lines[741], "INIT_ENTRY_R10=0");
    EXPECT_EQ(lines[754], "INIT_ENTRY_D5=1");
}

TEST(DefaultInitialFileTest, WrittenFileReadsAsAnInitialSettingsFile)
{
    TempDir temp;
    std::filesystem::path file = temp.file("init.ini");
    ASSERT_TRUE(CEnvData::WriteDefaultInitialFile(file));
    std::string bytes = readBytes(file);
    // A search from position 0 backwards can match only at the very beginning, so 0 means that the
    // text starts with these lines.
    EXPECT_EQ(Cp932::ToUtf8(bytes).rfind("[Version]\r\n名称=Kalvento\r\n[]\r\n", 0), 0u);

    const std::string path = file.string();
    EXPECT_EQ(GetPrivateProfileString("Version", "名称", "", path), "Kalvento");
    EXPECT_EQ(GetPrivateProfileString("ベランダ", "部屋名称", "", path), "バルコニー");
    // The fallback of -1 is no expected value, so a missing entry cannot pass for a stored one.
    EXPECT_EQ(GetPrivateProfileInt("和室", "部屋名文字枠有無", -1, path), 1);
    EXPECT_EQ(GetPrivateProfileInt("ＰＳ", "Ｘ表示切替", -1, path), 1);
    EXPECT_EQ(GetPrivateProfileString("出窓", "部屋名ﾌｫﾝﾄ名", "", path), "HG丸ｺﾞｼｯｸM-PRO");
    EXPECT_EQ(GetPrivateProfileInt("壁データ", "外壁厚さ", -1, path), 50);
    EXPECT_EQ(GetPrivateProfileInt("画像設定", "解像度(pix)", -1, path), 350);
    // The 24 blocks of 29 lines plus seven other sections.
    EXPECT_EQ(GetPrivateProfileSectionNames(path).size(), 24u + 7u);

    // A missing folder is reported as false.
    EXPECT_FALSE(CEnvData::WriteDefaultInitialFile(temp.file("missing/folder/init.ini")));
}

TEST(DefaultInitialFileTest, TemporaryCopyIsPrivateAndUnique)
{
    std::filesystem::path first = DefaultInitialFile::WriteToPrivateTempFile();
    std::filesystem::path second = DefaultInitialFile::WriteToPrivateTempFile();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(first.filename().string().rfind("___RInitTemp", 0), 0u);

    struct stat status {};
    ASSERT_EQ(::stat(first.c_str(), &status), 0);
    // The mask drops the file type bits; 0600 gives reading and writing to the owner and nothing
    // to group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(GetPrivateProfileString("Version", "名称", "", first.string()), "Kalvento");
    // Each call leaves a file behind that its caller has to delete.
    std::filesystem::remove(first);
    std::filesystem::remove(second);
}

} // namespace
