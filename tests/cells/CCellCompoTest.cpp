/*
 * Builds small trees of compound cells and checks what reaches the device, the DXF file, the
 * extents and the archive, and what a compound's setters do to the cells below it. Two separate
 * numbers steer the drawing: the stage, kept in the shared CDrawContext::Current() and set before
 * a draw, and the pass handed to Draw, where 1 and -1 ask for outlines. A child's origin is
 * relative to its compound. AddChild hands a cell over to one compound, while AddShared lets
 * several hold the same cells until one of them changes them.
 */
#include "CCellCompo.h"
#include "CCellCompoEx.h"
#include "CCellPoly.h"
#include "CCellPolySelect.h"
#include "CCellPrim.h"
#include "CCellSharedCells.h"
#include "CCellText.h"
#include "CRecordingDC.h"
#include "CellTestSupport.h"

#include <functional>
#include <memory>

namespace {

using CCellCompoTest = CellTest;

// A polygon, a shown selection-handle cell and a text cell, each drawing one
// kind of call: Polyline, FillSolidRect and TextOut.
std::unique_ptr<CCellCompo> threeKindsOfChildren()
{
    // The order of the children matters to the tests: child 0 is the polygon, child 1 the handles
    // and child 2 the text.
    auto compo = std::make_unique<CCellCompo>();
    auto poly = std::make_unique<CCellPoly>();
    poly->Points.Add(CVector2F(0, 0));
    poly->Points.Add(CVector2F(0.5, 0.5));
    compo->AddChild(std::move(poly));
    auto handles = std::make_unique<CCellPolySelect>();
    handles->Points.Add(CVector2F(0, 0));
    handles->ShowSelection(true);
    compo->AddChild(std::move(handles));
    auto text = std::make_unique<CCellText>();
    text->SetText("LDK");
    compo->AddChild(std::move(text));
    return compo;
}

struct DrawnKinds {
    size_t polylines, handles, texts;
    bool operator==(const DrawnKinds&) const = default;
};

// Each call records into a fresh device, so counts never add up across draws. The stage is not a
// parameter: the caller sets m_nDrawPass beforehand, and pass only chooses between normal and
// outline drawing.
DrawnKinds drawnKinds(CCell& cell, int pass = 0)
{
    CRecordingDC dc;
    cell.Draw(dc, PixelView(), {0, 0}, pass);
    return {dc.Count("Polyline"), dc.Count("FillSolidRect"), dc.Count("TextOut")};
}

TEST_F(CCellCompoTest, DrawingStagesChooseHandlesTextsAndBodies)
{
    struct Case {
        int stage;
        DrawnKinds expected;
    };
    // The text appears in stages 0 and 2, the polygon only in stage 0 and the handles only in
    // stage 1.
    for (const Case& c : {Case{0, {1, 0, 1}}, Case{1, {0, 1, 0}}, Case{2, {0, 0, 1}}}) {
        CDrawContext::Current().m_nDrawPass = c.stage;
        auto compo = threeKindsOfChildren();
        EXPECT_EQ(drawnKinds(*compo), c.expected) << "stage " << c.stage;
    }
}

TEST_F(CCellCompoTest, ACompoundThatKeepsNoHandlesDropsThemAndKeepsTheRest)
{
    CCellCompo compo;
    compo.SetKeepsSelectionHandles(false);
    // A refused cell shows as a null return, so a caller must not use the result of AddChild
    // unchecked when handles may be dropped.
    EXPECT_EQ(compo.AddChild(std::make_unique<CCellPolySelect>()), nullptr);
    EXPECT_NE(compo.AddChild(std::make_unique<CCellPoly>()), nullptr);
    EXPECT_EQ(compo.GetChildCount(), 1);
    EXPECT_FALSE(compo.HasSelectionHandles());

    compo.SetKeepsSelectionHandles(true);
    // The setting is consulted when a cell is added: the same kind of cell that was refused above
    // is now accepted.
    EXPECT_NE(compo.AddChild(std::make_unique<CCellPolySelect>()), nullptr);
    EXPECT_TRUE(compo.HasSelectionHandles());
}

// A nested compound counts as a body, whatever it holds. Its text therefore stays out of stage 2
// and its handles out of stage 1, although both would draw there as direct children of the drawn
// compound.
TEST_F(CCellCompoTest, NestedCompoundDrawsOnlyInStageZero)
{
    CCellCompo outer;
    outer.AddChild(threeKindsOfChildren());
    CDrawContext::Current().m_nDrawPass = 0;
    EXPECT_EQ(drawnKinds(outer), (DrawnKinds{1, 0, 1}));
    CDrawContext::Current().m_nDrawPass = 1;
    EXPECT_EQ(drawnKinds(outer), (DrawnKinds{0, 0, 0}));
    CDrawContext::Current().m_nDrawPass = 2;
    EXPECT_EQ(drawnKinds(outer), (DrawnKinds{0, 0, 0}));
}

// A compound remembers the stages its children draw in; every change of its
// children makes it look again.
TEST_F(CCellCompoTest, StagesFollowTheChildrenAsTheyChange)
{
    auto textsInStageTwo = [](CCellCompo& compo) {
        CDrawContext::Current().m_nDrawPass = 2;
        const size_t texts = drawnKinds(compo).texts;
        // Back to stage 0, so that the changes made between two calls do not run under the stage
        // used for counting.
        CDrawContext::Current().m_nDrawPass = 0;
        return texts;
    };
    auto text = [] {
        auto cell = std::make_unique<CCellText>();
        cell->SetText("LDK");
        return cell;
    };
    CCellCompo compo;
    compo.AddChild(std::make_unique<CCellPoly>());
    // This draw also makes the compound settle which stages it needs. If the next AddChild left
    // that answer standing, the new text would be missed and the count would stay 0.
    EXPECT_EQ(textsInStageTwo(compo), 0u);
    compo.AddChild(text());
    EXPECT_EQ(textsInStageTwo(compo), 1u);
    compo.DeleteAllChildren();
    EXPECT_EQ(textsInStageTwo(compo), 0u);
    compo.AddChild(text());
    EXPECT_EQ(textsInStageTwo(compo), 1u);
    compo.RemoveAll();
    EXPECT_EQ(textsInStageTwo(compo), 0u);

    std::shared_ptr<CCellCompo> symbol = threeKindsOfChildren();
    compo.AddShared(symbol);
    EXPECT_EQ(textsInStageTwo(compo), 1u);
    // Unshare changes who holds the cells, not what is drawn, so the text must still be found in
    // stage 2.
    compo.Unshare();
    EXPECT_EQ(textsInStageTwo(compo), 1u);
}

TEST_F(CCellCompoTest, InvisibleAndNullChildrenAreSkipped)
{
    auto compo = threeKindsOfChildren();
    compo->GetChild(0)->Visible = 0;
    compo->AddChild(nullptr);
    // With the polygon hidden and the handles outside stage 0, only the text is left; the null
    // child must not stop the loop before or after it.
    EXPECT_EQ(drawnKinds(*compo), (DrawnKinds{0, 0, 1}));
    compo->Visible = 0;
    EXPECT_EQ(drawnKinds(*compo), (DrawnKinds{0, 0, 0}));
}

TEST_F(CCellCompoTest, OutlinePassDrawsDottedHollowAndRestoresEveryChild)
{
    CCellCompo compo;
    // The compound owns the cell from here on; the returned pointer stays usable for as long as
    // the compound keeps that child.
    auto* poly = static_cast<CCellPoly*>(compo.AddChild(std::make_unique<CCellPoly>()));
    poly->Points.Add(CVector2F(0, 0));
    poly->Points.Add(CVector2F(0.5, 0.0));
    poly->Points.Add(CVector2F(0.0, 0.5));
    poly->Fill = true;
    poly->Pen = MakePen(PS_SOLID, 2, 0x112233);
    poly->Brush = MakeSolidBrush(0x445566);
    // Pen, brush and raster operation all start out different from the outline's values, so a
    // missing override or a missing restore shows up in the checks below.
    poly->SetRop(R2_XORPEN);

    for (int pass : {1, -1}) {
        CRecordingDC dc;
        compo.Draw(dc, PixelView(), {0, 0}, pass);
        auto polygons = dc.CallsNamed("Polygon");
        ASSERT_EQ(polygons.size(), 1u);
        // The recorder keeps the device state as it was at the moment of the call, which is why
        // the outline pen can still be seen after the cell has its own pen back.
        const CDCState& state = polygons[0].state;
        // COLORREF holds blue, green and red from high to low byte: pass 1 draws in dark red, pass
        // -1 in dark green.
        EXPECT_EQ(state.pen, MakePen(PS_DOT, 1, pass == 1 ? 0x000080 : 0x008000));
        EXPECT_EQ(state.brush.lbStyle, BS_HOLLOW);
        EXPECT_EQ(state.rop, R2_COPYPEN);
        EXPECT_EQ(poly->Pen, MakePen(PS_SOLID, 2, 0x112233));
        EXPECT_EQ(poly->Brush, MakeSolidBrush(0x445566));
        EXPECT_EQ(poly->GetRop(), R2_XORPEN);
    }
}

TEST_F(CCellCompoTest, SetReferencePointKeepsChildrenInPlace)
{
    CCellCompo compo;
    CCell* child = compo.AddChild(std::make_unique<CCellPrim>());
    child->SetOriginXY(30, 0);
    // The compound's origin moves from (0, 0) to (10, 10) and the child's drops by as much, from
    // (30, 0) to (20, -10), so their sum stays (30, 0).
    compo.SetReferencePoint(10, 10);
    EXPECT_EQ(compo.GetOrigin(), CVector2F(10, 10));
    EXPECT_EQ(child->GetOrigin(), CVector2F(20, -10));
}

TEST_F(CCellCompoTest, FitToChildrenTakesInTheBoxFromTheOrigin)
{
    CCellCompo compo;
    for (double x : {100.0, 200.0}) {
        CCell* child = compo.AddChild(std::make_unique<CCellPrim>());
        child->SetOriginXY(x, 0);
        child->SetSizeXY(10, 10, 0);
    }
    // The children cover x 95 to 105 and 195 to 205. The box also takes in the origin, so it runs
    // from 0 to 205 with its centre at 102.5; each child then shifts by -102.5, giving -2.5 and
    // 97.5.
    compo.FitToChildren(false, 0, 0);
    EXPECT_EQ(compo.GetSize(), CVector2F(205, 10));
    EXPECT_EQ(compo.GetOrigin(), CVector2F(102.5, 0.0));
    EXPECT_EQ(compo.GetChild(0)->GetOrigin(), CVector2F(-2.5, 0.0));
    EXPECT_EQ(compo.GetChild(1)->GetOrigin(), CVector2F(97.5, 0.0));
}

TEST_F(CCellCompoTest, FitToAFixedBox)
{
    CCellCompo compo;
    CCell* child = compo.AddChild(std::make_unique<CCellPrim>());
    child->SetOriginXY(5, 5);
    // The fixed box starts at the old origin, so its centre is (20, 10), and the child goes from
    // (5, 5) to (-15, -5). The child's own size plays no part.
    compo.FitToChildren(true, 40, 20);
    EXPECT_EQ(compo.GetSize(), CVector2F(40, 20));
    EXPECT_EQ(compo.GetOrigin(), CVector2F(20, 10));
    EXPECT_EQ(child->GetOrigin(), CVector2F(-15, -5));

    CCellCompo empty;
    // A compound without children ignores even a fixed box.
    empty.FitToChildren(true, 40, 20);
    EXPECT_EQ(empty.GetSize(), CVector2F(1, 1));
}

TEST_F(CCellCompoTest, RefitScalesNestedChildrenAndSetsOwners)
{
    CCellCompo outer;
    outer.SetSizeXY(100, 100, 0);
    auto inner = std::make_unique<CCellCompo>();
    inner->SetSizeXY(50, 50, 0);
    inner->SetOriginXY(10, 10);
    CCell* leaf = inner->AddChild(std::make_unique<CCellPrim>());
    leaf->SetSizeXY(20, 20, 0);
    CCell* innerCell = outer.AddChild(std::move(inner));
    EXPECT_EQ(innerCell->GetOwner(), &outer);
    EXPECT_EQ(leaf->GetOwner(), innerCell);

    // The factors are 200 / 100 = 2 across and 50 / 100 = 0.5 up. They apply to sizes and origins
    // at every level: the inner origin (10, 10) becomes (20, 5) and the leaf's 20 x 20 becomes 40
    // x 10.
    outer.SetSize({200, 50}, 1);
    EXPECT_EQ(outer.GetSize(), CVector2F(200, 50));
    EXPECT_EQ(innerCell->GetSize(), CVector2F(100, 25));
    EXPECT_EQ(innerCell->GetOrigin(), CVector2F(20, 5));
    EXPECT_EQ(leaf->GetSize(), CVector2F(40, 10));
}

TEST_F(CCellCompoTest, SettersReachEveryLevel)
{
    CCellCompo outer;
    auto inner = std::make_unique<CCellCompo>();
    CCell* leaf = inner->AddChild(std::make_unique<CCellPrim>());
    outer.AddChild(std::move(inner));
    outer.SetPenColor(0x00FF00, false);
    outer.SetRotation(45);
    outer.SetOwnColorFlag(1);
    EXPECT_EQ(leaf->Pen.lopnColor, 0x00FF00u);
    // Passing false as the second argument of SetPenColor also switches the cells to XOR drawing.
    EXPECT_EQ(leaf->GetRop(), R2_XORPEN);
    EXPECT_EQ(leaf->GetRotation(), 45);
    EXPECT_EQ(leaf->GetOwnColorFlag(), 1);
    outer.MoveByXY(3, 4);
    // A move is written into the leaf's own origin two levels down, unlike SetReferencePoint,
    // which leaves the children where they appear.
    EXPECT_EQ(leaf->GetOrigin(), CVector2F(3, 4));
}

TEST_F(CCellCompoTest, CloneCopiesChildrenWithTheCopyAsOwner)
{
    CCellCompoEx symbol;
    symbol.Number = 7;
    symbol.About = "sink";
    symbol.SetSecondNumber(2);
    symbol.AddChild(std::make_unique<CCellPrim>());
    std::unique_ptr<CCell> copy = symbol.Clone();
    auto* copied = dynamic_cast<CCellCompoEx*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Number, 7);
    EXPECT_EQ(copied->About, "sink");
    EXPECT_EQ(copied->GetSecondNumber(), 2);
    ASSERT_EQ(copied->GetChildCount(), 1);
    EXPECT_NE(copied->GetChild(0), symbol.GetChild(0));
    EXPECT_EQ(copied->GetChild(0)->GetOwner(), copied);
    // FindChild compares addresses, so the original's child is unknown to the copy even though the
    // two cells are alike.
    EXPECT_EQ(copied->FindChild(symbol.GetChild(0)), nullptr);
    EXPECT_EQ(copied->FindChild(copied->GetChild(0)), copied->GetChild(0));
}

