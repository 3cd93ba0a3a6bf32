// Writes generated drawings for the program-level tests and the benchmarks:
// each name given becomes a drawing of the plan generator's house of size 1
// (or the size after --size, or its 3LDK after --3ldk) in the folder,
// compressed or not as its extension says.
#include "CPlotDoc.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    int first = 1;
    int size = 1;
    bool threeLdk = false;
    if (argc > 2 && std::string(argv[1]) == "--size") {
        size = std::atoi(argv[2]);
        first = 3;
    } else if (argc > 1 && std::string(argv[1]) == "--3ldk") {
        threeLdk = true;
        first = 2;
    }
    if (argc < first + 2 || size < 1) {
        std::cerr << "usage: kv_write_plans [--size N | --3ldk] <folder> <name.ZCG|name.ZCH>...\n";
        return 2;
    }
    PlanWorkbench workbench;
    const std::filesystem::path folder = argv[first];
    for (int i = first + 1; i < argc; ++i) {
        std::unique_ptr<CPlotDoc> document = workbench.NewDocument();
        PlanGenerator generator(*document->GetPlan());
        if (threeLdk)
            generator.GenerateThreeLdk();
        else
            generator.Generate(size);
        if (!document->DoSave((folder / argv[i]).string(), true)) {
            std::cerr << "kv_write_plans: cannot write " << argv[i] << "\n";
            return 1;
        }
    }
    return 0;
}
