#include "CFittingEx.h"
#include "AccessoryTestSupport.h"
#include "CCellCompo.h"
#include "CCellCompoEx.h"
#include "CCellPoly.h"
#include "CCellPolySelect.h"
#include "CFixtureEx.h"
#include "CVector3F.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

std::unique_ptr<CFittingEx> MakeFitting(double x, double y, double angle, double width = 780,
                                        double depth = 120)
{
    auto fitting = std::make_unique<CFittingEx>();
    fitting->AddPoint(std::make_unique<CVector2F>(x, y));
    fitting->m_dAngle = angle;
    fitting->m_dWidth = width;
    fitting->m_dDepth = depth;
    return fitting;
}

void ExpectPoint(const CVector2F& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-6);
    EXPECT_NEAR(actual.y, y, 1e-6);
}

std::vector<CCellPolySelect*> Handles(CCellCompo& group)
{
    std::vector<CCellPolySelect*> handles;
    for (int i = 0; i < group.GetChildCount(); ++i)
        if (auto* handle = dynamic_cast<CCellPolySelect*>(group.GetChild(i)))
            handles.push_back(handle);
    return handles;
}

} // namespace

TEST(CFittingEx, EndsExtentsAndWidthBoxOfA780FittingAt90)
{
    auto fitting = MakeFitting(1000, 2000, 90);
    CVector2F first, second, minimum, maximum;
    fitting->GetEndPoints(first, second);
    ExpectPoint(first, 1000, 2390);
    ExpectPoint(second, 1000, 1610);
    fitting->GetExtents(minimum, maximum);
    ExpectPoint(minimum, 940, 1610);
    ExpectPoint(maximum, 1060, 2390);

    // At 135 degrees the ends are the box's other diagonal.
    fitting->m_dAngle = 135;
    fitting->GetWidthBox(minimum, maximum);
    const double reach = 390 * std::cos(std::numbers::pi / 4);
    ExpectPoint(minimum, 1000 - reach, 2000 - reach);
    ExpectPoint(maximum, 1000 + reach, 2000 + reach);
    fitting->GetEndPoints(first, second);
    ExpectPoint(first, 1000 - reach, 2000 + reach);
}

// Exactly, not within a rounding: a wall a few millimetres beside a fitting
// turned with the plan must stay as far as it was.
TEST(CFittingEx, EndsOfAFittingTurnedByQuartersLieExactlyOnItsAxis)
{
    for (const double angle : {0.0, 90.0, 180.0, 270.0, -90.0, 450.0}) {
        auto fitting = MakeFitting(1395, 2000, angle);
        CVector2F first, second;
        fitting->GetEndPoints(first, second);
        const bool across = std::fmod(std::fabs(angle), 180.0) == 90.0;
        EXPECT_EQ(across ? first.x : first.y, across ? 1395.0 : 2000.0) << angle;
        EXPECT_EQ(across ? second.x : second.y, across ? 1395.0 : 2000.0) << angle;
    }
}

TEST(CFittingEx, LiesOnAndIsOnAWall)
{
    TestWall wall;
    SetOutline(wall, {{0, 0}, {1000, 0}});
    wall.GetOutline()->closed = 0;
    // The centre lies on the wall, both ends stick out.
    auto centred = MakeFitting(500, 0, 0, 1400);
    EXPECT_TRUE(centred->LiesOnWall(&wall));
    EXPECT_TRUE(centred->IsOnElement(&wall));
    EXPECT_FALSE(centred->IsOnWall(&wall));
    // One end and the middle on the wall.
    auto atEnd = MakeFitting(900, 0, 0, 780);
    EXPECT_TRUE(atEnd->IsOnWall(&wall));
    // As long as the wall, its ends on the wall's ends, it lies on it; twice
    // as long from the wall's start, its middle is at the other end and not.
    auto filling = MakeFitting(500, 0, 0, 1000);
    EXPECT_TRUE(filling->IsOnWall(&wall));
    auto twiceAsLong = MakeFitting(1000, 0, 0, 2000);
    EXPECT_FALSE(twiceAsLong->IsOnWall(&wall));
    // Its middle a rounding inside a wall's end is on the end all the same.
    TestWall hairLonger;
    SetOutline(hairLonger, {{0.0, 0.0}, {std::nextafter(1000.0, 2000.0), 0.0}});
    hairLonger.GetOutline()->closed = 0;
    EXPECT_FALSE(twiceAsLong->IsOnWall(&hairLonger));
    // Across the wall: not parallel.
    auto across = MakeFitting(500, 0, 90, 780);
    EXPECT_FALSE(across->LiesOnWall(&wall));

    // The parallel test is not normalised: a drift of 0.1 mm over 1000 mm is too much.
    SetOutline(wall, {{0.0, 0.0}, {1000.0, 0.1}});
    EXPECT_FALSE(centred->LiesOnWall(&wall));
    SetOutline(wall, {{0.0, 0.0}, {1000.0, 0.09}});
    EXPECT_TRUE(centred->LiesOnWall(&wall));

    // An element that is no wall is asked for its outline instead.
    TestElement line(kTypeLine);
    SetOutline(line, {{0, 5}, {1000, 5}});
    EXPECT_TRUE(centred->IsOnElement(&line));
}

