/*
 * Checks the compass symbol: the cells that each design builds, how the angle turns the drawing
 * and its extents, and what turning, reshaping, cloning and saving do to it. The outline holds
 * just two opposite corners of the symbol's box, and BuildShape makes the cells from that box, the
 * design and the angle. The north direction is kept apart from the box in whole degrees, so a turn
 * changes the angle and carries the box along without tilting it.
 */
#include "CArchiCompass.h"
#include "AnnotationTestSupport.h"
#include "CCellPolySelect.h"
#include "CCellPrim.h"
#include "ElementTestSupport.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The box is a square of 1600 with its centre at (800, 800), from which the expected positions
// below follow.
CArchiCompass MakeCompass(int design = 0, int angle = 0)
{
    CArchiCompass compass;
    SetOutline(compass, {CVector2F(0, 0), CVector2F(1600, 1600)});
    compass.SetDesign(design);
    compass.SetAngle(angle);
    return compass;
}

} // namespace

TEST(CArchiCompass, DesignZeroDrawsCircleTriangleAndN)
{
    CArchiCompass compass = MakeCompass();
    EXPECT_EQ(compass.GetName(), "方位計");
    CCellCompo* group = compass.BuildShape();
    ASSERT_EQ(group->GetChildCount(), 4);
    EXPECT_EQ(group->GetOrigin(), CVector2F(800, 800));
    EXPECT_EQ(group->GetSize(), CVector2F(1600, 1600));
    EXPECT_EQ(group->GetRotation(), 0.0);
    auto* circle = dynamic_cast<CCellPrim*>(group->GetChild(0));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetType(), CCellPrim::kEllipse);
    EXPECT_EQ(circle->GetSize(), CVector2F(1600, 1600));
    EXPECT_EQ(circle->Brush.lbStyle, BS_HOLLOW);
    auto* triangle = dynamic_cast<CCellPoly*>(group->GetChild(1));
    ASSERT_NE(triangle, nullptr);
    EXPECT_TRUE(SamePoints(WorldPoints(*group, *triangle), {{800, 1600}, {400, 200}, {1200, 200}}, 1e-9));
    auto* letter = dynamic_cast<CCellPoly*>(group->GetChild(2));
    // The four points draw the letter in one stroke, above the box. The polyline has to stay open,
    // since closing it would add a second diagonal from (900, 2000) back to (700, 1700).
    EXPECT_TRUE(
        SamePoints(WorldPoints(*group, *letter), {{700, 1700}, {700, 2000}, {900, 1700}, {900, 2000}}, 1e-9));
    EXPECT_FALSE(letter->Close);
    EXPECT_NE(dynamic_cast<CCellPolySelect*>(group->GetChild(3)), nullptr);

    CVector2F minimum;
    CVector2F maximum;
    compass.GetExtents(minimum, maximum);
    EXPECT_NEAR(minimum.x, 0, 1e-9);
    // The letter needs room up to 2000, which is 1200 above the centre. The extents reach equally
    // far below it: 800 - 1200 = -400.
    EXPECT_NEAR(minimum.y, -400, 1e-9);
    EXPECT_NEAR(maximum.x, 1600, 1e-9);
    EXPECT_NEAR(maximum.y, 2000, 1e-9);
}

TEST(CArchiCompass, DesignsChooseTheirCells)
{
    struct Case {
        int design;
        int children;
        bool filledCircle;
    };
    // Designs 6 and -1 have no symbol, yet they still build a group with one child.
    for (const Case& c : {Case{1, 4, true}, Case{2, 4, false}, Case{3, 4, true}, Case{4, 5, false},
                          Case{5, 5, true}, Case{6, 1, false}, Case{-1, 1, false}}) {
        CArchiCompass compass = MakeCompass(c.design);
        CCellCompo* group = compass.BuildShape();
        EXPECT_EQ(group->GetChildCount(), c.children) << c.design;
        // The fill is compared only where the first child is a CCellPrim; for other rows the count
        // is the whole check.
        if (auto* circle = dynamic_cast<CCellPrim*>(group->GetChild(0))) {
            EXPECT_EQ(circle->Brush.lbStyle == BS_SOLID, c.filledCircle) << c.design;
        }
    }
}

TEST(CArchiCompass, AngleNinetyTurnsTheSymbolAndTheExtents)
{
    CArchiCompass compass = MakeCompass(0, 90);
    EXPECT_EQ(compass.BuildShape()->GetRotation(), 270.0);
    CVector2F minimum;
    CVector2F maximum;
    compass.GetExtents(minimum, maximum);
    // The long direction has turned from y to x, so -400 to 2000 now appears across, and the lower
    // y limit is the box's own 0.
    EXPECT_NEAR(minimum.x, -400, 1e-9);
    EXPECT_NEAR(minimum.y, 0, 1e-9);
    EXPECT_NEAR(maximum.x, 2000, 1e-9);
}