TEST_F(CCellCompoTest, SymbolWithoutOwnColoursDrawsAsWhiteXor)
{
    CCellCompoEx symbol;
    auto inner = std::make_unique<CCellCompo>();
    CCell* leaf = inner->AddChild(std::make_unique<CCellPrim>());
    symbol.AddChild(std::move(inner));
    leaf->Pen = MakePen(PS_SOLID, 1, 0x0000FF);
    CRecordingDC dc;
    symbol.DrawAt(dc, PixelView(), {0, 0});
    // DrawAt writes the white XOR pen into the cells and leaves it there, whereas an outline pass
    // puts the old pen back.
    EXPECT_EQ(leaf->Pen.lopnColor, 0xFFFFFFu);
    EXPECT_EQ(leaf->GetRop(), R2_XORPEN);
    // The nested compound is drawn too: DrawAt has no stage filter.
    EXPECT_EQ(dc.Count("LineTo"), 1u);

    CCellCompoEx coloured;
    CCell* own = coloured.AddChild(std::make_unique<CCellPrim>());
    own->Pen = MakePen(PS_SOLID, 1, 0x0000FF);
    coloured.SetOwnColorFlag(1);
    // With the own-colour flag set, neither the pen nor the raster operation of the child is
    // touched.
    coloured.DrawAt(dc, PixelView(), {0, 0});
    EXPECT_EQ(own->Pen.lopnColor, 0x0000FFu);
    EXPECT_EQ(own->GetRop(), R2_COPYPEN);
}

