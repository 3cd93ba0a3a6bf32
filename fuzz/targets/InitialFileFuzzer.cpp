// An initial-settings file as the settings dialogs and start-up read it: asked
// whether it is one, imported whole, and read as the current file group by
// group and whole, into settings loaded as at start-up. What was read must be
// written, and importing that file and writing again must give the same file.
#include "AtomicFile.h"
#include "CEnvData.h"
#include "CRegistryStore.h"
#include "FakeEnvHost.h"
#include "FileSizeLimits.h"
#include "FuzzEnvironment.h"
#include "InitialFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// The application of the settings: the shipped room start-up data and a parts
// library where start-up looks for one, made once.
FakeEnvHost& host()
{
    FuzzEnvironment::Get();
    static FakeEnvHost host;
    static const bool prepared = [] {
        host.SetProgramFolder(KV_SHIPPED_DATA_DIR);
        const std::filesystem::path index =
            std::filesystem::path(host.GetWorkPath()) / "datalib" / "scene" / "scene.idx";
        std::filesystem::create_directories(index.parent_path());
        std::ofstream(index) << "index";
        return true;
    }();
    (void)prepared;
    return host;
}

std::unique_ptr<CEnvData> loadedHolder()
{
    auto holder = std::make_unique<CEnvData>(host());
    holder->Load(host());
    return holder;
}

// The holder written into a new file; empty when it could not be written.
std::string writtenFile(const CEnvData& holder, const char* name)
{
    const std::string path = FuzzEnvironment::Get().Scratch(name).string();
    std::filesystem::remove(path);
    return WriteInitialFile(holder, path) ? path : std::string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The settings' own registry changes are written once, not value by value.
    CRegistryStore::DeferSaves deferred(host().Store());
    const std::string file = FuzzEnvironment::Get().WriteInput("imported.ini", data, size).string();
    std::unique_ptr<CEnvData> holder = loadedHolder();
    const bool isInitialFile = IsInitialFile(file);
    if (ReadInitialFileGroups(*holder, file) != isInitialFile)
        std::abort();
    holder->InitialFilePath = file;
    if (ReadInitialFile(*holder, false) != isInitialFile || ReadInitialFile(*holder, true) != isInitialFile)
        std::abort();
    if (!isInitialFile)
        return 0;

    const std::string written = writtenFile(*holder, "written.ini");
    if (written.empty() || !ReadInitialFileGroups(*holder, written))
        std::abort();
    const std::string rewritten = writtenFile(*holder, "rewritten.ini");
    if (rewritten.empty() || AtomicFile::Read(written, kMaxSettingsFileBytes) !=
                                 AtomicFile::Read(rewritten, kMaxSettingsFileBytes))
        std::abort();
    return 0;
}
