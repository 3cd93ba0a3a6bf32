/*
 * Empties a registry key in two passes: a recursive walk first lists what lies below it, then the
 * list is worked through in order, so that nothing is deleted while names are still being
 * enumerated.
 */
#include "ClearAppRegistry.h"

#include "CRegKey.h"

#include <string>
#include <vector>

namespace {

struct RegistryItem {
    // Path of the item's parent relative to the cleared key; empty at the top.
    std::string parent;
    std::string name;
    bool isKey = false;
};

void collect(const CRegKey& key, const std::string& path, std::vector<RegistryItem>& items)
{
    for (const std::string& value : key.ValueNames())
        items.push_back({path, value, false});
    for (const std::string& subKeyName : key.SubKeyNames()) {
        const CRegKey subKey = key.OpenSubKey(subKeyName);
        if (subKey.IsOpen())
            collect(subKey, path.empty() ? subKeyName : path + "\\" + subKeyName, items);
        // Listed after its own contents, so a subkey's values and subkeys have had their turn
        // before the subkey itself is deleted.
        items.push_back({path, subKeyName, true});
    }
}

} // namespace

void ClearAppRegistry(const CRegKey& key)
{
    std::vector<RegistryItem> items;
    collect(key, {}, items);
    for (const RegistryItem& item : items) {
        const CRegKey parent = item.parent.empty() ? key : key.OpenSubKey(item.parent);
        if (item.isKey)
            parent.DeleteSubKey(item.name);
        else
            parent.DeleteValue(item.name);
    }
}