TEST_F(CCellCompoTest, SymbolBackgroundBoxIsFilledBeforeItsChildren)
{
    CCellCompoEx symbol;
    symbol.SetSecondNumber(1);
    symbol.SetSizeXY(100, 50, 0);
    symbol.SetOriginXY(500, -300);
    CCell* child = symbol.AddChild(std::make_unique<CCellPrim>());
    child->SetSizeXY(10, 10, 0);
    CRecordingDC dc;
    symbol.Draw(dc, PixelView(), {0, 0}, 0);
    ASSERT_EQ(dc.Count("Polygon"), 1u);
    auto box = dc.CallsNamed("Polygon")[0].points;
    // The box is centred on (500, -300): x 450 to 550 and y -325 to -275. This view turns y over,
    // so the corners come out at device y 325 and 275.
    EXPECT_EQ(box, (std::vector<CPoint>{{450, 325}, {550, 325}, {550, 275}, {450, 275}}));
    // The box comes first, then the child's line.
    auto calls = dc.Calls();
    auto polygonAt = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.name == "Polygon"; });
    auto lineAt = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.name == "LineTo"; });
    EXPECT_LT(polygonAt, lineAt);

    auto entities = WriteAndReadDxf([&](CDxfWriter& writer) {
        symbol.WriteDxf(writer, PixelView(), {0, 0}, 0);
    });
    ASSERT_EQ(entities.size(), 4u); // three box edges and the child's line
    // DXF lines keep model coordinates, hence y -325 here where the device had 325.
    EXPECT_EQ(entities[0].x1, 450);
    EXPECT_EQ(entities[0].y1, -325);
    EXPECT_EQ(entities[2].x2, 450);
    EXPECT_EQ(entities[2].y2, -275);

    // Starting with min above max lets the first point replace both. The child's 10 x 10 lies
    // within the box, so the box alone decides the result.
    CVector2F min(1e9, 1e9), max(-1e9, -1e9);
    symbol.ExtendExtents(min, max, PixelView(), {0, 0}, 0);
    EXPECT_EQ(min, CVector2F(450, -325));
    EXPECT_EQ(max, CVector2F(550, -275));
}

