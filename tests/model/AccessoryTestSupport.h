#pragma once

#include "CCellLib.h"
#include "CLibrarySet.h"
#include "ElementTestSupport.h"
#include "TempDir.h"

#include <filesystem>
#include <memory>
#include <string>

class CCellCompo;
class CCellPoly;

// Model services that also hand out a parts library and a cell library.
class AccessoryServices : public TestModelServices {
public:
    const CLibrarySet* GetLibrarySet() const override { return library.get(); }
    const CCellLib* GetCellLib() const override { return &cells; }

    // Loads a copy of the catalogue the program ships.
    void LoadShippedLibrary();
    // Loads a library of one index line per part, written into a temporary folder.
    void LoadLibrary(const std::string& indexLines);

    TempDir folder;
    std::unique_ptr<CLibrarySet> library;
    CCellLib cells;
};

// The default symbol square, when it is the group's only drawn cell.
const CCellPoly* OnlySquare(CCellCompo& group);
// How many of the group's children match.
int CountChildrenOfKind(CCellCompo& group, bool (*matches)(const CCell&));
