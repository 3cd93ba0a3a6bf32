/*
 * Moves one set of settings between the members of the object and a registry section. Two tables
 * pair each value name with a pointer to an int member, and reading and writing loop over the same
 * tables, so a value is always stored under the name it is read from. The title is a string and
 * can't sit in the tables, so both directions handle it between the two loops.
 */
#include "CDesignCondition.h"

#include "CRegistryProfile.h"

#include <array>
#include <string_view>

namespace {

// The member pointer lets one loop reach any int of the object: for the row "post_lay",
// this->*value.member is PostLayer.
struct IntValue {
    std::string_view name;
    int CDesignCondition::*member;
};

// In registry order; the title comes after "ma_partition".
constexpr std::array<IntValue, 20> kValuesBeforeTitle{{
    {"autopost", &CDesignCondition::AutoPost},
    {"houraku", &CDesignCondition::Envelope},
    {"kudabashira", &CDesignCondition::ThroughPostCode},
    {"mabashira", &CDesignCondition::StudCode},
    {"shitajiatsu", &CDesignCondition::DetailWallBaseThickness},
    {"shiageatsu", &CDesignCondition::DetailWallFinishThickness},
    {"wall_lay", &CDesignCondition::WallLayer},
    {"post_lay", &CDesignCondition::PostLayer},
    {"fitting_lay", &CDesignCondition::FittingLayer},
    {"fixture_lay", &CDesignCondition::FixtureLayer},
    {"exterior_lay", &CDesignCondition::ExteriorLayer},
    {"shosai_lay", &CDesignCondition::DetailWallLayer},
    {"name_lay", &CDesignCondition::RoomNameLayer},
    {"roof_lay", &CDesignCondition::RoofLayer},
    {"porch_lay", &CDesignCondition::PorchLayer},
    {"tatami_lay", &CDesignCondition::TatamiLayer},
    {"ritsumen_lay", &CDesignCondition::ElevationLayer},
    {"danmen_lay", &CDesignCondition::SectionLayer},
    {"kuda_space", &CDesignCondition::ThroughPostSpacing},
    {"ma_partition", &CDesignCondition::StudDivisions},
}};

// The array size must match the rows: with fewer rows than the size says, the last entries would
// hold null member pointers, which the loops would dereference.
constexpr std::array<IntValue, 4> kValuesAfterTitle{{
    {"shiageatsu2", &CDesignCondition::ExteriorDetailWallFinishThickness},
    {"shitajiatsu2", &CDesignCondition::ExteriorDetailWallBaseThickness},
    {"qvtpost", &CDesignCondition::PlanPosts},
    {"for_pb", &CDesignCondition::ForPb},
}};

constexpr std::string_view kTitle = "title";

} // namespace

void CDesignCondition::Read(const CRegistryProfile& profile, const std::string& section,
                            const std::string& missingTitle)
{
    for (const IntValue& value : kValuesBeforeTitle)
        this->*value.member = profile.GetProfileInt(section, value.name, this->*value.member);
    // Unlike the ints, the title doesn't fall back to its present value but to the caller's text.
    Title = profile.GetProfileString(section, kTitle, missingTitle);
    for (const IntValue& value : kValuesAfterTitle)
        this->*value.member = profile.GetProfileInt(section, value.name, this->*value.member);
}

// KeyName is not among the values: it is the last part of the section path, which the caller
// builds.
void CDesignCondition::Write(const CRegistryProfile& profile, const std::string& section) const
{
    for (const IntValue& value : kValuesBeforeTitle)
        profile.WriteProfileInt(section, value.name, this->*value.member);
    profile.WriteProfileString(section, kTitle, Title);
    for (const IntValue& value : kValuesAfterTitle)
        profile.WriteProfileInt(section, value.name, this->*value.member);
}
