/*
 * Checks how parts are read from a library's index file and looked up across libraries.
 * CLibrary::Open turns each valid line of scene/scene.idx into a CSceneItem.
 * CLibrarySet::LoadLibraries puts the main library first, then the subfolders of the additional
 * folder that have an index, and FindItem returns the first match in that order; CPlanLibrary
 * passes its lookups on to a set. Within one library the later line of an index wins, while across
 * libraries the earlier library wins. Indexes are hexadecimal: a line starting with 100 is found
 * as 0x100.
 */
#include "CLibrarySet.h"
#include "CLibrary.h"
#include "CPlanLibrary.h"
#include "CSceneItem.h"
#include "LibraryFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

void WriteIndex(const fs::path& folder, std::string_view utf8Lines)
{
    WriteCp932File(folder / "scene" / "scene.idx", utf8Lines);
}

std::string DisplayNameOf(const CLibrarySet& set, std::int32_t index)
{
    const CSceneItem* item = set.FindItem(index);
    return item ? item->GetDisplayName() : "<none>";
}

} // namespace

TEST(CLibrary, ReadsTheNineFieldsOfAnIndexLine)
{
    TempDir dir;
    WriteIndex(dir.path(), "#部品インデックス\r\n"
                           "0x9500, door_l ,  建具\\ドア\\開き戸 左  ,1,0,780.5,150,2000,12\r\n");
    CLibrary library;
    ASSERT_TRUE(library.Open(dir.path().string()));
    const CSceneItem* item = library.GetItem(0x9500);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetOwner(), &library);
    // The file name keeps its outer blanks while the catalogue path loses them. The display name
    // is what follows the last separator, and its inner blank stays.
    EXPECT_EQ(item->GetFileName(), " door_l ");
    EXPECT_EQ(item->GetCataloguePath(), "建具\\ドア\\開き戸 左");
    EXPECT_EQ(item->GetDisplayName(), "開き戸 左");
    EXPECT_EQ(item->GetPartType(), 1);
    EXPECT_EQ(item->GetPlacementFlag(), 0);
    EXPECT_DOUBLE_EQ(item->GetWidth(), 780.5);
    EXPECT_DOUBLE_EQ(item->GetDepth(), 150);
    EXPECT_DOUBLE_EQ(item->GetHeight(), 2000);
    EXPECT_EQ(item->GetSymbolNumber(), 12);
    // Both blanks of the file name stay in the symbol path.
    EXPECT_EQ(item->GetSrdPath(), dir.path().string() + "\\scene\\ door_l .srd");
}

TEST(CLibrary, SkipsLinesThatAreNotPartLines)
{
    TempDir dir;
    WriteIndex(dir.path(), "1,eight,fields,1,0,100,100,100\n"        // eight fields: skipped
                           "2,ten,fields,1,0,100,100,100,7,99\n"     // ninth field "7,99" reads as 7
                           "3,empty,width,1,0,,100,100,1\n"          // empty width
                           "zz,bad,index,1,0,100,100,100,1\n"        // no hexadecimal digit
                           "4,blank,  ,1,0,100,100,100,1\n"          // blank catalogue path
                           "5,trailing,chars,1x,0,100mm,100,100,1\n" // text behind numbers is ignored
                           "6,inf,width,1,0,inf,100,100,1\n"         // not a finite size
                           "A,last,line,1,0,1,2,3,4");               // no line end
    CLibrary library;
    ASSERT_TRUE(library.Open(dir.path().string()));
    std::vector<std::int32_t> indexes;
    for (const auto& item : library.GetTable().Items())
        indexes.push_back(item->GetIndex());
    EXPECT_EQ(indexes, (std::vector<std::int32_t>{2, 5, 0xA}));
    EXPECT_EQ(library.GetItem(2)->GetSymbolNumber(), 7);
    EXPECT_DOUBLE_EQ(library.GetItem(5)->GetWidth(), 100);
}

TEST(CLibrary, TheLaterLineOfAnIndexWinsAndBothStayInTheTable)
{
    TempDir dir;
    WriteIndex(dir.path(), "10,a,first,2,0,1,1,1,1\n10,b,second,2,0,1,1,1,1\n");
    CLibrary library;
    library.Open(dir.path().string());
    // The first line is not overwritten, so a lookup that stopped at the first match from the
    // front would wrongly return "first".
    EXPECT_EQ(library.GetTable().Items().size(), 2u);
    EXPECT_EQ(library.GetItem(0x10)->GetDisplayName(), "second");
}

TEST(CLibrary, OpenFailsWithoutAnIndex)
{
    TempDir dir;
    CLibrary library;
    EXPECT_FALSE(library.Open(dir.path().string()));
    EXPECT_EQ(library.GetFolder(), dir.path().string());
}

TEST(CSceneItem, DisplayNameIsNotCutInsideADoubleByteCharacter)
{
    // "ソ" is 0x83 0x5C in Shift-JIS: its second byte is the backslash code.
    TempDir dir;
    // A byte-wise search for the last backslash would stop inside ソ: the first name would come out
    // as ファ and the second one empty. The third path has no separator and is its own name.
    WriteIndex(dir.path(), "1,f,家具\\ソファ,2,0,1,1,1,1\n2,f,ソ,2,0,1,1,1,1\n3,f,部品,2,0,1,1,1,1\n");
    CLibrary library;
    library.Open(dir.path().string());
    EXPECT_EQ(library.GetItem(1)->GetDisplayName(), "ソファ");
    EXPECT_EQ(library.GetItem(2)->GetDisplayName(), "ソ");
    EXPECT_EQ(library.GetItem(3)->GetDisplayName(), "部品");
}