TEST_F(CCellCompoTest, DxfAndExtentsFollowTheStageFilterAndLevel)
{
    CCellCompo compo;
    CCell* line = compo.AddChild(std::make_unique<CCellPrim>());
    line->SetSizeXY(100, 100, 0);
    CVector2F min(1e9, 1e9), max(-1e9, -1e9);
    // A level other than 0 leaves the extents untouched, and so does stage 1 below; the starting
    // values must come back unchanged in both cases.
    compo.ExtendExtents(min, max, PixelView(), {0, 0}, 1);
    EXPECT_EQ(min, CVector2F(1e9, 1e9));
    CDrawContext::Current().m_nDrawPass = 1;
    compo.ExtendExtents(min, max, PixelView(), {0, 0}, 0);
    EXPECT_EQ(min, CVector2F(1e9, 1e9));
    CDrawContext::Current().m_nDrawPass = 0;
    compo.ExtendExtents(min, max, PixelView(), {0, 0}, 0);
    EXPECT_EQ(min, CVector2F(-50, -50));
    EXPECT_EQ(max, CVector2F(50, 50));
}

TEST_F(CCellCompoTest, NestedCompoundTurnsItsOriginWithItsRotation)
{
    // Built child by child, and as copies of a symbol's children (as parts are).
    for (bool copied : {false, true}) {
        CCellCompo symbol;
        auto inner = std::make_unique<CCellCompo>();
        inner->SetOriginXY(100, 0);
        auto* point = static_cast<CCellPoly*>(inner->AddChild(std::make_unique<CCellPoly>()));
        point->Points.Add(CVector2F(0, 0));
        symbol.AddChild(std::move(inner));
        CCellCompo copy;
        if (copied)
            copy.AddCopies(symbol);
        CCellCompo& outer = copied ? copy : symbol;
        outer.SetOriginXY(1000, 1000);
        outer.SetRotation(90);
        CVector2F min(1e9, 1e9), max(-1e9, -1e9);
        outer.ExtendExtents(min, max, PixelView(), {0, 0}, 0);
        // Turned by 90 degrees, the inner origin (100, 0) becomes (0, 100), which puts the point
        // at (1000, 1100); unturned it would be at (1100, 1000). The tolerance allows for the
        // rounding of sine and cosine.
        EXPECT_NEAR(min.x, 1000, 1e-9) << copied;
        EXPECT_NEAR(min.y, 1100, 1e-9) << copied;
    }
}

