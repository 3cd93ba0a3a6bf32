#pragma once

#include "CRegistryValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CRegistryNode;
class CRegistryStore;

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };

// A handle on one registry key, named by its path. Each call looks the key up
// again, so a handle whose key was deleted meanwhile fails its calls instead of
// touching freed memory. Writes reach the registry file at once.
class CRegKey {
public:
    CRegKey() = default;

    // The key when it exists; otherwise a handle that is not open.
    static CRegKey Open(RegistryRoot root, std::string_view path, CRegistryStore* store = nullptr);
    // The key, created with its parents when missing.
    static CRegKey Create(RegistryRoot root, std::string_view path, CRegistryStore* store = nullptr);

    // True when the handle names a key that exists.
    bool IsOpen() const;
    const std::string& Path() const { return m_path; }

    CRegKey OpenSubKey(std::string_view path) const;
    CRegKey CreateSubKey(std::string_view path) const;
    // Deletes a subkey with every value and subkey below it.
    bool DeleteSubKey(std::string_view path) const;

    // Subkeys in the registry's enumeration order (sorted without regard to
    // case); values in the order they were first written.
    std::vector<std::string> SubKeyNames() const;
    std::vector<std::string> ValueNames() const;

    std::optional<CRegistryValue> QueryValue(std::string_view name) const;
    // Typed queries: nothing when the value is missing or of another type.
    std::optional<uint32_t> QueryInteger(std::string_view name) const;
    std::optional<std::string> QueryString(std::string_view name) const;
    std::optional<std::vector<uint8_t>> QueryBinary(std::string_view name) const;

    // False when the key is not open or the registry file cannot be written.
    bool SetValue(std::string_view name, CRegistryValue value) const;
    bool SetInteger(std::string_view name, uint32_t value) const;
    bool SetString(std::string_view name, std::string text) const;
    bool SetBinary(std::string_view name, std::vector<uint8_t> bytes) const;
    bool DeleteValue(std::string_view name) const;

    static std::string RootName(RegistryRoot root);

private:
    CRegKey(CRegistryStore* store, std::string path) : m_store(store), m_path(std::move(path)) {}
    CRegistryNode* node() const;
    std::string subPath(std::string_view path) const;

    CRegistryStore* m_store = nullptr;
    std::string m_path;
};
