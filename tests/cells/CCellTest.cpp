/*
 * Checks the behaviour that cells of different kinds share: size, colours, reset, copying,
 * rotation and resizing by a holder. CCellBase is just another name for the test fixture here; the
 * cells under test are primitives, a polygon and compounds. Each test sets fields through the
 * setters, makes one call and reads the results back, without drawing anything.
 */
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellPrim.h"
#include "CellTestSupport.h"

namespace {

using CCellBase = CellTest;

TEST_F(CCellBase, SetSizeFollowsTheTransformMode)
{
    struct Case {
        int mode;
        CVector2F expected;
    };
    // Mode 0 keeps both lengths, mode 1 uses x for both axes and mode 2 uses y for both.
    for (const Case& c : {Case{0, {30, 70}}, Case{1, {30, 30}}, Case{2, {70, 70}}}) {
        CCellPrim cell;
        cell.SetTransformMode(c.mode);
        cell.SetSize({30.0, 70.0}, 0);
        EXPECT_DOUBLE_EQ(cell.GetSize().x, c.expected.x) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(cell.GetSize().y, c.expected.y) << "mode " << c.mode;
    }
}

TEST_F(CCellBase, PenColourSwitchesToXorUnlessTheRasterOperationIsKept)
{
    CCellPrim cell;
    cell.Pen.lopnStyle = PS_DOT;
    // Passing false changes the raster operation to XOR. The dotted style also becomes solid.
    cell.SetPenColor(0x0000FF, false);
    EXPECT_EQ(cell.GetRop(), R2_XORPEN);
    EXPECT_EQ(cell.Pen.lopnStyle, PS_SOLID);
    EXPECT_EQ(cell.Pen.lopnColor, 0x0000FFu);

    // The call above left XOR behind, so the operation is set back first; otherwise the check for
    // R2_COPYPEN could not pass.
    cell.SetRop(R2_COPYPEN);
    cell.SetPenColor(0x00FF00, true);
    cell.SetBrushColor(0xFF0000, true);
    EXPECT_EQ(cell.GetRop(), R2_COPYPEN);
    EXPECT_EQ(cell.Brush, (LOGBRUSH{BS_SOLID, 0xFF0000, HS_CROSS}));
}

TEST_F(CCellBase, ResetSetsTheRasterOperationOneAndKeepsOwnerAndOwnColour)
{
    CCellCompo owner;
    CCellPrim cell;
    cell.SetOwner(&owner);
    cell.SetOwnColorFlag(1);
    cell.SetOriginXY(5, 6);
    cell.SetSizeXY(7, 8, 0);
    cell.SetRotation(30);
    cell.Visible = 0;
    cell.Reset();
    // Reset leaves R2_BLACK, which is operation 1, whereas a new primitive starts with R2_COPYPEN.
    // Code that draws after a reset has to set the operation itself.
    EXPECT_EQ(cell.GetRop(), R2_BLACK);
    EXPECT_EQ(cell.Visible, 1);
    EXPECT_EQ(cell.GetOrigin(), CVector2F(0, 0));
    EXPECT_EQ(cell.GetSize(), CVector2F(1, 1));
    EXPECT_EQ(cell.GetRotation(), 0.0);
    EXPECT_EQ(cell.GetOwner(), &owner);
    EXPECT_EQ(cell.GetOwnColorFlag(), 1);
}

TEST_F(CCellBase, ResizeChildScalesByTheRatioAndDropsFlatAxes)
{
    CCellCompo holder;
    holder.SetSizeXY(200, 0.05, 0);
    CCellPrim child;
    child.SetSizeXY(50, 30, 0);
    child.SetOriginXY(10, 20);
    // On x the ratio is 400 / 200 = 2, so size 50 becomes 100 and origin 10 becomes 20. On y the
    // holder is only 0.05 high, which counts as flat, so the child's size and origin become 0
    // instead of growing 200 times.
    EXPECT_EQ(holder.ResizeChild(child, {400, 10}), 1);
    EXPECT_DOUBLE_EQ(child.GetSize().x, 100);
    EXPECT_DOUBLE_EQ(child.GetOrigin().x, 20);
    EXPECT_DOUBLE_EQ(child.GetSize().y, 0);
    EXPECT_DOUBLE_EQ(child.GetOrigin().y, 0);
}

TEST_F(CCellBase, RotationTurnsTheOriginAboutTheHoldersReferencePoint)
{
    // A one-point polygon at the centre of its box shows where the cell's centre lands.
    CCellPoly cell;
    cell.Points.Add(CVector2F(0, 0));
    cell.SetOriginXY(100, 0);
    cell.SetSizeXY(20, 20, 0);
    cell.SetRotation(90);
    CVector2F min(1e9, 1e9), max(-1e9, -1e9);
    // (100, 0) turned by 90 degrees is (0, 100), and adding the reference point gives (1000,
    // 1100). With a single point both limits coincide.
    cell.ExtendExtents(min, max, PixelView(), {1000, 1000}, 0);
    EXPECT_NEAR(min.x, 1000, 1e-9);
    EXPECT_NEAR(min.y, 1100, 1e-9);
    EXPECT_EQ(min, max);
}

TEST_F(CCellBase, CopyHasNoOwnerButEveryOtherField)
{
    CCellCompo owner;
    CCellPrim cell;
    cell.SetOwner(&owner);
    cell.SetOriginXY(1, 2);
    cell.SetSizeMaxXY(3, 4);
    cell.SetSizeMinXY(5, 6);
    cell.SetTransformMode(2);
    cell.SetOwnColorFlag(1);
    cell.Pen = MakePen(PS_DASH, 3, 0x123456);
    // The values set above differ from the defaults, so a field that the copy forgot would show.
    // Only the owner is dropped, as the clone belongs to no compound yet.
    std::unique_ptr<CCell> copy = cell.Clone();
    EXPECT_EQ(copy->GetOwner(), nullptr);
    EXPECT_EQ(copy->GetOrigin(), CVector2F(1, 2));
    EXPECT_EQ(copy->GetSizeMax(), CVector2F(3, 4));
    EXPECT_EQ(copy->GetSizeMin(), CVector2F(5, 6));
    EXPECT_EQ(copy->GetTransformMode(), 2);
    EXPECT_EQ(copy->GetOwnColorFlag(), 1);
    EXPECT_EQ(copy->Pen, cell.Pen);
}

TEST_F(CCellBase, ScaleSizeIgnoresTheTransformMode)
{
    CCellPrim cell;
    cell.SetSizeXY(10, 20, 0);
    cell.SetTransformMode(1);
    // Each axis is multiplied by its own factor, 10 * 2 and 20 * 3; mode 1 would have made SetSize
    // square.
    cell.ScaleSizeXY(2, 3);
    EXPECT_EQ(cell.GetSize(), CVector2F(20, 60));
}

} // namespace
