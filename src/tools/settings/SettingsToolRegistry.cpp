#include "SettingsToolRegistry.h"

#include "CDrawSetInfo.h"
#include "CHouseFixingSetupProc.h"
#include "CImageSetupProc.h"
#include "CInitAppProc.h"
#include "CInitReadProc.h"
#include "CInitWriteProc.h"
#include "CInitialDataSetProc.h"
#include "CMaisokuSetupProc.h"
#include "CRoomSetupProc.h"
#include "CTextSetupProc.h"

void RegisterSettingsTools()
{
    static const CRuntimeClass* const tools[] = {
        KV_RUNTIME_CLASS(CInitWriteProc),    KV_RUNTIME_CLASS(CInitReadProc),
        KV_RUNTIME_CLASS(CInitAppProc),      KV_RUNTIME_CLASS(CInitialDataSetProc),
        KV_RUNTIME_CLASS(CDrawSetInfo),      KV_RUNTIME_CLASS(CRoomSetupProc),
        KV_RUNTIME_CLASS(CMaisokuSetupProc), KV_RUNTIME_CLASS(CHouseFixingSetupProc),
        KV_RUNTIME_CLASS(CTextSetupProc),    KV_RUNTIME_CLASS(CImageSetupProc),
    };
    // An optimising build drops a table nobody reads, and with it the references
    // that keep the tools linked: read it through a volatile.
    for (const CRuntimeClass* tool : tools) {
        const CRuntimeClass* volatile kept = tool;
        (void)kept;
    }
}
