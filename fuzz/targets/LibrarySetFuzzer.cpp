// The parts library as start-up loads it through the library set. With
// KV_FUZZ_PARTS_INDEX the input is the parts index "scene\scene.idx" of a
// library without user sizes; otherwise it is the user sizes file
// "SCENE\SCNSIZE.IDX" beside the parts index the program ships. Loading may
// write the sizes file back; every part is then looked up as the palette does.
#include "CLibrary.h"
#include "CLibrarySet.h"
#include "CUserSizeList.h"
#include "FuzzEnvironment.h"

#include <filesystem>

namespace {

#ifdef KV_FUZZ_PARTS_INDEX
constexpr const char* kInputFile = "library/scene/scene.idx";
#else
constexpr const char* kInputFile = "library/SCENE/SCNSIZE.IDX";

void copyShippedIndexOnce()
{
    static const bool copied = [] {
        const auto target = FuzzEnvironment::Get().Scratch("library/SCENE/scene.idx");
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::filesystem::path(KV_SHIPPED_DATA_DIR) / "datalib/scene/scene.idx",
                                   target, std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    (void)copied;
}
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
#ifdef KV_FUZZ_PARTS_INDEX
    // The sizes file the last input's loading wrote must not feed this one.
    std::filesystem::remove_all(FuzzEnvironment::Get().Scratch("library"));
#else
    copyShippedIndexOnce();
#endif
    const auto input = FuzzEnvironment::Get().WriteInput(kInputFile, data, size);
    CLibrarySet libraries;
    libraries.LoadLibraries(input.parent_path().parent_path().string(), "");
    for (const auto& sizes : libraries.GetSizeLists())
        for (const CUserSizeRecord& record : sizes->GetRecords())
            libraries.FindItem(record.index);
    return 0;
}
