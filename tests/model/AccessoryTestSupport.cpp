/*
 * Sets up parts libraries below the temporary folder of the services and inspects the cells of a
 * symbol group. Both loaders fill the datalib folder first and then replace the held library set,
 * so a pointer taken from GetLibrarySet before a load must not be used after it. The two group
 * helpers hand back borrowed cells or a count and change nothing.
 */
#include "AccessoryTestSupport.h"

#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellPolySelect.h"
#include "Cp932.h"

#include <fstream>

namespace fs = std::filesystem;

void AccessoryServices::LoadShippedLibrary()
{
    fs::copy(fs::path(KV_SHIPPED_DATA_DIR) / "datalib", folder.path() / "datalib",
             fs::copy_options::recursive);
    library = std::make_unique<CLibrarySet>();
    library->LoadLibraries((folder.path() / "datalib").string(), (folder.path() / "extlib").string());
}

void AccessoryServices::LoadLibrary(const std::string& indexLines)
{
    const fs::path index = folder.path() / "datalib" / "scene" / "scene.idx";
    fs::create_directories(index.parent_path());
    // The unnamed stream closes at the end of this statement, so the index is on disk before
    // LoadLibraries runs.
    std::ofstream(index, std::ios::binary) << Cp932::FromUtf8(indexLines);
    library = std::make_unique<CLibrarySet>();
    library->LoadLibraries((folder.path() / "datalib").string(), (folder.path() / "extlib").string());
}

const CCellPoly* OnlySquare(CCellCompo& group)
{
    const CCellPoly* square = nullptr;
    for (int i = 0; i < group.GetChildCount(); ++i) {
        CCell* child = group.GetChild(i);
        if (dynamic_cast<CCellPolySelect*>(child))
            continue;
        if (square)
            return nullptr;
        square = dynamic_cast<CCellPoly*>(child);
    }
    return square;
}

int CountChildrenOfKind(CCellCompo& group, bool (*matches)(const CCell&))
{
    int count = 0;
    for (int i = 0; i < group.GetChildCount(); ++i)
        count += matches(*group.GetChild(i)) ? 1 : 0;
    return count;
}