// The side of the normal depends on the fitting's angle, never on where the
// line lies: a door on a wall far from the origin turns the same way as one
// near it.
TEST(CFittingEx, AngleToLineDoesNotDependOnWhereTheLineLies)
{
    auto door = MakeFitting(0, 0, 30);
    const double nearOrigin = door->AngleToLine({0, 100}, {100, 0});
    // The normal of the line x + y = 100 that leans toward (cos 30, sin 30).
    EXPECT_NEAR(nearOrigin, std::numbers::pi / 4, 1e-9);
    for (const CVector2F& shift : {CVector2F(50000, 50000), CVector2F(-50000, 20000), CVector2F(0, -80000)}) {
        SCOPED_TRACE(shift.x);
        EXPECT_NEAR(door->AngleToLine(CVector2F(0, 100) + shift, CVector2F(100, 0) + shift), nearOrigin,
                    1e-9);
        // The order of the line's points does not matter either.
        EXPECT_NEAR(door->AngleToLine(CVector2F(100, 0) + shift, CVector2F(0, 100) + shift), nearOrigin,
                    1e-9);
    }
}

TEST(CFittingEx, OpeningCornersFaceTheDirection)
{
    auto window = MakeFitting(1000, 0, 0, 800);
    window->m_dElevation = 2000;
    window->m_dHeight = 1100;
    std::vector<CVector3F> corners;
    window->GetOpeningCorners(corners, CVector2F(0, 1));
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_NEAR(corners[0].x, 1400, 1e-9);
    EXPECT_NEAR(corners[0].z, 900, 1e-9);
    EXPECT_NEAR(corners[1].x, 600, 1e-9);
    EXPECT_NEAR(corners[2].z, 2000, 1e-9);
    // Seen from the other side the order turns round.
    corners.clear();
    window->GetOpeningCorners(corners, CVector2F(0, -1));
    EXPECT_NEAR(corners[0].x, 600, 1e-9);

    CPointPtrArray plan;
    window->AddCornerPoints(plan, CVector2F(0, 1));
    EXPECT_EQ(plan.GetSize(), 4);
    CFittingEx empty;
    corners.clear();
    empty.GetOpeningCorners(corners, CVector2F(0, 1));
    EXPECT_TRUE(corners.empty());
}

TEST(CFittingEx, WithoutASymbolDrawsTheFilledDefaultSquare)
{
    TestModelServices services;
    auto fitting = MakeFitting(1000, 2000, 90);
    fitting->m_ptReference = CVector2F(10, 20);
    CCellCompo* group = fitting->BuildShape();
    ASSERT_EQ(group, fitting->GetDisplayGroup());
    const CCellPoly* square = OnlySquare(*group);
    ASSERT_NE(square, nullptr);
    EXPECT_TRUE(square->Fill);
    EXPECT_EQ(square->Brush.lbColor, 0xC08064u);
    EXPECT_EQ(square->Pen.lopnColor, 0x6FDE0Bu);
    // Scaled to width × depth, placed at the point plus the reference vector.
    EXPECT_NEAR(square->GetSize().x * 1.0, 780, 1e-9);
    EXPECT_NEAR(square->GetSize().y * 1.0, 120, 1e-9);
    ExpectPoint(group->GetOrigin(), 1010, 2020);
    EXPECT_DOUBLE_EQ(group->GetRotation(), 90);
    std::vector<CCellPolySelect*> handles = Handles(*group);
    ASSERT_EQ(handles.size(), 2u);
    ExpectPoint(*handles[0]->Points.GetAt(0), 0, -390);
    ExpectPoint(*handles[1]->Points.GetAt(0), 0, 390);
}

