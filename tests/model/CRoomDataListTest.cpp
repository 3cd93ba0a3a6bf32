/*
 * Tests the list of room types and the reading of its start-up file. writeCp932File turns UTF-8
 * test text into a file in a temporary directory; ReadRoomTypeFile then checks the version line
 * against the list's own Version, looks for the marker and adds an entry for each line after it.
 */
#include "CRoomDataList.h"
#include "CRoomData.h"
#include "Cp932.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Writes the lines in CP932 with CR LF endings, as the shipped file has them.
std::string writeCp932File(const TempDir& dir, const std::string& utf8Text)
{
    std::string path = dir.file("Brivolenv3.dat").string();
    // Binary mode keeps the line ends as written below; text mode on Windows would add a second
    // CR.
    std::ofstream out(path, std::ios::binary);
    std::string text = Cp932::FromUtf8(utf8Text);
    for (char c : text) {
        if (c == '\n')
            out << '\r';
        out << c;
    }
    return path;
}

} // namespace

TEST(CRoomDataList, DefaultTypeIsFoundOnceItIsThere)
{
    CRoomDataList list;
    EXPECT_EQ(list.Version, 300);
    auto kitchen = std::make_unique<CRoomData>();
    kitchen->Name = "キッチン";
    list.Add(std::move(kitchen));
    EXPECT_EQ(list.GetDefault(), nullptr);

    auto western = std::make_unique<CRoomData>();
    western->Name = "洋室";
    CRoomData* added = list.Add(std::move(western));
    auto second = std::make_unique<CRoomData>();
    second->Name = "洋室";
    list.Add(std::move(second));
    // With two entries of the default name, the earlier one wins.
    EXPECT_EQ(list.GetDefault(), added);
    EXPECT_EQ(list.FindByName("洋室"), added);
    EXPECT_EQ(list.FindByName("洋"), nullptr);
    EXPECT_EQ(list.GetAt(2)->Name, "洋室");
    EXPECT_EQ(list.GetAt(3), nullptr);
}

TEST(CRoomDataList, ReadsTheStartUpDataAfterItsMarker)
{
    TempDir dir;
    std::string path =
        writeCp932File(dir, "Kalvento room data\n"
                            "Version 301\n"
                            "---- ROOM DATA ----\n"
                            "洋室,1,0,1,0,1,1,1,1,x\n"
                            "\n"
                            "和室,0,0,0,0,0,0,0,0,2000,100,40,900,100,0,2400,1,2,3,4,5,6,7,8,9,"
                            "a,b,c,d,e,f,10,11,12,ＭＳ 明朝,255,255,255,0,0,0\n");
    CRoomDataList list;
    ASSERT_TRUE(ReadRoomTypeFile(list, path));
    EXPECT_EQ(list.Version, 301);
    // The blank line counts as an entry with an empty name, so 和室 sits at index 2.
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(0)->Name, "洋室");
    // Each flag fills one hex digit, the first the lowest: 1,0,1,0,1,1,1,1 gives 0x11110101.
    EXPECT_EQ(list.GetAt(0)->GetFlags(), 0x11110101);
    EXPECT_EQ(list.GetAt(1)->Name, "");
    // Codes are read as hexadecimal in two sets of nine; the last of the second set, 12, is 0x12.
    EXPECT_EQ(list.GetAt(2)->GetCode9(1), 0x12);
    EXPECT_EQ(list.GetAt(2)->UserName, "和室");
    EXPECT_EQ(list.GetAt(2)->FaceName, "ＭＳ 明朝");
}

TEST(CRoomDataList, VersionLineMustBeNewer)
{
    TempDir dir;
    struct Case {
        const char* header;
        bool accepted;
        int version;
    };
    // A version equal to the list's 300, a missing number or one not set off by a space refuses
    // the file; a header that does not begin with Version is accepted and leaves 300.
    const Case cases[] = {
        {"Version 300\n", false, 300}, {"Version 301\n", true, 301},     {"Version\n", false, 300},
        {"Version=302\n", false, 300}, {"no version line\n", true, 300},
    };
    for (const Case& c : cases) {
        std::string path =
            writeCp932File(dir, std::string(c.header) + "---- ROOM DATA ----\n洋室,0,0,0,0,0,0,0,0,x\n");
        CRoomDataList list;
        EXPECT_EQ(ReadRoomTypeFile(list, path), c.accepted) << c.header;
        EXPECT_EQ(list.Version, c.version) << c.header;
        EXPECT_EQ(list.GetCount(), c.accepted ? 1 : 0) << c.header;
    }

    CRoomDataList list;
    EXPECT_TRUE(ReadRoomTypeFile(list, writeCp932File(dir, "Version 400\nno marker\n")));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(ReadRoomTypeFile(list, dir.file("missing.dat").string()));
    // A directory can open like a file on some systems, so a successful open alone proves nothing.
    EXPECT_FALSE(ReadRoomTypeFile(list, dir.path().string()));
}
