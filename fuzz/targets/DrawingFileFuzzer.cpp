// A whole drawing file (KV_DRAWING_EXTENSION: ".ZCG" or ".ZCH") opened through
// the document as the File menu opens it, then every story of what was read
// drawn through the Qt device into a small image, as the view first shows it.
#include "CHouse.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "FuzzEnvironment.h"
#include "FuzzGui.h"
#include "PlanWorkbench.h"

#include <QImage>
#include <QPainter>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzGui::EnsureApplication();
    static PlanWorkbench workbench;
    static QImage image = FuzzGui::SmallImage();
    const auto path = FuzzEnvironment::Get().WriteInput("drawing" KV_DRAWING_EXTENSION, data, size);
    std::unique_ptr<CPlotDoc> document = workbench.OpenDocument(path);
    if (!document)
        return 0;
    drawEveryStory(*document->GetPlan(), image);
    document->OnCloseDocument();
    return 0;
}