// A plan's rebuild leaves the handles out: only a selected element shows them.
TEST(CFittingEx, AnUpdateLeavesTheHandlesOutUntilTheFittingIsHighlighted)
{
    TestModelServices services;
    auto fitting = MakeFitting(1000, 2000, 90);
    CCellCompo& group = *fitting->GetDisplayGroup();
    fitting->Update();
    EXPECT_TRUE(Handles(group).empty());
    ASSERT_NE(OnlySquare(group), nullptr);

    fitting->SetHighlight(1);
    std::vector<CCellPolySelect*> handles = Handles(group);
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_TRUE(handles[0]->IsSelectionShown() && handles[1]->IsSelectionShown());
    ExpectPoint(*handles[1]->Points.GetAt(0), 0, 390);
    fitting->SetHighlight(0);
    EXPECT_FALSE(Handles(group)[0]->IsSelectionShown());

    fitting->Update();
    EXPECT_TRUE(Handles(group).empty());
    fitting->SetHighlight(0);
    EXPECT_TRUE(Handles(group).empty());
    // A direct build, as the tools make for their rubber bands, keeps them.
    EXPECT_EQ(Handles(*fitting->BuildShape()).size(), 2u);
}

TEST(CFittingEx, DrawsItsDxfSymbolElseItsCellLibraryEntry)
{
    AccessoryServices services;
    services.LoadShippedLibrary();
    auto door = MakeFitting(0, 0, 0);
    door->m_nPartCode = 0x9500;
    CCellCompo* group = door->BuildShape();
    EXPECT_EQ(OnlySquare(*group), nullptr);
    EXPECT_GT(CountChildrenOfKind(
                  *group, [](const CCell& c) { return dynamic_cast<const CCellCompo*>(&c) != nullptr; }),
              0);

    // A part without a DXF file draws its cell-library entry.
    services.LoadLibrary("0x9999,no_such_file,建具\\試験,1,0,800,100,2000,1\n");
    auto entry = std::make_unique<CCellCompoEx>();
    entry->AddChild(std::make_unique<CCellPoly>());
    entry->AddChild(std::make_unique<CCellPoly>());
    services.cells.Add(std::make_unique<CCellCompoEx>());
    services.cells.Add(std::move(entry));
    door->m_nPartCode = 0x9999;
    group = door->BuildShape();
    EXPECT_EQ(CountChildrenOfKind(
                  *group, [](const CCell& c) { return dynamic_cast<const CCellPolySelect*>(&c) == nullptr; }),
              2);
    // An unknown part takes entry 0, which is empty: the default square.
    door->m_nPartCode = 0x1234;
    EXPECT_NE(OnlySquare(*door->BuildShape()), nullptr);
}

TEST(CFittingEx, CopiesOnlyFromFittings)
{
    auto source = MakeFitting(5, 5, 45, 900);
    source->m_nPartCode = 0x9502;
    CFittingEx target;
    target.CopyFrom(source.get());
    EXPECT_EQ(target.m_nPartCode, 0x9502);
    EXPECT_DOUBLE_EQ(target.m_dWidth, 900);

    CFixtureEx fixture;
    fixture.m_nPartCode = 0x9000;
    fixture.m_dWidth = 300;
    target.CopyFrom(&fixture);
    EXPECT_EQ(target.m_nPartCode, 0x9502);
    EXPECT_DOUBLE_EQ(target.m_dWidth, 900);
    // The explicit accessory copy takes any accessory.
    target.CopyAccessoryFrom(&fixture);
    EXPECT_EQ(target.m_nPartCode, 0x9000);

    std::unique_ptr<CArchiBase> clone = source->Clone();
    EXPECT_EQ(clone->GetType(), kTypeFitting);
    EXPECT_NE(clone->GetID(), source->GetID());
}

TEST(CFittingEx, TransformMovesThePointOnly)
{
    auto fitting = MakeFitting(100, 200, 90, 780);
    EXPECT_TRUE(fitting->Transform({100, 100}, {1000, 1000}, {2, 3}));
    ExpectPoint(*fitting->GetOutline()->GetHead(), 1000, 1300);
    EXPECT_DOUBLE_EQ(fitting->m_dWidth, 780);
}

TEST(CFittingEx, FittingOnARoomOutlineIsNotInsideIt)
{
    TestRoom room;
    SetRectangle(room, 0, 0, 3000, 3000);
    auto onSide = MakeFitting(1500, 0, 0, 780);
    EXPECT_FALSE(onSide->IsInsideElement(&room));
}
