#include "DraftToolRegistry.h"

#include "CCompassProc.h"
#include "CDrawArcProc.h"
#include "CDrawArcProc3.h"
#include "CDrawCircleProc.h"
#include "CDrawLineProc.h"
#include "CDrawPolyFixProc.h"
#include "CDrawPolyLineWidthProc.h"
#include "CDrawRectProc.h"
#include "CDrawTextProc.h"
#include "CSetCompassProc.h"

void RegisterDraftTools()
{
    static const CRuntimeClass* const tools[] = {
        KV_RUNTIME_CLASS(CDrawLineProc),          KV_RUNTIME_CLASS(CDrawRectProc),
        KV_RUNTIME_CLASS(CDrawCircleProc),        KV_RUNTIME_CLASS(CDrawArcProc),
        KV_RUNTIME_CLASS(CDrawArcProc3),          KV_RUNTIME_CLASS(CDrawPolyLineProc),
        KV_RUNTIME_CLASS(CDrawPolyLineWidthProc), KV_RUNTIME_CLASS(CDrawPolyFixProc),
        KV_RUNTIME_CLASS(CDrawTextProc),          KV_RUNTIME_CLASS(CCompassProc),
        KV_RUNTIME_CLASS(CSetCompassProc),
    };
    // An optimising build drops a table nobody reads, and with it the references
    // that keep the tools linked: read it through a volatile.
    for (const CRuntimeClass* tool : tools) {
        const CRuntimeClass* volatile kept = tool;
        (void)kept;
    }
}