TEST(CSceneItem, DefaultPlacementHeightByPartType)
{
    // Types 2 and 4 depend on the flag: with 1 they give the item's own height, 1800 here, and
    // with 0 they give 0. Type 3 gives 750 with either flag, and type 1 gives -1.
    struct Case {
        int type, flag;
        double expected;
    } cases[] = {{1, 0, -1},    {2, 1, 1800},  {2, 0, 0},     {4, 1, 1800}, {4, 0, 0},    {3, 0, 750},
                 {5, 0, 750},   {6, 0, 1000},  {7, 0, 1200},  {8, 0, 1800}, {9, 0, 2400}, {10, 0, 2200},
                 {11, 0, 2000}, {12, 0, 1750}, {13, 0, 2150}, {14, 0, 0},   {0, 1, 0},    {3, 1, 750}};
    for (const Case& c : cases) {
        SceneItemFields fields;
        fields.partType = c.type;
        fields.placementFlag = c.flag;
        fields.height = 1800;
        EXPECT_DOUBLE_EQ(CSceneItem(nullptr, fields).GetDefaultPlacementHeight(), c.expected)
            << "type " << c.type << " flag " << c.flag;
    }
}

TEST(CLibrarySet, MainLibraryWinsThenAdditionalLibrariesInListingOrder)
{
    TempDir dir;
    fs::path main = dir.path() / "datalib";
    fs::path ext = dir.path() / "extlib";
    WriteIndex(main, "100,m,本体,2,0,1,1,1,1\n");
    // 0x200 is in both additional libraries under different names, so the name found tells which
    // library was asked first. The prefixes a_ and b_ fix the expected order.
    WriteIndex(ext / "a_first", "100,a,追加A,2,0,1,1,1,1\n200,a,追加A2,2,0,1,1,1,1\n");
    WriteIndex(ext / "b_second", "200,b,追加B,2,0,1,1,1,1\n300,b,追加B3,2,0,1,1,1,1\n");
    fs::create_directories(ext / "c_empty");
    WriteBytes(ext / "plain.txt", "not a library");

    CLibrarySet set;
    set.LoadLibraries(main.string(), ext.string());
    ASSERT_EQ(set.GetLibraries().size(), 3u); // the empty folder and the plain file add none
    EXPECT_EQ(set.GetSizeLists().size(), 3u);
    EXPECT_EQ(DisplayNameOf(set, 0x100), "本体");
    EXPECT_EQ(DisplayNameOf(set, 0x200), "追加A2");
    EXPECT_EQ(DisplayNameOf(set, 0x300), "追加B3");
    EXPECT_EQ(set.FindItem(0x400), nullptr);
}

TEST(CLibrarySet, MainLibraryWithoutIndexStaysFirstAndEmpty)
{
    TempDir dir;
    fs::path ext = dir.path() / "extlib";
    WriteIndex(ext / "more", "100,a,追加,2,0,1,1,1,1\n");
    CLibrarySet set;
    set.LoadLibraries((dir.path() / "missing").string(), ext.string());
    ASSERT_EQ(set.GetLibraries().size(), 2u);
    // The main library keeps place 0 even without an index, whereas an additional folder without
    // one is left out. The first entry can therefore be taken as the main library.
    EXPECT_TRUE(set.GetLibraries()[0]->GetTable().IsEmpty());
    EXPECT_EQ(DisplayNameOf(set, 0x100), "追加");
}

TEST(CLibrarySet, MissingAdditionalFolderAddsNothing)
{
    TempDir dir;
    CLibrarySet set;
    set.LoadLibraries((dir.path() / "datalib").string(), (dir.path() / "nowhere").string());
    EXPECT_EQ(set.GetLibraries().size(), 1u);
}

TEST(CPlanLibrary, ForwardsLookupsToItsSource)
{
    TempDir dir;
    WriteIndex(dir.path() / "datalib", "100,m,本体,2,0,1,1,1,1\n");
    CLibrarySet set;
    set.LoadLibraries((dir.path() / "datalib").string(), {});
    CPlanLibrary plan;
    EXPECT_EQ(plan.GetItem(0x100), nullptr);
    plan.SetSource(&set);
    // Compares pointers: the plan hands out the set's own item and not a copy, so the set must
    // outlive the items looked up through the plan.
    EXPECT_EQ(plan.GetItem(0x100), set.FindItem(0x100));
    EXPECT_NE(plan.GetItem(0x100), nullptr);
}

TEST(CLibrary, BytesThatAreNoShiftJisSkipOnlyTheirLine)
{
    TempDir dir;
    // 0xFF cannot be the second byte of a Shift-JIS character. WriteBytes is needed because text
    // converted from UTF-8 would not produce such a sequence.
    WriteBytes(dir.path() / "scene" / "scene.idx", "1,a,\x82\xFF\x85,2,0,1,1,1,1\r\n2,b,ok,2,0,1,1,1,1\r\n");
    CLibrary library;
    ASSERT_TRUE(library.Open(dir.path().string()));
    EXPECT_EQ(library.GetItem(1), nullptr);
    EXPECT_NE(library.GetItem(2), nullptr);
}
