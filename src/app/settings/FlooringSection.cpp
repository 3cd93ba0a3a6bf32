/*
 * Moves a hatch pattern to and from a registry section that the caller names. The integers go
 * through one table of entry names and member pointers shared by Read and Write, so a new integer
 * setting takes one more row and a larger array size. The two pitches are reals and are handled
 * apart from the table.
 */
#include "FlooringSection.h"

#include "CHatchPattern.h"
#include "CRegistryProfile.h"
#include "RegistryReal.h"

#include <array>

namespace FlooringSection {

namespace {

struct IntValue {
    std::string_view name;
    int CHatchPattern::*member;
};

constexpr std::array<IntValue, 9> kIntValues{{
    {"PaintWay", &CHatchPattern::Vertical},
    {"PaintKind", &CHatchPattern::Kind},
    {"LineWidth", &CHatchPattern::LineWidth},
    {"LineStyle", &CHatchPattern::LineType},
    {"LineColor", &CHatchPattern::LineColor},
    {"Disp", &CHatchPattern::Shown},
    {"DrawArea", &CHatchPattern::DrawArea},
    {"DrawWidth", &CHatchPattern::DrawWidth},
    {"DrawBorder", &CHatchPattern::DrawBorder},
}};

} // namespace

void Read(const CRegistryProfile& profile, std::string_view section, const CHatchPattern& defaults,
          CHatchPattern& pattern)
{
    // defaults may be the same object as pattern, since each default is read before its own member
    // is set.
    for (const IntValue& value : kIntValues)
        pattern.*value.member = profile.GetProfileInt(section, value.name, defaults.*value.member);
    // The pitches start from the defaults, so an absent entry leaves these in place; the length
    // entry is the Y pitch and the width entry the X pitch.
    pattern.PitchY = defaults.PitchY;
    pattern.PitchX = defaults.PitchX;
    RegistryReal::ReadNumberIfPresent(profile, section, "IntervalLength", "", pattern.PitchY);
    RegistryReal::ReadNumberIfPresent(profile, section, "IntervalWidth", "", pattern.PitchX);
    // The lines generated before no longer match the settings.
    pattern.Generated = 0;
}

void Write(const CRegistryProfile& profile, std::string_view section, const CHatchPattern& pattern)
{
    for (const IntValue& value : kIntValues)
        profile.WriteProfileInt(section, value.name, pattern.*value.member);
    RegistryReal::Write(profile, section, "IntervalLength", pattern.PitchY);
    RegistryReal::Write(profile, section, "IntervalWidth", pattern.PitchX);
}

} // namespace FlooringSection
