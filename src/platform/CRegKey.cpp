/*
 * Works on registry keys through a store pointer and a full path, keeping no node pointer between
 * calls. Open and Create build the path from a root name and use the shared store when none is
 * given; later calls find the node again through node(), which refreshes the store first. Queries
 * copy data out of the node, and changes to keys or values are followed by the store's Changed().
 * A handle without a store, or whose path is gone, yields a closed handle, an empty result or
 * false.
 */
#include "CRegKey.h"

#include "CRegistryStore.h"

namespace {

CRegistryStore& storeOrDefault(CRegistryStore* store)
{
    CRegistryStore& registry = store ? *store : CRegistryStore::Instance();
    // Refreshes before the caller's first lookup, so Open and Create decide on the store's current
    // content.
    registry.Refresh();
    return registry;
}

std::string rootedPath(RegistryRoot root, std::string_view path)
{
    std::string full = CRegKey::RootName(root);
    // An empty path names the root itself, so no trailing backslash is added. CurrentUser with
    // "Software" gives "HKEY_CURRENT_USER\Software".
    if (!path.empty())
        full += '\\' + std::string(path);
    return full;
}

} // namespace

std::string CRegKey::RootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentUser:
        return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine:
        return "HKEY_LOCAL_MACHINE";
    }
    // Reached only for a value outside the enumeration.
    return {};
}

CRegKey CRegKey::Open(RegistryRoot root, std::string_view path, CRegistryStore* store)
{
    CRegistryStore& registry = storeOrDefault(store);
    std::string full = rootedPath(root, path);
    // The handle keeps the store's address, so a store passed in must outlive every handle made
    // from it.
    return registry.Find(full) ? CRegKey(&registry, full) : CRegKey();
}

CRegKey CRegKey::Create(RegistryRoot root, std::string_view path, CRegistryStore* store)
{
    CRegistryStore& registry = storeOrDefault(store);
    std::string full = rootedPath(root, path);
    // Must be asked before Create, after which the key would be found in any case. Changed() is
    // then called only for a new key, not for one that was already there.
    bool existed = registry.Find(full) != nullptr;
    registry.Create(full);
    if (!existed)
        registry.Changed();
    return CRegKey(&registry, full);
}

CRegistryNode* CRegKey::node() const
{
    // A default-constructed handle has no store; this test is what makes every method usable on
    // it.
    if (!m_store)
        return nullptr;
    m_store->Refresh();
    return m_store->Find(m_path);
}

bool CRegKey::IsOpen() const
{
    return node() != nullptr;
}

std::string CRegKey::subPath(std::string_view path) const
{
    return m_path + '\\' + std::string(path);
}

CRegKey CRegKey::OpenSubKey(std::string_view path) const
{
    // IsOpen comes first because it covers the null store and refreshes it; only then may m_store
    // be used directly. The same order holds in CreateSubKey and DeleteSubKey.
    if (!IsOpen() || !m_store->Find(subPath(path)))
        return CRegKey();
    return CRegKey(m_store, subPath(path));
}

CRegKey CRegKey::CreateSubKey(std::string_view path) const
{
    if (!IsOpen())
        return CRegKey();
    bool existed = m_store->Find(subPath(path)) != nullptr;
    m_store->Create(subPath(path));
    if (!existed)
        m_store->Changed();
    return CRegKey(m_store, subPath(path));
}

bool CRegKey::DeleteSubKey(std::string_view path) const
{
    // A path without any names is refused before Remove sees it, since subPath would add only a
    // backslash to this key's own path.
    if (!IsOpen() || CRegistryStore::SplitPath(path).empty() || !m_store->Remove(subPath(path)))
        return false;
    m_store->Changed();
    return true;
}

std::vector<std::string> CRegKey::SubKeyNames() const
{
    std::vector<std::string> names;
    if (CRegistryNode* key = node())
        for (const auto& subKey : key->SubKeys())
            names.push_back(subKey->Name());
    return names;
}

std::vector<std::string> CRegKey::ValueNames() const
{
    std::vector<std::string> names;
    if (CRegistryNode* key = node())
        for (const auto& entry : key->Values())
            names.push_back(entry.first);
    return names;
}

std::optional<CRegistryValue> CRegKey::QueryValue(std::string_view name) const
{
    CRegistryNode* key = node();
    const CRegistryValue* value = key ? key->FindValue(name) : nullptr;
    if (!value)
        return std::nullopt;
    // Returns a copy, so the result does not depend on the node staying alive.
    return *value;
}

std::optional<uint32_t> CRegKey::QueryInteger(std::string_view name) const
{
    auto value = QueryValue(name);
    // The type is checked before the value is read; there is no conversion, so a number stored as
    // a string gives nothing here.
    if (!value || value->GetType() != CRegistryValue::Type::Integer)
        return std::nullopt;
    return value->AsInteger();
}

std::optional<std::string> CRegKey::QueryString(std::string_view name) const
{
    auto value = QueryValue(name);
    if (!value || value->GetType() != CRegistryValue::Type::String)
        return std::nullopt;
    return value->AsString();
}

std::optional<std::vector<uint8_t>> CRegKey::QueryBinary(std::string_view name) const
{
    auto value = QueryValue(name);
    if (!value || value->GetType() != CRegistryValue::Type::Binary)
        return std::nullopt;
    return value->AsBinary();
}

bool CRegKey::SetValue(std::string_view name, CRegistryValue value) const
{
    CRegistryNode* key = node();
    if (!key)
        return false;
    // Adds the value or replaces one whose name differs only in case.
    key->SetValue(name, std::move(value));
    return m_store->Changed();
}

bool CRegKey::SetInteger(std::string_view name, uint32_t value) const
{
    return SetValue(name, CRegistryValue::Integer(value));
}

bool CRegKey::SetString(std::string_view name, std::string text) const
{
    return SetValue(name, CRegistryValue::String(std::move(text)));
}

bool CRegKey::SetBinary(std::string_view name, std::vector<uint8_t> bytes) const
{
    return SetValue(name, CRegistryValue::Binary(std::move(bytes)));
}

bool CRegKey::DeleteValue(std::string_view name) const
{
    CRegistryNode* key = node();
    // Removing a value that does not exist returns false and leaves Changed() uncalled.
    if (!key || !key->RemoveValue(name))
        return false;
    m_store->Changed();
    return true;
}
