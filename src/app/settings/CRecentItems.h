#pragma once

#include <deque>
#include <string>

class CRegistryProfile;

// The recently used room types, fixtures and fittings, most recent first, at
// most ten of each; kept in the registry section "RecentItem".
class CRecentItems {
public:
    static constexpr size_t kMaxEntries = 10;

    void AddRoomType(const std::string& name);
    void AddFixture(int itemNumber);
    void AddFitting(int itemNumber);

    const std::deque<std::string>& RoomTypes() const { return m_roomTypes; }
    const std::deque<int>& Fixtures() const { return m_fixtures; }
    const std::deque<int>& Fittings() const { return m_fittings; }

    void Load(const CRegistryProfile& profile);
    void Save(const CRegistryProfile& profile) const;

private:
    std::deque<std::string> m_roomTypes;
    std::deque<int> m_fixtures;
    std::deque<int> m_fittings;
};
