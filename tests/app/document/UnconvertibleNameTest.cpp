#include "CHouse.h"
#include "CStoryData.h"
#include "Cp932.h"
#include "DocumentTestSupport.h"

#include <vector>

namespace {

// "間QZ取": the two ASCII bytes in the middle are replaced by the bytes under test.
const std::string kMarkedName = "間QZ取";
const std::string kMarkedBytes = "\x8A\xD4QZ\x8E\xE6";

CStoryData& FirstStory(CPlotDoc& drawing)
{
    std::vector<std::string> names;
    drawing.GetPlan()->GetHouse().GetStoryNames(names);
    return *drawing.GetPlan()->GetHouse().FindStory(names.at(0));
}

} // namespace

// Drawings from the field carry names with bytes that are no CP932 character.
// Such a drawing opens, shows the mark in their place and is saved again with
// the very bytes it came with.
TEST_F(DocumentTest, NamesWithBytesThatAreNoCharacterOpenAndSaveBackUnchanged)
{
    auto drawing = NewDrawing();
    FirstStory(*drawing).SetName(kMarkedName);
    ASSERT_TRUE(drawing->DoSave(Path("marked.ZCG")));
    const std::string contents = Contents(Path("marked.ZCG"));
    const size_t at = contents.find(kMarkedBytes);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(contents.find(kMarkedBytes, at + 1), std::string::npos);

    for (const std::string& bytes : {std::string("\x80Z"), std::string("\xA0Z"), std::string("\xFDZ"),
                                     std::string("\xFEZ"), std::string("\x90\x00", 2)}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        std::string patched = contents;
        patched.replace(at + 2, 2, bytes);
        CCompoundFile file = CCompoundFile::ReadFile(Path("marked.ZCG"));
        file.SetStream(CCompoundFile::kContentsStream, patched);
        file.WriteFile(Path("field.ZCG"));

        auto field = Open(Path("field.ZCG"));
        ASSERT_TRUE(opened) << (messages.Boxes().empty() ? "" : messages.Boxes().back().text);
        const std::string name = FirstStory(*field).GetName();
        const std::string shown = Cp932::ForDisplay(name);
        EXPECT_TRUE(shown.starts_with("間\xEF\xBF\xBD")) << shown;
        EXPECT_TRUE(shown.ends_with("取")) << shown;

        ASSERT_TRUE(field->DoSave(Path("again.ZCG")));
        EXPECT_EQ(Contents(Path("again.ZCG")), patched);
        ASSERT_TRUE(field->DoSave(Path("again.ZCH")));
        auto compressed = Open(Path("again.ZCH"));
        ASSERT_TRUE(opened);
        EXPECT_EQ(FirstStory(*compressed).GetName(), name);
        ASSERT_TRUE(compressed->DoSave(Path("again2.ZCG")));
        EXPECT_EQ(Contents(Path("again2.ZCG")), patched);
    }
}
