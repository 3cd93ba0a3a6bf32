// The settings as start-up reads them from the registry file: the design
// conditions and every section of the settings holder, then saved as at the
// end of a session.
#include "CDesignConditionList.h"
#include "CEnvData.h"
#include "CRegistryStore.h"
#include "FakeEnvHost.h"
#include "FuzzEnvironment.h"

#include <filesystem>
#include <fstream>

namespace {

// A fresh application whose registry file is the input, read by its store.
void prepare(FakeEnvHost& host, const uint8_t* data, size_t size)
{
    host.SetProgramFolder(KV_SHIPPED_DATA_DIR);
    const std::filesystem::path index =
        std::filesystem::path(host.GetWorkPath()) / "datalib" / "scene" / "scene.idx";
    std::filesystem::create_directories(index.parent_path());
    std::ofstream(index) << "index";
    std::ofstream(host.Store().FilePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    host.Store().Refresh();
}

// The whole start and end as one change of the registry file: every change
// written at once would make each input cost dozens of synced writes.
void loadAndSave(FakeEnvHost& host)
{
    CRegistryStore::DeferSaves deferred(host.Store());
    CDesignConditionList conditions;
    conditions.Load(host.GetProfile());
    CEnvData holder(host);
    holder.Load(host);
    holder.Save(host);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment::Get().Messages().Clear();
    FakeEnvHost host;
    prepare(host, data, size);
    loadAndSave(host);
    return 0;
}
