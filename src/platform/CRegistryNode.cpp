/*
 * Holds one key's subkeys and values and finds both by name without regard to case. Subkeys stay
 * sorted, because SubKey inserts at the place subKeyPosition finds by binary search. Values are
 * searched one by one and keep the order in which they were first written.
 */
#include "CRegistryNode.h"

#include "TextCase.h"

#include <algorithm>

std::vector<std::unique_ptr<CRegistryNode>>::iterator CRegistryNode::subKeyPosition(std::string_view name)
{
    // Gives the first subkey not less than name, which may be the end or a different key, so
    // callers must still compare. Between "Alpha" and "Gamma", "beta" leads to "Gamma", the right
    // place to insert it.
    return std::lower_bound(m_subKeys.begin(), m_subKeys.end(), name,
                            [](const std::unique_ptr<CRegistryNode>& key, std::string_view wanted) {
                                return TextCase::CompareIgnoringCase(key->Name(), wanted) < 0;
                            });
}

CRegistryNode* CRegistryNode::FindSubKey(std::string_view name)
{
    auto position = subKeyPosition(name);
    if (position == m_subKeys.end() || !TextCase::EqualsIgnoringCase((*position)->Name(), name))
        return nullptr;
    return position->get();
}

const CRegistryNode* CRegistryNode::FindSubKey(std::string_view name) const
{
    // Shares the lookup with the other overload, which changes nothing.
    return const_cast<CRegistryNode*>(this)->FindSubKey(name);
}

CRegistryNode& CRegistryNode::SubKey(std::string_view name)
{
    auto position = subKeyPosition(name);
    if (position != m_subKeys.end() && TextCase::EqualsIgnoringCase((*position)->Name(), name))
        return **position;
    // Nodes are held by pointer, so references to other subkeys stay valid when the vector shifts.
    return **m_subKeys.insert(position, std::make_unique<CRegistryNode>(std::string(name)));
}

bool CRegistryNode::RemoveSubKey(std::string_view name)
{
    auto position = subKeyPosition(name);
    if (position == m_subKeys.end() || !TextCase::EqualsIgnoringCase((*position)->Name(), name))
        return false;
    // Destroys the node with everything below it; pointers into that subtree end here.
    m_subKeys.erase(position);
    return true;
}

const CRegistryValue* CRegistryNode::FindValue(std::string_view name) const
{
    for (const auto& [valueName, value] : m_values)
        if (TextCase::EqualsIgnoringCase(valueName, name))
            return &value;
    return nullptr;
}

void CRegistryNode::SetValue(std::string_view name, CRegistryValue value)
{
    for (auto& [valueName, existing] : m_values) {
        if (TextCase::EqualsIgnoringCase(valueName, name)) {
            // Replaces the data in place, so the value keeps its position and the spelling of its
            // name.
            existing = std::move(value);
            return;
        }
    }
    m_values.emplace_back(std::string(name), std::move(value));
}

bool CRegistryNode::RemoveValue(std::string_view name)
{
    auto position = std::find_if(m_values.begin(), m_values.end(), [&](const auto& entry) {
        return TextCase::EqualsIgnoringCase(entry.first, name);
    });
    if (position == m_values.end())
        return false;
    m_values.erase(position);
    return true;
}
