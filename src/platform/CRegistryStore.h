#pragma once

#include "CRegistryNode.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The registry of this program: a tree of keys with typed values, kept in one
// text file. The top keys are the Windows roots ("HKEY_CURRENT_USER",
// "HKEY_LOCAL_MACHINE", "HKEY_CLASSES_ROOT"), so the installation key and the
// user's settings live in the same file. Every change is written to the file at
// once (through a temporary file and a rename) unless a DeferSaves guard is
// alive, in which case the file is written when the last guard ends. Like the
// Windows registry it is shared: when another process has rewritten the file,
// the next call through a CRegKey reads it again.
class CRegistryStore {
public:
    // Loads the file; a missing file gives an empty registry and a damaged one
    // as much as can be read.
    explicit CRegistryStore(std::filesystem::path file);
    CRegistryStore(const CRegistryStore&) = delete;
    CRegistryStore& operator=(const CRegistryStore&) = delete;

    // The user's registry, loaded on first use from DefaultFilePath().
    static CRegistryStore& Instance();
    // KV_REGISTRY_FILE when set, else $XDG_CONFIG_HOME/Kalvento3/registry
    // (falling back to ~/.config/Kalvento3/registry).
    static std::filesystem::path DefaultFilePath();

    const std::filesystem::path& FilePath() const { return m_file; }
    size_t SkippedLinesOnLoad() const { return m_skippedLines; }

    // Key paths are backslash separated, starting with the root's name:
    // "HKEY_CURRENT_USER\Software\Venmaro". Empty components are ignored.
    CRegistryNode* Find(std::string_view path);
    CRegistryNode& Create(std::string_view path);
    // Removes the key with everything below it; false when it does not exist.
    bool Remove(std::string_view path);

    // Writes the file after a change; returns false when it could not be
    // written (the change stays in memory). While saves are deferred, true.
    bool Changed();
    // Writes the file now.
    bool Save();
    // Reads the file again when another process has replaced it since this
    // store last read or wrote it, unless changes here wait to be saved.
    void Refresh();

    // Holds back the writing of the file while many values change together.
    class DeferSaves {
    public:
        explicit DeferSaves(CRegistryStore& store);
        ~DeferSaves();
        DeferSaves(const DeferSaves&) = delete;
        DeferSaves& operator=(const DeferSaves&) = delete;

    private:
        CRegistryStore& m_store;
    };

    static std::vector<std::string> SplitPath(std::string_view path);

private:
    struct FileStamp {
        uintmax_t inode = 0;
        intmax_t size = 0;
        intmax_t modifiedSeconds = 0;
        long modifiedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static std::optional<FileStamp> stampOf(const std::filesystem::path& file);
    void load();

    std::filesystem::path m_file;
    std::optional<FileStamp> m_stamp;
    CRegistryNode m_root;
    size_t m_skippedLines = 0;
    int m_deferDepth = 0;
    bool m_pendingSave = false;
};
