// A compound (structured-storage) file read from memory, then written back
// whole, as the document keeps and saves the storages it does not understand.
#include "CCompoundFile.h"
#include "CFileException.h"
#include "FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment::Get();
    try {
        CCompoundFile::FromBytes(InputText(data, size), "fuzz").ToBytes();
    } catch (const CFileException&) {
        // Refused on reading, or names the format cannot hold refused on writing.
    }
    return 0;
}
