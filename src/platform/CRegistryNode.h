#pragma once

#include "CRegistryValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One key of the registry tree: its named values in the order they were first
// written, and its subkeys kept sorted by name without regard to case, which is
// the order in which the registry enumerates them. Names compare without regard
// to case; a value name may hold a backslash, a key name may not.
class CRegistryNode {
public:
    explicit CRegistryNode(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    CRegistryNode* FindSubKey(std::string_view name);
    const CRegistryNode* FindSubKey(std::string_view name) const;
    // The subkey of that name, created when missing.
    CRegistryNode& SubKey(std::string_view name);
    // Removes the subkey with everything below it; false when there is none.
    bool RemoveSubKey(std::string_view name);
    const std::vector<std::unique_ptr<CRegistryNode>>& SubKeys() const { return m_subKeys; }

    const CRegistryValue* FindValue(std::string_view name) const;
    // Sets a value; a value that exists keeps its place and its name's spelling.
    void SetValue(std::string_view name, CRegistryValue value);
    bool RemoveValue(std::string_view name);
    const std::vector<std::pair<std::string, CRegistryValue>>& Values() const { return m_values; }

    bool IsEmpty() const { return m_subKeys.empty() && m_values.empty(); }

private:
    std::vector<std::unique_ptr<CRegistryNode>>::iterator subKeyPosition(std::string_view name);

    std::string m_name;
    std::vector<std::unique_ptr<CRegistryNode>> m_subKeys;
    std::vector<std::pair<std::string, CRegistryValue>> m_values;
};
