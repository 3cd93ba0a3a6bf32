// A whole drawing file (KV_DRAWING_EXTENSION: ".ZCG" or ".ZCH") opened through
// the document as the File menu opens it, then every story of what was read
// drawn through the Qt device into a small image, as the view first shows it.
// A drawing names its background picture by path; where that file is missing
// the picture is looked for by name in the program folder, which here holds a
// small picture of each kind, so that a drawing's picture record reaches the
// picture readers and the picture is drawn with the plan.
#include "CHouse.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CSketchBitmap.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "FuzzEnvironment.h"
#include "FuzzGui.h"
#include "PlanWorkbench.h"

#include <QImage>
#include <QPainter>

#include <filesystem>

namespace {

void drawEveryStory(CPlan& plan, QImage& image)
{
    CViewTransform view;
    view.SetExtent(CVector2F(image.width(), image.height()));
    view.ZoomWindow(CVector2F(0.0, 0.0), plan.m_SiteSize, 1);
    view.GridRelation = plan.GetScaleRelation();
    for (const auto& story : plan.GetHouse().GetStoryList()->Stories()) {
        view.Story = story.get();
        image.fill(Qt::white);
        QPainter painter(&image);
        const CPoint scroll = view.GetScrollPosition();
        painter.translate(-scroll.x, -scroll.y);
        CQtDC dc(&painter);
        plan.Draw(&dc, &view);
    }
}

// The pictures a drawing seed names ("sketch.*"), copied from the picture seeds.
void providePictures()
{
    const std::filesystem::path folder = FuzzEnvironment::Get().Scratch("program");
    std::filesystem::create_directories(folder);
    const std::filesystem::path seeds = KV_FUZZ_SEEDS_DIR;
    std::filesystem::copy_file(seeds / "picture_bmp" / "rgb24.bmp", folder / "sketch.bmp");
    std::filesystem::copy_file(seeds / "picture_jpeg" / "grey.jpg", folder / "sketch.jpg");
    std::filesystem::copy_file(seeds / "picture_tiff" / "bilevel.tif", folder / "sketch.tif");
    CSketchBitmap::SetProgramFolder(folder.string() + "/");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzGui::EnsureApplication();
    static PlanWorkbench workbench;
    static const bool picturesProvided = (providePictures(), true);
    (void)picturesProvided;
    static QImage image = FuzzGui::SmallImage();
    const auto path = FuzzEnvironment::Get().WriteInput("drawing" KV_DRAWING_EXTENSION, data, size);
    std::unique_ptr<CPlotDoc> document = workbench.OpenDocument(path);
    if (!document)
        return 0;
    drawEveryStory(*document->GetPlan(), image);
    document->OnCloseDocument();
    return 0;
}