// Two compounds holding the same shared cells: they count, draw, write and
// copy them as their own; a change first gives the changing compound copies.
TEST_F(CCellCompoTest, SharedCellsCountAsChildrenUntilACompoundChangesThem)
{
    std::shared_ptr<CCellCompo> shared = threeKindsOfChildren();
    // The angle is set before anyone shares the cells, so that turning a holder to 30 later asks
    // for no change.
    shared->SetRotation(30);
    auto holder = [&] {
        auto compo = std::make_unique<CCellCompo>();
        compo->AddShared(shared);
        compo->AddChild(std::make_unique<CCellPoly>());
        return compo;
    };
    // The yardstick for holder(): the same cells in the same order, but copied, so any difference
    // in output comes from the sharing.
    auto owning = [&] {
        auto compo = std::make_unique<CCellCompo>();
        compo->AddCopies(*shared);
        compo->AddChild(std::make_unique<CCellPoly>());
        return compo;
    };
    auto first = holder();
    auto second = holder();
    auto own = owning();
    // Three shared cells come first, at 0 to 2, and the compound's own polygon follows at 3; an
    // index past the end gives null.
    EXPECT_EQ(first->GetChildCount(), 4);
    EXPECT_EQ(first->GetChild(2), shared->GetChild(2));
    EXPECT_EQ(first->GetChild(4), nullptr);
    for (int stage : {0, 1, 2}) {
        CDrawContext::Current().m_nDrawPass = stage;
        EXPECT_EQ(drawnKinds(*first), drawnKinds(*own)) << "stage " << stage;
    }
    CDrawContext::Current().m_nDrawPass = 0;
    for (int pass : {1, -1}) {
        CRecordingDC sharing, owned;
        first->Draw(sharing, PixelView(), {0, 0}, pass);
        own->Draw(owned, PixelView(), {0, 0}, pass);
        EXPECT_EQ(sharing.Count("Polyline"), owned.Count("Polyline")) << "pass " << pass;
    }
    // Equal bytes mean that sharing leaves no trace in the archive.
    EXPECT_EQ(StoreRecord([&](CArchive& a) { first->Serialize(a); }),
              StoreRecord([&](CArchive& a) { own->Serialize(a); }));
    auto copy = first->Clone();
    EXPECT_NE(static_cast<CCellCompo&>(*copy).GetChild(0), shared->GetChild(0));

    // Turning to the angle the shared cells have keeps them shared; any other change copies them.
    first->SetRotation(30);
    EXPECT_EQ(first->GetChild(0), shared->GetChild(0));
    struct Change {
        const char* name;
        std::function<void(CCellCompo&)> apply;
    };
    for (const Change& change : {Change{"turn", [](CCellCompo& c) { c.SetRotation(45); }},
                                 Change{"move",
                                        [](CCellCompo& c) {
                                            c.MoveBy({5, 5});
                                        }},
                                 Change{"colour", [](CCellCompo& c) { c.SetPenColor(0x123456, true); }},
                                 Change{"refit", [](CCellCompo& c) {
                                            c.SetSize({4, 4}, 1);
                                        }}}) {
        // Each change needs a fresh holder, because the first change already ends the sharing.
        auto changed = holder();
        // Origin and pen are copied before the change, so a write that reached the shared cell
        // would show up against them.
        const CVector2F origin = shared->GetChild(0)->GetOrigin();
        const LOGPEN pen = shared->GetChild(0)->Pen;
        change.apply(*changed);
        EXPECT_NE(changed->GetChild(0), shared->GetChild(0)) << change.name;
        EXPECT_EQ(changed->GetChildCount(), 4) << change.name;
        EXPECT_EQ(shared->GetChild(0)->GetOrigin().x, origin.x) << change.name;
        EXPECT_EQ(shared->GetChild(0)->Pen, pen) << change.name;
    }
    // The turn to 45 went to the copies alone.
    EXPECT_DOUBLE_EQ(shared->GetChild(0)->GetRotation(), 30);
}

} // namespace
