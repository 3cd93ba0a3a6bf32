// The plan's records as the document reads them from a drawing's "Contents"
// stream: the format number, then the plan, through the archive over a memory
// stream; a plan read whole is then completed as an opened drawing is.
#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CEnvData.h"
#include "CMemoryStream.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "FuzzEnvironment.h"
#include "PlanWorkbench.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment::Get();
    static PlanWorkbench workbench;
    CPlan plan;
    try {
        CMemoryStream stream(InputText(data, size));
        CArchive archive(stream, CArchive::load, "plan");
        int32_t formatNumber = 0;
        ArchiveReadLong(archive, &formatNumber);
        archive.SetFileVersion(formatNumber);
        plan.Serialize(archive);
    } catch (const std::exception&) {
        // Refused: the document shows its message and keeps the drawing it had.
        plan.ForEachOwnedObject();
        return 0;
    }
    plan.ConnectLibraries(&workbench.App().GetEnvData());
    plan.RefreshAppSetting();
    plan.AttachHouse();
    plan.ForEachOwnedObject();
    return 0;
}
