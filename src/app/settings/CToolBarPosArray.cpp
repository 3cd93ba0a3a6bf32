/*
 * Keeps tool bar records in a vector and moves those of a fixed table of bars to and from the
 * registry. Load and Save walk the same table and build the same entry names, so what one writes
 * the other finds. Load appends without looking for an existing record and Find returns the first
 * match, so the array has to be empty before Load for the stored values to count.
 */
#include "CToolBarPosArray.h"

#include "CRegistryProfile.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kSection = "ToolData";

struct KnownBar {
    int id;
    std::string_view name;
};

// A bar whose id is not listed can be added and found in memory, but Save does not store it.
constexpr std::array<KnownBar, 4> kKnownBars{{
    {128, "MAIN"},
    {131, "CREATE1"},
    {133, "VIEW"},
    {211, "CHG_ROOF"},
}};

std::string entry(std::string_view bar, std::string_view field)
{
    // "MAIN" and ":Top" give "MAIN:Top"; the colon comes with the field.
    return std::string(bar) + std::string(field);
}

} // namespace

size_t CToolBarPosArray::Add(const CToolBarPos& record)
{
    m_records.push_back(record);
    return m_records.size() - 1;
}

CToolBarPos CToolBarPosArray::Find(int barId) const
{
    auto found = std::find_if(m_records.begin(), m_records.end(),
                              [barId](const CToolBarPos& record) { return record.BarId == barId; });
    return found != m_records.end() ? *found : CToolBarPos(barId);
}

void CToolBarPosArray::Load(const CRegistryProfile& profile)
{
    for (const KnownBar& bar : kKnownBars) {
        CToolBarPos record(bar.id);
        record.Top = profile.GetProfileInt(kSection, entry(bar.name, ":Top"), -1);
        record.Bottom = profile.GetProfileInt(kSection, entry(bar.name, ":Bottom"), -1);
        record.Left = profile.GetProfileInt(kSection, entry(bar.name, ":Left"), -1);
        record.Right = profile.GetProfileInt(kSection, entry(bar.name, ":Right"), -1);
        record.Hidden = profile.GetProfileInt(kSection, entry(bar.name, ":Hide"), 0);
        Add(record);
    }
}

void CToolBarPosArray::Save(const CRegistryProfile& profile) const
{
    for (const KnownBar& bar : kKnownBars) {
        // A bar without a record is written with positions of -1 and Hidden 0, the same values
        // Load takes for missing entries.
        CToolBarPos record = Find(bar.id);
        profile.WriteProfileInt(kSection, entry(bar.name, ":Top"), record.Top);
        profile.WriteProfileInt(kSection, entry(bar.name, ":Bottom"), record.Bottom);
        profile.WriteProfileInt(kSection, entry(bar.name, ":Left"), record.Left);
        profile.WriteProfileInt(kSection, entry(bar.name, ":Right"), record.Right);
        profile.WriteProfileInt(kSection, entry(bar.name, ":Hide"), record.Hidden);
    }
}
