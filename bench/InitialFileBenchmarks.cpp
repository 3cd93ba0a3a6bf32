/*
 * Times writing and reading the initial-settings file on settings prepared in a temporary folder.
 * Each benchmark function builds its own DefaultSettings before its loop, so the preparation is
 * not timed. The read benchmark first writes the file that it then reads over and over.
 */
#include "CEnvData.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "DefaultInitialFile.h"
#include "InitialFile.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

// Writing and reading the whole built-in initial-settings file with the
// shipped room types: what start-up, OK in the settings sheet, export and
// import each do once.
namespace {

// The order of the members matters: the folder comes first because the paths after it lie in it,
// the application takes the store's address, and the holder is built on the application.
// Destruction runs the other way, so the folder goes last.
class DefaultSettings {
public:
    DefaultSettings()
    {
        // The steps run left to right and stop at the first failure: the built-in file must be
        // written before its groups can be read into the loaded holder.
        if (!m_holder.Load(m_app) || !DefaultInitialFile::Write(m_builtIn) ||
            !ReadInitialFileGroups(m_holder, m_builtIn.string()))
            throw std::runtime_error("the built-in initial settings could not be prepared");
    }
    CEnvData& Holder() { return m_holder; }
    std::string File(const char* name) const { return m_temp.file(name).string(); }

private:
    TempDir m_temp;
    CRegistryStore m_store{m_temp.file("registry.txt")};
    CPlotApp m_app{{(m_temp.path() / "user/").string(), std::string(KV_SHIPPED_DATA_DIR) + "/"}, &m_store};
    CEnvData m_holder{m_app};
    std::filesystem::path m_builtIn = m_temp.file("builtin.ini");
};

void BM_WriteInitialFile(benchmark::State& state)
{
    DefaultSettings settings;
    const std::string path = settings.File("written.ini");
    for (auto _ : state)
        if (!WriteInitialFile(settings.Holder(), path))
            state.SkipWithError("the file could not be written");
}
BENCHMARK(BM_WriteInitialFile)->Unit(benchmark::kMillisecond);

void BM_ReadInitialFile(benchmark::State& state)
{
    DefaultSettings settings;
    const std::string path = settings.File("written.ini");
    if (!WriteInitialFile(settings.Holder(), path))
        state.SkipWithError("the file could not be written");
    for (auto _ : state)
        if (!ReadInitialFileGroups(settings.Holder(), path))
            state.SkipWithError("the file could not be read");
}
BENCHMARK(BM_ReadInitialFile)->Unit(benchmark::kMillisecond);

} // namespace
