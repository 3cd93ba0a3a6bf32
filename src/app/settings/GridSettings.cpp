/*
 * Reads and writes the grid and the snap values of one registry section, with the same struct for
 * both. ReadGrid comes first, because ReadSnap needs its checked step as the fallback. The range
 * rules run on reading; the writers store the members as they stand. The struct does not record
 * which of the two it holds, so values from ReadSnap have to go back through WriteSnap.
 */
#include "GridSettings.h"

#include "CRegistryProfile.h"
#include "EnvRangeRules.h"
#include "RegistryReal.h"

using namespace EnvRangeRules;

namespace {

constexpr std::string_view kSection = "HeimenPlan";

CVector2F readStart(const CRegistryProfile& profile, std::string_view x, std::string_view y)
{
    // Each coordinate is held on its own: -50 and 200 give 0 and 200.
    return {NonNegative(RegistryReal::ReadNumber(profile, kSection, x, "")),
            NonNegative(RegistryReal::ReadNumber(profile, kSection, y, ""))};
}

} // namespace

GridSettings GridSettings::ReadGrid(const CRegistryProfile& profile)
{
    GridSettings grid;
    grid.Display = profile.GetProfileInt(kSection, "Grid:Display", 1);
    grid.Step = {GridStep(RegistryReal::ReadNumber(profile, kSection, "Grid:StepX", "910.0")),
                 GridStep(RegistryReal::ReadNumber(profile, kSection, "Grid:StepY", "910.0"))};
    grid.Start = readStart(profile, "Grid:StartX", "Grid:StartY");
    return grid;
}

GridSettings GridSettings::ReadSnap(const CRegistryProfile& profile, const CVector2F& gridStep)
{
    GridSettings snap;
    snap.Display = profile.GetProfileInt(kSection, "Snap:Display", 1);
    // x and y fall back separately: with a grid step of 910 by 1000, stored steps of 60 and 100
    // give 455 and 100.
    snap.Step = {SnapStep(RegistryReal::ReadNumber(profile, kSection, "Snap:StepX", ""), gridStep.x),
                 SnapStep(RegistryReal::ReadNumber(profile, kSection, "Snap:StepY", ""), gridStep.y)};
    snap.Start = readStart(profile, "Snap:StartX", "Snap:StartY");
    return snap;
}

void GridSettings::WriteGrid(const CRegistryProfile& profile) const
{
    profile.WriteProfileInt(kSection, "Grid:Display", Display);
    // A step of 1200 is stored as 1200 and becomes 910 at the next ReadGrid.
    RegistryReal::Write(profile, kSection, "Grid:StepX", Step.x);
    RegistryReal::Write(profile, kSection, "Grid:StepY", Step.y);
    RegistryReal::Write(profile, kSection, "Grid:StartX", Start.x);
    RegistryReal::Write(profile, kSection, "Grid:StartY", Start.y);
}

void GridSettings::WriteSnap(const CRegistryProfile& profile) const
{
    profile.WriteProfileInt(kSection, "Snap:Display", Display);
    RegistryReal::WritePrecise(profile, kSection, "Snap:StepX", Step.x);
    RegistryReal::WritePrecise(profile, kSection, "Snap:StepY", Step.y);
    RegistryReal::Write(profile, kSection, "Snap:StartX", Start.x);
    RegistryReal::Write(profile, kSection, "Snap:StartY", Start.y);
}
