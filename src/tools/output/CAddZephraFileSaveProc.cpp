#include "CAddZephraFileSaveProc.h"

#include "CActProcManager.h"
#include "CFilePlaneSaveProc.h"
#include "CPlotDoc.h"
#include "DrawingImage.h"
#include "IDocumentHost.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CAddZephraFileSaveProc, CActProc)

namespace {

// An empty story hands nothing over; the program still closes.
void handOver(CPlotDoc& document, IToolView& view)
{
    const std::string imageBase = document.LinkedImageBasePath();
    const DrawingImageResult image = SaveDrawingImage(*document.GetPlan(), &view, imageBase);
    if (image == DrawingImageResult::Empty)
        return;
    if (image == DrawingImageResult::Failed)
        KvMessageBox(std::string(CFilePlaneSaveProc::kWriteFailedMessage) + "\n(" + imageBase + ")", MB_OK);
    // The save writes the image once more, as every linked save does.
    document.DoSave(document.LinkedDrawingPath(), true);
}

} // namespace

int CAddZephraFileSaveProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return kNotHandled;
    CActProcManager* manager = GetManager();
    auto* document = dynamic_cast<CPlotDoc*>(manager ? manager->GetDocument() : nullptr);
    if (!document)
        return kEndToSelect;
    // Without a valid link there are no names to save under.
    if (view && document->IsLinkValid())
        handOver(*document, *view);
    if (IDocumentHost* host = document->GetHost())
        host->PostCloseMainFrame();
    return kEndToSelect;
}
