/*
 * Measures what the view shows and passes that rectangle to CFilePlaneSaveProc, for direct callers
 * and for the document's save hook alike.
 */
#include "DrawingImage.h"

#include "CFilePlaneSaveProc.h"
#include "COffscreenPlanView.h"
#include "CPlotDoc.h"
#include "CVector2F.h"
#include "DrawingExtents.h"
#include "MessageBox.h"

#include <optional>

DrawingImageResult SaveDrawingImage(CPlan& plan, IToolView* view, const std::string& basePath)
{
    // Declared at function level because view may point into it until SaveImage returns.
    std::optional<COffscreenPlanView> offscreen;
    if (!view)
        view = &offscreen.emplace(plan);
    CVector2F low, high;
    if (!GetDrawingExtents(view, low, high, true))
        return DrawingImageResult::Empty;
    CFilePlaneSaveProc writer;
    return writer.SaveImage(view, low, high, basePath) ? DrawingImageResult::Written
                                                       : DrawingImageResult::Failed;
}

void InstallLinkedPlanImageWriter()
{
    CPlotDoc::SetPlanImageWriter([](CPlotDoc& document, const std::string& basePath) {
        // An empty story counts as success for the save: no image is written and no message
        // appears. Only Failed is reported.
        if (SaveDrawingImage(*document.GetPlan(), document.GetFirstPlotView(), basePath) !=
            DrawingImageResult::Failed)
            return true;
        KvMessageBox(std::string(CFilePlaneSaveProc::kWriteFailedMessage) + "\n(" + basePath + ")", MB_OK);
        return false;
    });
}
