/*
 * Holds the key tree in memory and mirrors it to one file. Find, Create and Remove work on the
 * tree alone; a caller that has changed something calls Changed(), which saves at once or leaves a
 * mark for the last DeferSaves guard. Refresh() compares file stamps to decide on a reload. A
 * reload replaces the whole tree, so pointers to subkeys obtained earlier must not be used after
 * it.
 */
#include "CRegistryStore.h"

#include "AtomicFile.h"
#include "CRegistryFileFormat.h"
#include "FileSizeLimits.h"

#include <cstdlib>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

CRegistryStore::CRegistryStore(fs::path file) : m_file(std::move(file))
{
    load();
}

void CRegistryStore::load()
{
    m_root = CRegistryNode();
    m_skippedLines = 0;
    // Stamped before reading: if the file is replaced in between, the older stamp differs from the
    // file's at the next Refresh(), which reads it again.
    m_stamp = stampOf(m_file);
    if (auto text = AtomicFile::ReadToRewrite(m_file, kMaxSettingsFileBytes))
        m_skippedLines = CRegistryFileFormat::Read(*text, m_root);
}

std::optional<CRegistryStore::FileStamp> CRegistryStore::stampOf(const fs::path& file)
{
    struct stat status {};
    // A missing file has no stamp, and two absent stamps compare equal, so a file that stays
    // missing causes no reload.
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return FileStamp{status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

void CRegistryStore::Refresh()
{
    // A reload now would discard unsaved changes and, under a guard, the nodes being worked on.
    if (m_deferDepth > 0 || m_pendingSave || stampOf(m_file) == m_stamp)
        return;
    load();
}

CRegistryStore& CRegistryStore::Instance()
{
    static CRegistryStore store(DefaultFilePath());
    return store;
}

fs::path CRegistryStore::DefaultFilePath()
{
    if (const char* file = std::getenv("KV_REGISTRY_FILE"); file && *file)
        return file;
    fs::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        config = fs::path(home) / ".config";
    else
        config = ".config";
    return config / "Kalvento3" / "registry";
}

std::vector<std::string> CRegistryStore::SplitPath(std::string_view path)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos)
            end = path.size();
        // Skips empty components: "A\\\\B" and "\\A\\B\\" both give A and B.
        if (end > start)
            names.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

CRegistryNode* CRegistryStore::Find(std::string_view path)
{
    CRegistryNode* key = &m_root;
    for (const std::string& name : SplitPath(path)) {
        key = key->FindSubKey(name);
        if (!key)
            return nullptr;
    }
    // A path without names leaves the walk at the nameless root, which counts as not found; Create
    // returns the root for it.
    return key == &m_root ? nullptr : key;
}

CRegistryNode& CRegistryStore::Create(std::string_view path)
{
    CRegistryNode* key = &m_root;
    for (const std::string& name : SplitPath(path))
        key = &key->SubKey(name);
    return *key;
}

bool CRegistryStore::Remove(std::string_view path)
{
    std::vector<std::string> names = SplitPath(path);
    if (names.empty())
        return false;
    CRegistryNode* parent = &m_root;
    // Stops one name short: for "A\\B\\C" it walks to B, from which C is then removed.
    for (size_t i = 0; i + 1 < names.size() && parent; ++i)
        parent = parent->FindSubKey(names[i]);
    return parent && parent->RemoveSubKey(names.back());
}

bool CRegistryStore::Changed()
{
    if (m_deferDepth > 0) {
        m_pendingSave = true;
        return true;
    }
    return Save();
}

bool CRegistryStore::Save()
{
    m_pendingSave = false;
    std::error_code error;
    if (m_file.has_parent_path())
        fs::create_directories(m_file.parent_path(), error);
    if (!AtomicFile::Write(m_file, CRegistryFileFormat::Write(m_root)))
        return false;
    // Stamped anew so that Refresh() doesn't take this write for another process's.
    m_stamp = stampOf(m_file);
    return true;
}

CRegistryStore::DeferSaves::DeferSaves(CRegistryStore& store) : m_store(store)
{
    ++m_store.m_deferDepth;
}

CRegistryStore::DeferSaves::~DeferSaves()
{
    if (--m_store.m_deferDepth == 0 && m_store.m_pendingSave)
        m_store.Save();
}
