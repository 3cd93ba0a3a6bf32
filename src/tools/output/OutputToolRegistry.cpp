#include "OutputToolRegistry.h"

#include "CAddZephraFileSaveProc.h"
#include "CAreaPrintProc.h"
#include "CFilePlaneAreaSaveProc.h"
#include "CFilePlaneSaveProc.h"

void RegisterOutputTools()
{
    static const CRuntimeClass* const tools[] = {
        KV_RUNTIME_CLASS(CFilePlaneSaveProc),
        KV_RUNTIME_CLASS(CFilePlaneAreaSaveProc),
        KV_RUNTIME_CLASS(CAreaPrintProc),
        KV_RUNTIME_CLASS(CAddZephraFileSaveProc),
    };
    // An optimising build drops a table nobody reads, and with it the references
    // that keep the tools linked: read it through a volatile.
    for (const CRuntimeClass* tool : tools) {
        const CRuntimeClass* volatile kept = tool;
        (void)kept;
    }
}
