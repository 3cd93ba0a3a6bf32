/*
 * Puts a link file and its two folders in the temporary directory, has the application read it,
 * and checks what a drawing then takes from the link: its title, its default save path and the
 * base path of its plan image. A recording writer replaces the real image output.
 */
#include "CPropertyLink.h"
#include "DocumentTestSupport.h"

#include <vector>

namespace {

// A drawing linked with the property system writes its plan image with every
// save while the link is valid; the writer records the base paths.
class LinkedSaveTest : public DocumentTest {
protected:
    LinkedSaveTest()
    {
        std::filesystem::create_directories(temp.file("drawings"));
        std::filesystem::create_directories(temp.file("images"));
        // The writer is set on the class, not on one document, and captures this fixture, so the
        // destructor has to remove it.
        CPlotDoc::SetPlanImageWriter([this](CPlotDoc&, const std::string& basePath) {
            imageBases.push_back(basePath);
            return true;
        });
    }
    ~LinkedSaveTest() override { CPlotDoc::SetPlanImageWriter(nullptr); }

    void linkTo(const std::string& baseName)
    {
        // One line each for the base name, the drawing folder and the image folder. The temporary
        // stream closes at the end of the statement, so the file is complete before it is read.
        std::ofstream(temp.file("KVtoZP.INI")) << baseName << "\n"
                                               << temp.file("drawings").string() << "\n"
                                               << temp.file("images").string() << "\n";
        app.Link().SetLinkedMode(true);
        app.Link().Read({temp.path().string() + "/"});
    }

    std::vector<std::string> imageBases;
};

TEST_F(LinkedSaveTest, ASaveWithoutNameGoesToTheLinkedDrawingWithItsImage)
{
    linkTo("A-101");
    ASSERT_TRUE(app.Link().IsValid());
    auto drawing = NewDrawing();
    EXPECT_EQ(drawing->GetTitle().rfind("A-101 : ", 0), 0u) << drawing->GetTitle();
    drawing->SetModifiedFlag(true);
    // With no path given, the link decides where the drawing goes.
    ASSERT_TRUE(drawing->DoSave({}, true));
    // Resolved paths are compared, as the temporary folder may itself be reached through a
    // symbolic link.
    const std::string drawings = std::filesystem::canonical(temp.file("drawings")).string() + "/";
    const std::string images = std::filesystem::canonical(temp.file("images")).string() + "/";
    EXPECT_TRUE(std::filesystem::is_regular_file(drawings + "A-101.ZCH"));
    EXPECT_EQ(Contents(drawings + "A-101.ZCH").substr(4, 11), "TAG_LZHFILE") << "the compressed form";
    EXPECT_EQ(imageBases, (std::vector<std::string>{images + "A-101"}));
}

TEST_F(LinkedSaveTest, NoImageWithoutAValidLink)
{
    // The slash makes the base name unusable as a file name, and with it the link.
    linkTo("bad/name");
    EXPECT_FALSE(app.Link().IsValid());
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("plain.ZCG"), true));
    EXPECT_TRUE(imageBases.empty());
    EXPECT_FALSE(drawing->IsLinkValid());
}

TEST_F(LinkedSaveTest, TakingTheLinkAgainRetitlesTheOpenDrawing)
{
    auto drawing = NewDrawing();
    drawing->SetTitle("無題1");
    // The link is read after the drawing exists, so the drawing has to be handed it explicitly.
    linkTo("B-7");
    drawing->TakeLink(app.Link());
    EXPECT_EQ(drawing->GetTitle(), "B-7 : 無題1");
    EXPECT_EQ(drawing->LinkedImageBasePath(), app.Link().GetImageFolder() + "B-7");
}

} // namespace