TEST(CArchiCompass, TurningCarriesTheBoxAndTheNorthDirection)
{
    CArchiCompass compass = MakeCompass(0, 10);
    compass.Rotate(CVector2F(0, 0), -std::numbers::pi / 4);
    // The angle runs against the sense of Rotate: a turn of -45 degrees adds 45 to 10.
    EXPECT_EQ(compass.GetAngle(), 55);
    // Only the first corner is turned about the pivot, and the second follows at its old offset.
    // Here the first corner is the pivot, so the box does not move.
    EXPECT_TRUE(SamePoints(OutlineOf(compass), {{0, 0}, {1600, 1600}}, 1e-9));

    CArchiCompass other = MakeCompass(0, 10);
    SetOutline(other, {CVector2F(100, 0), CVector2F(200, 100)});
    other.Rotate(CVector2F(0, 0), std::numbers::pi / 4);
    EXPECT_EQ(other.GetAngle(), -35);
    CArchiCompass whole = MakeCompass(0, 10);
    whole.Rotate(CVector2F(0, 0), 359 * std::numbers::pi / 180.0);
    // 10 - 359 gives -349: the angle is not brought back into one turn when it is stored.
    EXPECT_EQ(whole.GetAngle(), -349) << "a turn by whole degrees, not one short";
    // The cell's rotation is the negated angle within one turn: -35 gives 35, just as 90 gave 270
    // above.
    EXPECT_EQ(other.BuildShape()->GetRotation(), 35.0);
    // The corner (100, 0) turned by 45 degrees lands at about (70.7, 70.7); the other corner stays
    // 100 further on both axes.
    const double h = 100 * std::sqrt(0.5);
    EXPECT_TRUE(SamePoints(OutlineOf(other), {{h, h}, {h + 100, h + 100}}, 1e-9));
}

TEST(CArchiCompass, ReshapeKeepsTheProportions)
{
    struct Case {
        CVector2F scale;
        double factor;
    };
    // One factor serves both axes, and in both rows it is the scale further from 1: 2.0 is off by
    // 1 against 0.5, and 0.7 is off by 0.3 against 0.2.
    for (const Case& c : {Case{CVector2F(2.0, 1.5), 2}, Case{CVector2F(1.2, 0.7), 0.7}}) {
        CArchiCompass compass = MakeCompass();
        compass.Transform(CVector2F(0, 0), CVector2F(0, 0), c.scale);
        CVector2F minimum;
        CVector2F maximum;
        CArchiBase& base = compass;
        // The base version measures the bare box. The compass's own GetExtents would add the space
        // for the letter.
        base.CArchiBase::GetExtents(minimum, maximum);
        EXPECT_NEAR(maximum.x - minimum.x, 1600 * c.factor, 1e-9);
        EXPECT_NEAR(maximum.y - minimum.y, 1600 * c.factor, 1e-9);
    }
}

TEST(CArchiCompass, CloneTakesTheFirstColoursAsSecond)
{
    CArchiCompass compass = MakeCompass(3, 45);
    compass.SetLineColor(0x0000FF);
    compass.SetLineColor2(0x00FF00);
    compass.SetFillColor(0x00FFFF);
    compass.SetStoryBound(1);
    compass.SetReserved(9);
    auto clone = compass.Clone();
    auto* copy = dynamic_cast<CArchiCompass*>(clone.get());
    ASSERT_NE(copy, nullptr);
    // The clone's second line colour is the original's first, 0x0000FF; the 0x00FF00 set above is
    // not carried over.
    EXPECT_EQ(copy->GetLineColor2(), 0x0000FFu);
    EXPECT_EQ(copy->GetFillColor2(), 0x00FFFFu);
    EXPECT_EQ(copy->GetDesign(), 3);
    EXPECT_EQ(copy->GetAngle(), 45);
    EXPECT_EQ(copy->GetStoryBound(), 1);
    EXPECT_EQ(copy->GetReserved(), 9);
    EXPECT_NE(copy->GetID(), compass.GetID());
}

TEST(CArchiCompass, RecordRoundTripsAndOldFormatsMirrorTheAngle)
{
    CArchiCompass compass = MakeCompass(4, 30);
    compass.SetLineColor2(0x111111);
    compass.SetFillColor2(0x222222);
    compass.SetReserved(7);
    const auto [first, again] = RoundTrip(compass);
    EXPECT_EQ(first, again);
    // Text adds four bytes to the letters: 13 + 4 = 17 here, and 3 + 4 = 7 for the END marker
    // below.
    EXPECT_EQ(first.substr(0, 17), Text("CArchiCompass"));
    ClearClassTagSet();
    EXPECT_EQ(static_cast<size_t>(compass.GetArchiveSize()), first.size());

    struct Case {
        int stored;
        int version;
        int loaded;
    };
    // Version 356 holds the angle in the opposite sense, so 30 loads as 360 - 30 = 330, while 357
    // and 358 load it as it stands. An old 0 has to stay 0 and not become 360.
    for (const Case& c : {Case{30, 356, 330}, Case{30, 357, 30}, Case{0, 300, 0}, Case{30, 358, 30}}) {
        CArchiCompass source = MakeCompass(0, c.stored);
        CArchiCompass loaded;
        EXPECT_EQ(LoadRecord(loaded, StoreRecord(source), c.version), 0u);
        EXPECT_EQ(loaded.GetAngle(), c.loaded) << c.version;
    }
    CArchiCompass broken;
    std::string bytes = first;
    // The damaged marker keeps its length, so the record reads normally up to that point and only
    // the marker's text is wrong.
    bytes.replace(bytes.find(Text("END")), 7, Text("ENX"));
    EXPECT_EQ(LoadFailure(broken, bytes).m_cause, CArchiveException::badIndex);
}

TEST(CArchiCompass, WholeDegreesSurviveTheTurnIntoRadians)
{
    // Many whole degrees come back a rounding step below themselves.
    for (int degrees = -720; degrees <= 720; ++degrees)
        ASSERT_EQ(CArchiCompass::WholeDegrees(degrees * 3.141592653589793 * 0.005555555555555556), degrees);
    // Real fractions are cut towards zero: -1.5 gives -1, where rounding down would give -2. Only
    // the tiny error of the conversion may be made up for.
    EXPECT_EQ(CArchiCompass::WholeDegrees(0.5 * std::numbers::pi / 180), 0);
    EXPECT_EQ(CArchiCompass::WholeDegrees(-1.5 * std::numbers::pi / 180), -1);
}
