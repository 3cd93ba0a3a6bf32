#include "SketchToolRegistry.h"

#include "CBmpDeleteProc.h"
#include "CBmpPaintCabProc.h"
#include "CBmpPaintDrawProc.h"
#include "CBmpPaintMoveProc.h"
#include "CBmpPaintProc.h"
#include "CBmpPaintTransProc.h"
#include "CBmpPaintTrimProc.h"

void RegisterSketchTools()
{
    static const CRuntimeClass* const tools[] = {
        KV_RUNTIME_CLASS(CBmpPaintProc),      KV_RUNTIME_CLASS(CBmpPaintDrawProc),
        KV_RUNTIME_CLASS(CBmpDeleteProc),     KV_RUNTIME_CLASS(CBmpPaintMoveProc),
        KV_RUNTIME_CLASS(CBmpPaintTransProc), KV_RUNTIME_CLASS(CBmpPaintTrimProc),
        KV_RUNTIME_CLASS(CBmpPaintCabProc),
    };
    // An optimising build drops a table nobody reads, and with it the references
    // that keep the tools linked: read it through a volatile.
    for (const CRuntimeClass* tool : tools) {
        const CRuntimeClass* volatile kept = tool;
        (void)kept;
    }
}
