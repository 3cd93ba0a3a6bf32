#include "EditToolRegistry.h"

#include "CDeleteProc.h"
#include "CDispPdfProc.h"
#include "CModePolygonStyle.h"
#include "CMoveProcCopy.h"
#include "CRedoProc.h"
#include "CRedrawProc.h"
#include "CSelectProc.h"
#include "CViewAllProc.h"
#include "CViewHoleProc.h"
#include "CZoomInProc.h"
#include "CZoomOutProc.h"

void RegisterEditTools()
{
    static const CRuntimeClass* const tools[] = {
        KV_RUNTIME_CLASS(CSelectProc),   KV_RUNTIME_CLASS(CMoveProc),    KV_RUNTIME_CLASS(CMoveProcCopy),
        KV_RUNTIME_CLASS(CDeleteProc),   KV_RUNTIME_CLASS(CUndoProc),    KV_RUNTIME_CLASS(CRedoProc),
        KV_RUNTIME_CLASS(CZoomInProc),   KV_RUNTIME_CLASS(CZoomOutProc), KV_RUNTIME_CLASS(CRedrawProc),
        KV_RUNTIME_CLASS(CViewHoleProc), KV_RUNTIME_CLASS(CViewAllProc), KV_RUNTIME_CLASS(CModePolygonStyle),
        KV_RUNTIME_CLASS(CDispPdfProc),
    };
    // An optimising build drops a table nobody reads, and with it the references
    // that keep the tools linked: read it through a volatile.
    for (const CRuntimeClass* tool : tools) {
        const CRuntimeClass* volatile kept = tool;
        (void)kept;
    }
}
