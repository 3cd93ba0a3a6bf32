/*
 * Makes opening and saving fail in known ways and checks the single message each failure gives:
 * the full path, the fitting Japanese sentence and the cause at the end. The helpers remove the
 * path before looking for English, since the file names are English themselves.
 */
#include "CHouse.h"
#include "CStoryData.h"
#include "DocumentTestSupport.h"

#include <regex>
#include <vector>

namespace {

// The box's text without the file's name: what remains is the program's own words.
std::string WithoutName(std::string text, const std::string& path)
{
    const size_t at = text.find(path);
    if (at != std::string::npos)
        text.erase(at, path.size());
    return text;
}

bool HasEnglishWord(const std::string& text)
{
    // Five lower-case letters in a row count as a word. The expected "Shift-JIS (CP932)" passes,
    // as its longest run, "hift", has four.
    return std::regex_search(text, std::regex("[a-z]{5,}"));
}

} // namespace

// A drawing that cannot be read or written is reported by name with the fault
// in the interface's language, never with the libraries' English.
TEST_F(DocumentTest, AFailedOpenOrSaveNamesTheFileAndTheFaultInJapanese)
{
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("sound.ZCG")));
    const std::string contents = Contents(Path("sound.ZCG"));
    const std::string signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // The valid signature gets the file taken for a compound file, so the fault lies in the
    // structure behind it.
    WriteBytes(temp.file("damaged.ZCG"), signature + std::string(1024, '\x01'));
    // Six bytes hold the whole format number and two bytes of what follows, so the data ends in
    // the middle of a value.
    WriteBytes(temp.file("cut.ZCG"), contents.substr(0, 6));

    struct Case {
        std::string name;
        std::string message;
        std::string detail;
    };
    const Case cases[] = {
        {"missing.ZCG", "を開けませんでした。", "(ファイルまたはフォルダが見つかりません)"},
        {"damaged.ZCG", "を読み込めませんでした。", "(ファイルの構造が壊れています)"},
        {"cut.ZCG", "を読み込めませんでした。", "(図面データが途中で切れています)"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        messages.Clear();
        Open(Path(sample.name));
        EXPECT_FALSE(opened);
        ASSERT_EQ(messages.Boxes().size(), 1u);
        const std::string& text = messages.Boxes().back().text;
        EXPECT_NE(text.find(Path(sample.name) + " " + sample.message), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with(sample.detail)) << text;
        EXPECT_FALSE(HasEnglishWord(WithoutName(text, Path(sample.name)))) << text;
    }

    std::vector<std::string> stories;
    drawing->GetPlan()->GetHouse().GetStoryNames(stories);
    // A reference into the drawing, so each renaming below changes what the next save writes.
    CStoryData& story = *drawing->GetPlan()->GetHouse().FindStory(stories.at(0));
    const struct {
        std::string storyName;
        std::string path;
        std::string detail;
    } saves[] = {
        {"階😀", Path("emoji.ZCG"), "(Shift-JIS (CP932) で表せない文字があります)"},
        {"階", Path("no folder/plan.ZCG"), "(書き込む先のフォルダがありません)"},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.path);
        // The second case restores a name that CP932 can hold; otherwise the emoji could fail the
        // save before the missing folder does.
        story.SetName(save.storyName);
        messages.Clear();
        EXPECT_FALSE(drawing->OnSaveDocument(save.path));
        ASSERT_EQ(messages.Boxes().size(), 1u);
        const std::string& text = messages.Boxes().back().text;
        EXPECT_NE(text.find(save.path), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with(save.detail)) << text;
        EXPECT_FALSE(HasEnglishWord(WithoutName(text, save.path))) << text;
    }
}
