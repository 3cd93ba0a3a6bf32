#pragma once

#include "CRegKey.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CRegistryStore;

// The application's settings profile in the registry, under
// HKEY_CURRENT_USER\Software\<company>\<application>. A section is a subkey of
// that key (a section "RoomData\和室" is a subkey two levels down) and an entry
// is a named value of the section; an entry name may itself hold a backslash
// ("Fixture\Top"). Reading gives the default when the value is missing or has
// another type; a section is created only when a value is written to it.
class CRegistryProfile {
public:
    CRegistryProfile(std::string company, std::string application, CRegistryStore* store = nullptr);

    // The application's key, created when missing.
    CRegKey AppKey() const;
    CRegKey SectionKey(std::string_view section, bool create) const;

    int GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) const;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view defaultValue = {}) const;
    std::optional<std::vector<uint8_t>> GetProfileBinary(std::string_view section,
                                                         std::string_view entry) const;

    // False when the registry file could not be written.
    bool WriteProfileInt(std::string_view section, std::string_view entry, int value) const;
    bool WriteProfileString(std::string_view section, std::string_view entry, std::string text) const;
    bool WriteProfileBinary(std::string_view section, std::string_view entry,
                            std::vector<uint8_t> bytes) const;

    bool DeleteEntry(std::string_view section, std::string_view entry) const;
    // Deletes the section with everything below it.
    bool DeleteSection(std::string_view section) const;

private:
    std::string m_appPath;
    CRegistryStore* m_store;
};
