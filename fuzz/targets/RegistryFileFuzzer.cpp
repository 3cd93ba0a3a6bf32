// The registry file read by the store, written, and read again: the second
// reading must skip nothing and write the very same file.
#include "CRegistryStore.h"
#include "FuzzEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto file = FuzzEnvironment::Get().WriteInput("registry.txt", data, size);
    std::string firstWrite;
    {
        CRegistryStore first(file);
        if (!first.Save())
            std::abort();
        firstWrite = fileText(file);
    }
    CRegistryStore second(file);
    if (second.SkippedLinesOnLoad() != 0 || !second.Save() || fileText(file) != firstWrite)
        std::abort();
    return 0;
}
