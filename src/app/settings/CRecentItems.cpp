#include "CRecentItems.h"

#include "CRegistryProfile.h"

#include <algorithm>

namespace {

constexpr std::string_view kSection = "RecentItem";
constexpr std::string_view kRoomTypePrefix = "RoomType:";
constexpr std::string_view kFixturePrefix = "Fixture:";
constexpr std::string_view kFittingPrefix = "Fitting:";
// The stored room type that stands for no entry.
constexpr std::string_view kNoRoomType = "****";

template <typename T> void moveToFront(std::deque<T>& list, const T& entry)
{
    auto found = std::find(list.begin(), list.end(), entry);
    if (found != list.end())
        list.erase(found);
    else if (list.size() >= CRecentItems::kMaxEntries)
        list.pop_back();
    list.push_front(entry);
}

std::string entryName(std::string_view prefix, size_t index)
{
    return std::string(prefix) + std::to_string(index);
}

void saveNumber(const CRegistryProfile& profile, const std::string& entry, const std::deque<int>& list,
                size_t position)
{
    if (position < list.size())
        profile.WriteProfileInt(kSection, entry, list[position]);
    else
        profile.DeleteEntry(kSection, entry);
}

} // namespace

void CRecentItems::AddRoomType(const std::string& name)
{
    moveToFront(m_roomTypes, name);
}

void CRecentItems::AddFixture(int itemNumber)
{
    moveToFront(m_fixtures, itemNumber);
}

void CRecentItems::AddFitting(int itemNumber)
{
    moveToFront(m_fittings, itemNumber);
}

void CRecentItems::Load(const CRegistryProfile& profile)
{
    // From the oldest index up to index 0, so the stored order comes back with
    // entry 0 in front.
    for (size_t i = kMaxEntries; i-- > 0;) {
        std::string room = profile.GetProfileString(kSection, entryName(kRoomTypePrefix, i), kNoRoomType);
        if (room != kNoRoomType)
            AddRoomType(room);
        if (int fixture = profile.GetProfileInt(kSection, entryName(kFixturePrefix, i), 0); fixture > 0)
            AddFixture(fixture);
        if (int fitting = profile.GetProfileInt(kSection, entryName(kFittingPrefix, i), 0); fitting > 0)
            AddFitting(fitting);
    }
}

void CRecentItems::Save(const CRegistryProfile& profile) const
{
    // Positions past the end of a list are cleared: a value left there by an
    // earlier, longer list would come back at the next loading.
    for (size_t i = 0; i < kMaxEntries; ++i) {
        std::string roomEntry = entryName(kRoomTypePrefix, i);
        if (i < m_roomTypes.size())
            profile.WriteProfileString(kSection, roomEntry, m_roomTypes[i]);
        else
            profile.DeleteEntry(kSection, roomEntry);
        saveNumber(profile, entryName(kFixturePrefix, i), m_fixtures, i);
        saveNumber(profile, entryName(kFittingPrefix, i), m_fittings, i);
    }
}
