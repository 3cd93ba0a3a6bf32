// The link file "KVtoZP.INI" of the property system read as linked start-up
// reads it, with its messages, and deleted as the program's exit deletes it.
#include "CPropertyLink.h"
#include "FuzzEnvironment.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment& environment = FuzzEnvironment::Get();
    const auto path = environment.WriteInput("link/KVtoZP.INI", data, size);
    std::filesystem::create_directories(environment.Scratch("link/drawings"));
    CPropertyLink link;
    link.SetLinkedMode(true);
    link.ReadWithMessages({path.parent_path().string() + "/"});
    if (link.IsValid())
        (void)link.LinkedDrawingPath();
    link.DeleteLinkFile();
    return 0;
}
