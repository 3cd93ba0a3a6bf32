// The room start-up data "Brivolenv3.dat" read into the list of room types, as
// start-up reads it on a first start, and the default type picked.
#include "CRoomDataList.h"
#include "FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto path = FuzzEnvironment::Get().WriteInput("Brivolenv3.dat", data, size);
    CRoomDataList types;
    ReadRoomTypeFile(types, path.string());
    types.GetDefault();
    return 0;
}
