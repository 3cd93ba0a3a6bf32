// A cabinet's files extracted in memory, as the document does with the
// compressed drawing of a ".ZCH" file.
#include "CFileException.h"
#include "Cabinet.h"
#include "FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment::Get();
    try {
        Cabinet::ExtractCabinet(InputText(data, size));
    } catch (const CFileException&) {
    }
    return 0;
}
