/*
 * Plays the hand-over command of a program started in linked mode, from reading the link file to
 * closing the main frame. The fixture prepares the link folders and file first, then switches the
 * application to linked mode and reads them. Starting the tool on a document's offscreen view runs
 * the whole sequence, and the tests check the files, the number of canvases and the close requests
 * at the fake host.
 */
#include "CActProcManager.h"
#include "COffscreenPlanView.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "DrawingImage.h"
#include "FakeDocumentHost.h"
#include "ImageCanvasFactory.h"
#include "OutputToolRegistry.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"
#include "WhiteCanvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int kHandOver = 33197;

// A linked drawing shown in a view without a window, its images counted.
class LinkHandOverTest : public testing::Test {
protected:
    LinkHandOverTest()
    {
        RegisterOutputTools();
        // Gives the document class the writer that the linked save uses for its image; the
        // destructor removes it along with the canvas factory, which counts into this fixture.
        InstallLinkedPlanImageWriter();
        SetImageCanvasFactory([this](int width, int height) {
            return std::make_unique<WhiteCanvas>(width, height, [this] { ++canvases; });
        });
        fs::create_directories(bench.File("link/drawings"));
        fs::create_directories(bench.File("link/images"));
        // Three lines: the name of the drawing, then its folder and the image folder below the
        // link folder. The file must exist before Read is called.
        std::ofstream(bench.File("link/KVtoZP.INI")) << "A-101\ndrawings\nimages\n";
        bench.App().Link().SetLinkedMode(true);
        bench.App().Link().Read({bench.File("link").string() + "/"});
        bench.App().GetEnvData().ImageExtension = "JPG";
    }
    ~LinkHandOverTest() override
    {
        SetImageCanvasFactory(nullptr);
        CPlotDoc::SetPlanImageWriter(nullptr);
    }

    // Resolves symbolic links in the temporary path. It throws if the link folder does not exist,
    // which the constructor rules out.
    fs::path linkFolder(const char* name) { return fs::canonical(bench.File("link")) / name; }

    PlanWorkbench bench;
    FakeDocumentHost host;
    int canvases = 0;
};

TEST_F(LinkHandOverTest, WritesTheImageTwiceAndTheDrawingThenClosesTheProgram)
{
    ASSERT_TRUE(bench.App().Link().IsValid());
    CPlotDoc document(&host);
    document.OnNewDocument();
    PlanGenerator(*document.GetPlan()).DrawRoom(1, "洋室", {0, 0}, {3640, 2730});
    COffscreenPlanView view(*document.GetPlan());
    document.GetToolManager()->StartProc(&view, kHandOver);

    EXPECT_EQ(canvases, 2) << "once by the command, once by the linked save";
    EXPECT_TRUE(fs::is_regular_file(linkFolder("images") / "A-101.JPG"));
    EXPECT_TRUE(fs::is_regular_file(linkFolder("drawings") / "A-101.ZCH"));
    // The hand-over counts as a save, so the closing program has no changes left to ask about.
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(host.mainFrameCloses, 1);
}

TEST_F(LinkHandOverTest, AnEmptyDrawingIsNotHandedOverButTheProgramCloses)
{
    CPlotDoc document(&host);
    document.OnNewDocument();
    COffscreenPlanView view(*document.GetPlan());
    document.GetToolManager()->StartProc(&view, kHandOver);
    // Without a room neither the command nor a linked save draws an image, yet the close request
    // still goes out.
    EXPECT_EQ(canvases, 0);
    EXPECT_FALSE(fs::exists(linkFolder("drawings") / "A-101.ZCH"));
    EXPECT_EQ(host.mainFrameCloses, 1);
}

} // namespace
