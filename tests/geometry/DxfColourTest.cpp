/*
 * Checks colour conversion from a table of RGB values to drawing colour indexes, and the hue,
 * saturation and value split with its black edge case.
 */
#include "DxfColour.h"

#include <gtest/gtest.h>

TEST(RgbToAci, MapsTheListedColours)
{
    struct Case {
        COLORREF colour;
        int index;
    };
    const Case cases[] = {
        {RGB(0, 0, 0), 0},
        {RGB(255, 255, 255), 7},
        {RGB(255, 0, 0), 1},
        {RGB(255, 255, 0), 2},
        {RGB(0, 255, 0), 3},
        {RGB(0, 255, 255), 4},
        {RGB(0, 0, 255), 5},
        {RGB(255, 0, 255), 6},
        {RGB(128, 128, 128), 251},
        {RGB(128, 0, 0), 14},
        {RGB(40, 40, 40), 250},
        {RGB(200, 200, 200), 253},
        // A pale orange: hue 20 of 240, pale, light.
        {RGB(255, 200, 150), 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RgbToAci(c.colour), c.index) << std::hex << c.colour;
}

TEST(RgbToHsv, GivesHueSaturationAndValue)
{
    float h, s, v;
    RgbToHsv(0, 0, 255, h, s, v);
    // Hue is a fraction of a full turn: blue lies at 240 of 360 degrees, hence 4/6.
    EXPECT_FLOAT_EQ(h, 4.0f / 6.0f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    // Black has a maximum of 0, so saturation must not be found by dividing by it. The variables
    // still hold blue's results, which shows that all three are overwritten.
    RgbToHsv(0, 0, 0, h, s, v);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.0f);
}
