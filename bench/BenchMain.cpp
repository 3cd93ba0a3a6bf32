#include "BenchPlans.h"
#include "PlanWorkbench.h"
#include "TempDir.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

// The benchmarks run with their own home, configuration and data folders, so
// they never read or write the real user's settings or files.
static void isolateUserFolders(const TempDir& home)
{
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home.path() / "cache").c_str(), 1);
    setenv("KV_REGISTRY_FILE", (home.path() / "config" / "registry.txt").c_str(), 1);
    // A private folder, as Qt wants its runtime folder.
    setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int main(int argc, char** argv)
{
    TempDir home;
    isolateUserFolders(home);
    // Fonts and paint devices need an application object.
    int qtArgc = 1;
    char name[] = "kvbench";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        PlanWorkbench workbench;
        BenchPlans plans(workbench);
        BenchPlans::Install(&plans);
        benchmark::RunSpecifiedBenchmarks();
        BenchPlans::Install(nullptr);
    } catch (const std::exception& error) {
        std::cerr << "kv_bench: " << error.what() << "\n";
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
