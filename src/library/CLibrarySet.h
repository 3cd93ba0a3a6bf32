#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CLibrary;
class CSceneItem;
class CUserSizeList;

// The parts library of the program: the main library first, then every
// library found in the additional library folder, each with its list of user
// part sizes. Loaded once at start-up and unchanged afterwards.
class CLibrarySet {
public:
    CLibrarySet();
    ~CLibrarySet();
    CLibrarySet(const CLibrarySet&) = delete;
    CLibrarySet& operator=(const CLibrarySet&) = delete;

    // Builds the set from the main library folder ("ArticleDB") and the folder
    // of additional libraries ("ExtArticleDB"). Never fails as a whole: a main
    // library without a readable index stays in the set, empty.
    void LoadLibraries(const std::string& mainFolder, const std::string& additionalFolder);

    // The part of that index from the first library that holds it; nullptr when none does.
    const CSceneItem* FindItem(std::int32_t index) const;

    const std::vector<std::unique_ptr<CLibrary>>& GetLibraries() const { return m_libraries; }
    const std::vector<std::unique_ptr<CUserSizeList>>& GetSizeLists() const { return m_sizeLists; }

private:
    void Append(std::unique_ptr<CLibrary> library, bool indexRead);
    void LoadAdditionalLibraries(const std::string& additionalFolder);

    std::vector<std::unique_ptr<CLibrary>> m_libraries;
    std::vector<std::unique_ptr<CUserSizeList>> m_sizeLists;
};
