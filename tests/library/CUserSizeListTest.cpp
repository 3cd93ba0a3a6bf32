/*
 * Checks how the user's size file SCNSIZE.IDX is merged with the part index when a library set
 * loads. Records in the file keep their order and their values, rounded to whole numbers; parts
 * without a record are added from the index, records whose part is gone are dropped, and the
 * result is written back. Without parts to compare with, the file stays as it is.
 */
#include "CUserSizeList.h"
#include "CLibrary.h"
#include "CLibrarySet.h"
#include "LibraryFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const std::string kHeader = "#\r\n#ユーザ変更サイズ情報ファイル\r\n"
                            "#＜ﾗｲﾌﾞﾗﾘｲﾝﾃﾞｯｸｽ＞ ＜幅＞ ＜奥行き＞ ＜高さ＞ ＜配置高さ＞\r\n#\r\n";

class UserSizes : public ::testing::Test {
protected:
    fs::path Library() const { return m_dir.path() / "datalib"; }
    fs::path SizeFile() const { return Library() / "scene" / "SCNSIZE.IDX"; }
    void WriteIndex(std::string_view lines) { WriteCp932File(Library() / "scene" / "scene.idx", lines); }
    void WriteSizes(std::string_view lines) { WriteCp932File(SizeFile(), lines); }
    std::string LoadAndReadBack()
    {
        CLibrarySet set;
        set.LoadLibraries(Library().string(), {});
        return Cp932::ToUtf8(ReadBytes(SizeFile()));
    }

private:
    TempDir m_dir;
};

} // namespace

TEST_F(UserSizes, WithoutAFileOneRecordPerIndexLineIsWritten)
{
    WriteIndex("abcd,door,開き戸,1,0,780,150,2000,1\n"
               "123456,big,大きい,2,1,910.4,600.6,1800,2\n"
               "abcd,door2,開き戸2,3,0,800,150,2000,3\n");
    // Sizes are rounded, 910.4 to 910 and 600.6 to 601, and the index is padded to five digits.
    // The last value is the default placement height: -1 for type 1, the part's height for type 2
    // with flag 1, and 750 for type 3.
    EXPECT_EQ(LoadAndReadBack(), kHeader + "0x0abcd,780,150,2000,-1\r\n"
                                           "0x123456,910,601,1800,1800\r\n"
                                           "0x0abcd,800,150,2000,750\r\n");
}

TEST_F(UserSizes, FileValuesStayNewPartsFollowAndGonePartsLeave)
{
    WriteIndex("100,a,A,2,0,500,500,500,1\n200,b,B,2,0,600,600,600,1\n300,c,C,6,0,700,700,700,1\n");
    WriteSizes("# a comment of the user's\n"
               "0x200, 610.5 ,620,630,10\n"
               "0x999,1,1,1,1\n" // no longer in the library
               "0x100,1,2,3,4\n"
               "0x100,9,9,9,9\n"   // a repeated index: the first line wins
               "0x300,bad,1,1,1\n" // invalid: dropped, then re-added from the library
               "short,line\n");
    // Part 300 comes last with the index's 700 and the default placement height 1000 of type 6.
    // The user's own comment is not kept.
    EXPECT_EQ(LoadAndReadBack(), kHeader + "0x00200,610,620,630,10\r\n"
                                           "0x00100,1,2,3,4\r\n"
                                           "0x00300,700,700,700,1000\r\n");
}

TEST_F(UserSizes, HugeSizesAreWrittenWhole)
{
    WriteIndex("1,a,A,2,0,1e30,1,1,1\n2,b,B,2,0,1,1,1,1\n");
    std::string text = LoadAndReadBack();
    // 1e30 does not fit a 64-bit integer; these digits are the exact value of the nearest double.
    EXPECT_NE(text.find("0x00001,1000000000000000019884624838656,1,1,0\r\n0x00002,1,1,1,0\r\n"),
              std::string::npos)
        << text;
}

TEST_F(UserSizes, RecordsSurviveAnUnreadableIndex)
{
    const std::string userFile = "#\r\n0x00100,1,2,3,4\r\n";
    WriteSizes(userFile);
    CLibrarySet set;
    set.LoadLibraries(Library().string(), {});
    // A merge with an empty part list would drop 0x100 as gone, so the file must stay the same
    // byte for byte, without even the header being added.
    EXPECT_EQ(ReadBytes(SizeFile()), userFile);
    ASSERT_EQ(set.GetSizeLists().size(), 1u);
    EXPECT_EQ(set.GetSizeLists()[0]->GetRecords().size(), 1u);
}

TEST_F(UserSizes, RecordsSurviveAnIndexWithoutParts)
{
    WriteIndex("# emptied by accident\n");
    const std::string userFile = "0x00100,1,2,3,4\r\n";
    WriteSizes(userFile);
    EXPECT_EQ(LoadAndReadBack(), userFile);
}

TEST(CUserSizeList, WriteFailsQuietlyInAMissingFolder)
{
    TempDir dir;
    CUserSizeList list;
    EXPECT_FALSE(list.Write((dir.path() / "no" / "such" / "SCNSIZE.IDX").string()));
    EXPECT_FALSE(list.Read((dir.path() / "absent.idx").string()));
}
