/*
 * Checks the geometry, angles and copying of a fitting that is placed by one anchor point, a
 * width, a depth and an angle in degrees. MakeAccessory gives the anchor, code and angle, and the
 * tests add sizes where a footprint is needed. Accessories without an outline point are tried
 * alongside, since the methods must then answer false or leave values alone.
 */
#include "ElementTestSupport.h"

#include <gtest/gtest.h>

namespace {

CArchiBaseAccessory MakeAccessory(int code, double angle)
{
    CArchiBaseAccessory accessory;
    SetOutline(accessory, {CVector2F(1000, 1000)});
    accessory.m_nPartCode = code;
    accessory.m_dAngle = angle;
    return accessory;
}

} // namespace

TEST(CArchiBaseAccessory, FootprintIsTheRotatedRectangleAroundTheAnchor)
{
    CArchiBaseAccessory fitting = MakeAccessory(1, 90);
    fitting.m_dWidth = 800;
    fitting.m_dDepth = 100;
    CPolylist2F footprint;
    ASSERT_TRUE(fitting.GetFootprint(footprint));
    // Half the width is 400 and half the depth 50. A turn by 90 degrees takes the corner offset
    // (-400, -50) to (50, -400), which from the anchor (1000, 1000) gives (1050, 600).
    const CVector2F expected[] = {CVector2F(1050, 600), CVector2F(1050, 1400), CVector2F(950, 1400),
                                  CVector2F(950, 600)};
    const auto points = footprint.Values();
    ASSERT_EQ(points.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-9);
    }

    CArchiBaseAccessory empty;
    EXPECT_FALSE(empty.GetFootprint(footprint));
    CPolylist2F anything;
    anything.AddPoint(0, 0);
    EXPECT_FALSE(empty.CrossesPolyline(&anything));
    EXPECT_FALSE(empty.ContainsPolyline(&anything));
}

TEST(CArchiBaseAccessory, RelationTestsUseTheFootprint)
{
    // Unturned, the footprint covers x from 600 to 1400 and y from 950 to 1050, so the line at y =
    // 1000 cuts it and the small rectangle fits inside.
    CArchiBaseAccessory fitting = MakeAccessory(1, 0);
    fitting.m_dWidth = 800;
    fitting.m_dDepth = 100;
    CPolylist2F wallLine;
    wallLine.AddPoint(0, 1000);
    wallLine.AddPoint(2000, 1000);
    wallLine.closed = 0;
    EXPECT_TRUE(fitting.CrossesPolyline(&wallLine));
    CPolylist2F inside;
    inside.AddPoint(900, 990);
    inside.AddPoint(1100, 990);
    inside.AddPoint(1100, 1010);
    inside.AddPoint(900, 1010);
    EXPECT_TRUE(fitting.ContainsPolyline(&inside));
    TestElement room(kTypeRoom);
    SetRectangle(room, 0, 0, 2000, 2000);
    EXPECT_TRUE(fitting.IsInsideElement(&room));
}

TEST(CArchiBaseAccessory, MirroredAngleFollowsThePartCode)
{
    struct Case {
        int code;
        double angle;
        bool vertical;
        double expected;
    };
    // For codes 40000 and 38928 a vertical mirror gives 180 - angle, for code 1 it gives 360 -
    // angle. The horizontal mirror swaps the rules: 40994 gives 330 and code 1 gives 150.
    for (const Case& c : {Case{40000, 30, true, 150}, Case{1, 30, true, 330}, Case{40994, 30, false, 330},
                          Case{1, 30, false, 150}, Case{38928, 0, true, 180}}) {
        CArchiBaseAccessory accessory = MakeAccessory(c.code, c.angle);
        if (c.vertical)
            accessory.MirrorVertical(CVector2F(0, 0));
        else
            accessory.MirrorHorizontal(CVector2F(0, 0));
        EXPECT_NEAR(accessory.m_dAngle, c.expected, 1e-9) << c.code << " " << c.angle;
    }
    CArchiBaseAccessory empty;
    empty.m_dAngle = 30;
    empty.MirrorVertical(CVector2F(0, 0));
    EXPECT_EQ(empty.m_dAngle, 30);
}

TEST(CArchiBaseAccessory, AnglesAndAnchor)
{
    CArchiBaseAccessory accessory = MakeAccessory(1, 20);
    // RotateBy wraps the sum into one turn: 20 + 350 becomes 10, and 10 - 30 becomes 340. SetAngle
    // stores 720 as it is.
    accessory.RotateBy(350);
    EXPECT_DOUBLE_EQ(accessory.m_dAngle, 10);
    accessory.RotateBy(-30);
    EXPECT_DOUBLE_EQ(accessory.m_dAngle, 340);
    accessory.SetAngle(720);
    EXPECT_DOUBLE_EQ(accessory.m_dAngle, 720);

    CVector2F anchor(1, 1);
    CArchiBaseAccessory empty;
    // Without a point GetAnchor leaves its argument untouched, whereas GetFirstPoint still answers
    // a point, the origin.
    empty.GetAnchor(anchor);
    EXPECT_TRUE(anchor == CVector2F(1, 1));
    EXPECT_TRUE(*empty.GetFirstPoint() == CVector2F(0, 0));
    accessory.GetAnchor(anchor);
    EXPECT_TRUE(anchor == CVector2F(1000, 1000));
}

TEST(CArchiBaseAccessory, CopiesTakeTheAccessoryValues)
{
    CArchiBaseAccessory source = MakeAccessory(40000, 45);
    source.m_dWidth = 600;
    source.m_ptReference = CVector2F(3, 4);
    source.m_bDisplay = 0;
    source.m_nColor = 5;
    source.m_nWork = 9;
    source.SetName("door");

    CArchiBaseAccessory copy(source);
    EXPECT_EQ(copy.m_dWidth, 600);
    EXPECT_EQ(copy.m_nColor, 5);
    // The work value is not carried over by the copy constructor and starts at 0 again.
    EXPECT_EQ(copy.m_nWork, 0);
    EXPECT_EQ(copy.GetName(), "door");

    CArchiBaseAccessory target;
    target.CopyFrom(&source);
    EXPECT_EQ(target.m_nPartCode, 40000);
    EXPECT_TRUE(target.m_ptReference == CVector2F(3, 4));
    EXPECT_EQ(target.m_bDisplay, 0);
    EXPECT_EQ(target.GetName(), ""); // the element base part is not copied

    TestElement notAnAccessory;
    notAnAccessory.SetName("x");
    // A source that is not an accessory is ignored, so the values copied before stay.
    target.CopyFrom(&notAnAccessory);
    EXPECT_EQ(target.m_nPartCode, 40000);

    CArchiBaseAccessory whole;
    whole.CopyAccessory(&source);
    EXPECT_EQ(whole.GetName(), "door");
    EXPECT_EQ(whole.m_dAngle, 45);
}
