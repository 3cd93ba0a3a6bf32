/*
 * Checks what happens to registry numbers that are missing, damaged or out of range before they
 * become settings. Most cases store a text, read it through GridSettings and compare the resulting
 * step; the rest call the rule and number functions directly. The comparisons are exact, since a
 * rule either keeps a value unchanged or puts a definite one in its place.
 */
#include "EnvRangeRules.h"
#include "FakeEnvHost.h"
#include "GridSettings.h"
#include "RegistryReal.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct StepCase {
    std::optional<std::string> stored; // nothing: value missing
    double expected;
};

TEST(RegistryRangeRulesTest, GridStepIsHeldBetween900And1000)
{
    // A value outside the range is not moved to the nearer limit but replaced by 910, so 899.9 and
    // 1000.5 both give 910. The limits 900 and 1000 themselves are accepted.
    const StepCase cases[] = {
        {"950", 950.0},        {"899.9", 910.0}, {"1000.5", 910.0}, {"wide", 910.0},
        {std::nullopt, 910.0}, {"900", 900.0},   {"1000", 1000.0},  {"inf", 910.0},
    };
    for (const StepCase& c : cases) {
        // A new host for each case gives an empty registry, so the missing case cannot see the
        // text of an earlier one.
        FakeEnvHost host;
        if (c.stored)
            host.GetProfile().WriteProfileString("HeimenPlan", "Grid:StepX", *c.stored);
        EXPECT_EQ(GridSettings::ReadGrid(host.GetProfile()).Step.x, c.expected)
            << c.stored.value_or("missing");
    }
}

TEST(RegistryRangeRulesTest, SnapStepBelow75IsHalfTheGridStep)
{
    // The substitute depends on the grid step passed in, 910 / 2 = 455. A value of 75 or more is
    // kept even below that half, as 227.5 shows.
    const StepCase cases[] = {{"50", 455.0}, {"75", 75.0}, {std::nullopt, 455.0}, {"227.5", 227.5}};
    for (const StepCase& c : cases) {
        FakeEnvHost host;
        if (c.stored)
            host.GetProfile().WriteProfileString("HeimenPlan", "Snap:StepX", *c.stored);
        CVector2F gridStep(910.0, 910.0);
        EXPECT_EQ(GridSettings::ReadSnap(host.GetProfile(), gridStep).Step.x, c.expected)
            << c.stored.value_or("missing");
    }
}

TEST(RegistryRangeRulesTest, GridRoundTripsWithItsFormats)
{
    FakeEnvHost host;
    const CRegistryProfile& profile = host.GetProfile();
    // A negative start is not kept; it reads as 0.
    profile.WriteProfileString("HeimenPlan", "Grid:StartX", "-20");
    GridSettings grid = GridSettings::ReadGrid(profile);
    EXPECT_EQ(grid.Start.x, 0.0);
    EXPECT_EQ(grid.Display, 1);

    GridSettings snap = GridSettings::ReadSnap(profile, grid.Step);
    // A third of 910 has no exact decimal form. The snap step is written with 14 decimals so that
    // it reads back as the identical double, while six decimals are enough for the grid step.
    snap.Step = {303.33333333333331, 455.0};
    snap.WriteSnap(profile);
    grid.WriteGrid(profile);
    EXPECT_EQ(profile.GetProfileString("HeimenPlan", "Snap:StepX"), "303.33333333333331");
    EXPECT_EQ(profile.GetProfileString("HeimenPlan", "Grid:StepX"), "910.000000");
    EXPECT_EQ(GridSettings::ReadSnap(profile, grid.Step).Step.x, 303.33333333333331);
}

TEST(RegistryRangeRulesTest, RulesOfTheOtherSections)
{
    using namespace EnvRangeRules;
    // The pairs mark the edges of the rules: 179 is kept and 180 gives 60, a roof length of 999 is
    // kept and 1000 gives 0, a gable length of 9999 is kept and 10000 gives 1800.
    EXPECT_EQ(ViewAngle(0.5), 60.0);
    EXPECT_EQ(ViewAngle(180.0), 60.0);
    EXPECT_EQ(ViewAngle(179.0), 179.0);
    EXPECT_EQ(TextureFactor(-0.5), 0.5);
    EXPECT_EQ(TextureFactor(3.0), 1.0);
    EXPECT_EQ(RoofLength(1000.0), 0.0);
    EXPECT_EQ(RoofLength(999.0), 999.0);
    EXPECT_EQ(RoofLength(-1.0), 0.0);
    EXPECT_EQ(GableLength(0.0), 1800.0);
    EXPECT_EQ(GableLength(9999.0), 9999.0);
    EXPECT_EQ(GableLength(10000.0), 1800.0);
    // The sign and the fraction are dropped, so -420.7 becomes 420. For 0.4 nothing is left after
    // that, and the default 500 is used.
    EXPECT_EQ(PositiveWholeSize(-420.7, 500.0), 420.0);
    EXPECT_EQ(PositiveWholeSize(0.4, 500.0), 500.0);
    // Angles wrap by full turns: -90 + 360 = 270, and 720 is two turns, so 0.
    EXPECT_EQ(Degrees360(-90.0), 270.0);
    EXPECT_EQ(Degrees360(720.0), 0.0);
    EXPECT_EQ(NonZeroOr(0, 144705), 144705);
    EXPECT_EQ(NonZeroOr(7, 144705), 7);
}

TEST(RegistryRangeRulesTest, LeadingNumberOfAStoredText)
{
    // Leading blanks and a plus sign are accepted, and text after the number is ignored.
    EXPECT_EQ(RegistryReal::LeadingNumber(" +12.5mm"), 12.5);
    EXPECT_EQ(RegistryReal::LeadingNumber("-3"), -3.0);
    EXPECT_EQ(RegistryReal::LeadingNumber("1e3"), 1000.0);
    EXPECT_FALSE(RegistryReal::LeadingNumber(""));
    EXPECT_FALSE(RegistryReal::LeadingNumber("abc"));
    // "nan" and "-inf" are names that C number parsing accepts, but here they count as no number.
    // That fits the grid step test, where "inf" gives the default 910.
    EXPECT_FALSE(RegistryReal::LeadingNumber("nan"));
    EXPECT_FALSE(RegistryReal::LeadingNumber("-inf"));
    EXPECT_EQ(RegistryReal::Format(910.0), "910.000000");
    // Three digits before the point and 14 after it make 17, enough to restore any double of this
    // size exactly.
    EXPECT_EQ(RegistryReal::FormatPrecise(455.0), "455.00000000000000");
}

} // namespace
