// Writes generated drawings for the program-level tests: each name given
// becomes a drawing of the plan generator's house of size 1 in the folder,
// compressed or not as its extension says.
#include "CPlotDoc.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: kv_write_plans <folder> <name.ZCG|name.ZCH>...\n";
        return 2;
    }
    PlanWorkbench workbench;
    const std::filesystem::path folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::unique_ptr<CPlotDoc> document = workbench.NewDocument();
        PlanGenerator(*document->GetPlan()).Generate(1);
        if (!document->DoSave((folder / argv[i]).string(), true)) {
            std::cerr << "kv_write_plans: cannot write " << argv[i] << "\n";
            return 1;
        }
    }
    return 0;
}
