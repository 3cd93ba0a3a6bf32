#include "SettingsToolRegistry.h"

#include "CInitAppProc.h"
#include "CInitReadProc.h"
#include "CInitWriteProc.h"
#include "CInitialDataSetProc.h"

void RegisterSettingsTools()
{
    static const CRuntimeClass* const tools[] = {
        KV_RUNTIME_CLASS(CInitWriteProc),
        KV_RUNTIME_CLASS(CInitReadProc),
        KV_RUNTIME_CLASS(CInitAppProc),
        KV_RUNTIME_CLASS(CInitialDataSetProc),
    };
    // An optimising build drops a table nobody reads, and with it the references
    // that keep the tools linked: read it through a volatile.
    for (const CRuntimeClass* tool : tools) {
        const CRuntimeClass* volatile kept = tool;
        (void)kept;
    }
}
