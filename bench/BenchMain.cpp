#include "BenchPlans.h"
#include "HeapPages.h"
#include "IsolatedUserFolders.h"
#include "PlanWorkbench.h"
#include "TempDir.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv)
{
    // The heap as the program keeps it: in large pages where the system allows.
    PreferLargeHeapPages();
    TempDir home;
    IsolateUserFolders(home.path());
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
