/*
 * Loads the stored conditions from the subkeys of one registry key, one object per subkey. When
 * there are none, it creates a default condition, stores it and keeps it in the list, so the list
 * holds at least one entry after Load. Loading appends to the list, so RemoveAll has to come
 * before a second Load.
 */
#include "CDesignConditionList.h"

#include "CRegKey.h"
#include "CRegistryProfile.h"

#include <algorithm>

namespace {

constexpr std::string_view kKey = "2DConverter";
constexpr std::string_view kRecentValue = "RecentRegs";
constexpr std::string_view kDefaultKeyName = "Default";
constexpr size_t kMaxConditions = 65535;

} // namespace

bool CDesignConditionList::Load(const CRegistryProfile& profile)
{
    if (readStored(profile))
        return true;
    writeDefault(profile);
    return false;
}

bool CDesignConditionList::readStored(const CRegistryProfile& profile)
{
    CRegKey key = profile.SectionKey(kKey, true);
    std::vector<std::string> names = key.SubKeyNames();
    if (names.empty())
        return false;
    names.resize(std::min(names.size(), kMaxConditions));
    // A missing value gives an empty name, so the recent name need not match an entry of the list.
    m_recentKeyName = key.QueryString(kRecentValue).value_or(std::string());
    for (const std::string& name : names) {
        // A new object for each name makes the class's initial values the defaults for whatever
        // the subkey lacks.
        auto condition = std::make_unique<CDesignCondition>();
        condition->KeyName = name;
        condition->Read(profile, std::string(kKey) + '\\' + name, "標準のデータ");
        m_conditions.push_back(std::move(condition));
    }
    return true;
}

void CDesignConditionList::writeDefault(const CRegistryProfile& profile)
{
    auto condition = std::make_unique<CDesignCondition>();
    condition->Title = "標準の設定";
    condition->KeyName = std::string(kDefaultKeyName);
    condition->Write(profile, std::string(kKey) + '\\' + std::string(kDefaultKeyName));
    profile.WriteProfileString(kKey, kRecentValue, std::string(kDefaultKeyName));
    m_conditions.push_back(std::move(condition));
    m_recentKeyName = std::string(kDefaultKeyName);
}
