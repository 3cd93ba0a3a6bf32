/*
 * Turns section and entry names into values of keys in the current user's tree. Each call builds
 * the section's path, gets a CRegKey for it and makes one query or change through that key, so no
 * key is held between calls. Reads and deletions open the key without creating it, while writes
 * create it first.
 */
#include "CRegistryProfile.h"

// The store pointer is only kept and handed on to CRegKey, not owned, so a store given here must
// outlive the profile.
CRegistryProfile::CRegistryProfile(std::string company, std::string application, CRegistryStore* store)
    : m_appPath("Software\\" + company + '\\' + application), m_store(store)
{
}

CRegKey CRegistryProfile::AppKey() const
{
    return CRegKey::Create(RegistryRoot::CurrentUser, m_appPath, m_store);
}

CRegKey CRegistryProfile::SectionKey(std::string_view section, bool create) const
{
    std::string path = m_appPath + '\\' + std::string(section);
    return create ? CRegKey::Create(RegistryRoot::CurrentUser, path, m_store)
                  : CRegKey::Open(RegistryRoot::CurrentUser, path, m_store);
}

int CRegistryProfile::GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) const
{
    // Undoes the cast made by WriteProfileInt: -1 is stored as 4294967295 and comes back as -1.
    auto value = SectionKey(section, false).QueryInteger(entry);
    return value ? static_cast<int>(*value) : defaultValue;
}

std::string CRegistryProfile::GetProfileString(std::string_view section, std::string_view entry,
                                               std::string_view defaultValue) const
{
    auto value = SectionKey(section, false).QueryString(entry);
    return value ? *value : std::string(defaultValue);
}

std::optional<std::vector<uint8_t>> CRegistryProfile::GetProfileBinary(std::string_view section,
                                                                       std::string_view entry) const
{
    return SectionKey(section, false).QueryBinary(entry);
}

bool CRegistryProfile::WriteProfileInt(std::string_view section, std::string_view entry, int value) const
{
    return SectionKey(section, true).SetInteger(entry, static_cast<uint32_t>(value));
}

bool CRegistryProfile::WriteProfileString(std::string_view section, std::string_view entry,
                                          std::string text) const
{
    return SectionKey(section, true).SetString(entry, std::move(text));
}

bool CRegistryProfile::WriteProfileBinary(std::string_view section, std::string_view entry,
                                          std::vector<uint8_t> bytes) const
{
    return SectionKey(section, true).SetBinary(entry, std::move(bytes));
}

bool CRegistryProfile::DeleteEntry(std::string_view section, std::string_view entry) const
{
    // Opened without creating, so that deleting an entry of a missing section doesn't leave an
    // empty section behind.
    return SectionKey(section, false).DeleteValue(entry);
}

bool CRegistryProfile::DeleteSection(std::string_view section) const
{
    // A key is removed through its parent, hence the application's key is opened here and not the
    // section's.
    CRegKey app = CRegKey::Open(RegistryRoot::CurrentUser, m_appPath, m_store);
    return app.DeleteSubKey(section);
}
