// The cell library "celldata.cdt" read as the program reads it at start-up.
#include "CArchiveException.h"
#include "CCellLib.h"
#include "FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto path = FuzzEnvironment::Get().WriteInput(CCellLib::kFileName, data, size);
    CCellLib library;
    try {
        library.LoadFile(path.string());
    } catch (const CArchiveException&) {
        // Start-up keeps the cells read before the damage.
    }
    return 0;
}
