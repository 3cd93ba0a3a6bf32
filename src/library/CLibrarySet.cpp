/*
 * Loads the main library first, then each additional folder whose index can be read, and finds a
 * part by asking the libraries in that order, so a main-library part hides an additional one with
 * the same index. Append keeps both vectors in step: a library and its size list share one
 * position.
 */
#include "CLibrarySet.h"

#include "CLibrary.h"
#include "CUserSizeList.h"
#include "WindowsPath.h"

namespace {

const char kSizeFile[] = "\\SCENE\\SCNSIZE.IDX";

} // namespace

CLibrarySet::CLibrarySet() = default;
CLibrarySet::~CLibrarySet() = default;

void CLibrarySet::LoadLibraries(const std::string& mainFolder, const std::string& additionalFolder)
{
    auto main = std::make_unique<CLibrary>();
    bool indexRead = main->Open(mainFolder);
    Append(std::move(main), indexRead);
    LoadAdditionalLibraries(additionalFolder);
}

void CLibrarySet::LoadAdditionalLibraries(const std::string& additionalFolder)
{
    if (additionalFolder.empty())
        return;
    for (const std::string& name : WindowsPath::ListMatching(WindowsPath::Resolve(additionalFolder), "*.*")) {
        // The folder itself and its parent are no libraries of their own.
        if (name == "." || name == "..")
            continue;
        auto library = std::make_unique<CLibrary>();
        if (library->Open(additionalFolder + "\\" + name))
            Append(std::move(library), true);
    }
}

void CLibrarySet::Append(std::unique_ptr<CLibrary> library, bool indexRead)
{
    // Runs before the move below, which leaves the pointer null. A failed index is passed on so
    // that the user's file stays untouched.
    m_sizeLists.push_back(CUserSizeList::Load(library->GetFolder() + kSizeFile, *library, indexRead));
    m_libraries.push_back(std::move(library));
}

const CSceneItem* CLibrarySet::FindItem(std::int32_t index) const
{
    for (const auto& library : m_libraries) {
        if (const CSceneItem* item = library->GetItem(index))
            return item;
    }
    return nullptr;
}
