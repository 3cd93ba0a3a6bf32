/*
 * Checks the two burner cells, which share a circular outline and differ in the centre: one draws
 * three spokes, the other a small ring. Drawing goes to a recording device context, and the tests
 * compare the recorded calls with model coordinates through a view of unit scale. Other tests
 * cover pen colour, cloning, DXF and extents, and the stored record. The outline comes from
 * SetAngles, so a burner needs that call before it has a circle to draw.
 */
#include "CCellFixtureArc.h"
#include "CCellFixtureArc2.h"

#include "CArchive.h"
#include "CDrawContext.h"
#include "CDxfWriter.h"
#include "CMemoryStream.h"
#include "CRecordingDC.h"
#include "CellTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using CCellBurnerTest = CellTest;

namespace {

// The model y that falls on device y 0. Device y runs downwards, so model 1140 is drawn at 2000 -
// 1140 = 860.
constexpr double kTop = 2000.0;

// A burner as the stove builds one: a full circle, then the burner's size and centre.
template <typename Burner> std::unique_ptr<Burner> MakeBurner(CVector2F centre = {0, 0}, double rotation = 0)
{
    auto burner = std::make_unique<Burner>();
    // Comes before size and origin because SetAngles can change both to fit the arc. Called last,
    // it could undo the values set below. The null pointers decline the bounds it can report.
    burner->SetAngles(0.0, 360.0, nullptr, nullptr);
    burner->SetSize({200.0, 200.0}, 0);
    burner->SetOrigin(centre);
    burner->SetRotation(rotation);
    burner->Pen = MakePen(PS_SOLID, 2, 0x0000FF);
    return burner;
}

// The model point of a device point of the unit-scale view.
CVector2F Model(const CPoint& p)
{
    return {static_cast<double>(p.x), kTop - p.y};
}

void ExpectNear(const CPoint& device, double x, double y)
{
    // Device points are whole pixels, so a computed position such as 965.36 can only match to
    // within one unit.
    EXPECT_NEAR(Model(device).x, x, 1.0) << device.x << "," << device.y;
    EXPECT_NEAR(Model(device).y, y, 1.0) << device.x << "," << device.y;
}

// Pairs each LineTo with the latest MoveTo. A LineTo does not move the start, so this suits
// separate segments and not chained ones.
std::vector<std::pair<CPoint, CPoint>> Lines(const CRecordingDC& dc)
{
    std::vector<std::pair<CPoint, CPoint>> lines;
    CPoint from;
    for (const CRecordedCall& call : dc.Calls()) {
        if (call.name == "MoveTo")
            from = {static_cast<int>(call.args[0]), static_cast<int>(call.args[1])};
        else if (call.name == "LineTo")
            lines.push_back({from, {static_cast<int>(call.args[0]), static_cast<int>(call.args[1])}});
    }
    return lines;
}

} // namespace

TEST_F(CCellBurnerTest, DrawsTheCircleAndThreeSpokesThatStandOut)
{
    auto burner = MakeBurner<CCellFixtureArc>();
    CRecordingDC dc;
    // Taken before drawing, to show later that the burner did not select a brush of its own.
    const LOGBRUSH brushBefore = dc.GetBrush();
    burner->Draw(dc, PixelView(kTop), {1000, 1000}, 0);

    auto polylines = dc.CallsNamed("Polyline");
    ASSERT_EQ(polylines.size(), 1u);
    const std::vector<CPoint>& circle = polylines[0].points;
    // 64 segments need 65 points, the last repeating the first to close the circle.
    ASSERT_EQ(circle.size(), 65u);
    EXPECT_EQ(circle.front(), circle.back());
    // The radius is half the size of 200; the slack covers pixel rounding on both axes.
    for (const CPoint& p : circle)
        EXPECT_NEAR(std::hypot(Model(p).x - 1000.0, Model(p).y - 1000.0), 100.0, 1.5);
    EXPECT_EQ(polylines[0].state.pen, MakePen(PS_SOLID, 2, 0x0000FF));
    EXPECT_EQ(polylines[0].state.brush, brushBefore); // burners are never filled

    // Each spoke runs from 40 to 140 units off the centre, crossing the circle at 100. They point
    // to 90, 210 and 330 degrees. For the second, 1000 + 40 * cos 210 is 965.36 and 1000 + 40 *
    // sin 210 is 980.
    auto spokes = Lines(dc);
    ASSERT_EQ(spokes.size(), 3u);
    ExpectNear(spokes[0].first, 1000, 1040);
    ExpectNear(spokes[0].second, 1000, 1140);
    ExpectNear(spokes[1].first, 965.36, 980);
    ExpectNear(spokes[1].second, 878.76, 930);
    ExpectNear(spokes[2].first, 1034.64, 980);
    ExpectNear(spokes[2].second, 1121.24, 930);
}

TEST_F(CCellBurnerTest, TheSecondKindDrawsAnAxisAlignedCentreRing)
{
    auto burner = MakeBurner<CCellFixtureArc2>();
    CRecordingDC dc;
    burner->Draw(dc, PixelView(kTop), {1000, 1000}, 0);
    EXPECT_EQ(dc.Count("Polyline"), 1u);
    EXPECT_TRUE(Lines(dc).empty());
    auto arcs = dc.CallsNamed("Arc");
    ASSERT_EQ(arcs.size(), 1u);
    // The ring spans (960, 960)-(1040, 1040); start and end at one corner close it.
    EXPECT_EQ(arcs[0].args, (std::vector<long long>{960, 960, 1040, 1040, 1040, 960, 1040, 960}));
}

TEST_F(CCellBurnerTest, SpokesTurnWithTheCellWhileTheRingStaysUpright)
{
    auto spoked = MakeBurner<CCellFixtureArc>({0, 0}, 90.0);
    CRecordingDC dc;
    spoked->Draw(dc, PixelView(kTop), {1000, 1000}, 0);
    auto spokes = Lines(dc);
    ASSERT_EQ(spokes.size(), 3u);
    // A quarter turn takes the first spoke from straight up to straight left, so its start moves
    // from (1000, 1040) to (960, 1000).
    ExpectNear(spokes[0].first, 960, 1000);
    ExpectNear(spokes[0].second, 860, 1000);

    auto ringed = MakeBurner<CCellFixtureArc2>({100, 0}, 90.0);
    dc.Clear();
    ringed->Draw(dc, PixelView(kTop), {1000, 1000}, 0);
    auto arcs = dc.CallsNamed("Arc");
    ASSERT_EQ(arcs.size(), 1u);
    // Around the turned origin (1000, 1100): (960, 1060)-(1040, 1140) on the model.
    EXPECT_EQ(std::vector<long long>(arcs[0].args.begin(), arcs[0].args.begin() + 4),
              (std::vector<long long>{960, 860, 1040, 940}));
}

TEST_F(CCellBurnerTest, PenFollowsTheDisplayButNotThePrinter)
{
    struct Case {
        int monochrome;
        bool structure;
        COLORREF colour;
    };
    // An ordinary burner keeps its pen colour, or turns black in monochrome. With structure
    // colouring it takes the wall colour, or light grey when both switches are on.
    const Case cases[] = {
        {0, false, 0x0000FF}, {1, false, 0x000000}, {0, true, 0x123456}, {1, true, 0xC0C0C0}};
    for (const Case& c : cases) {
        // The context is shared state, so each case sets all three fields rather than inherit them
        // from the case before.
        CDrawContext& context = CDrawContext::Current();
        context.m_bStructureColor = c.structure;
        context.m_clrWallColor = 0x123456;
        context.m_nWallBlack = 2;
        // The pass must make no difference to the pen, so each value expects the same colour.
        for (int pass : {0, 1, -1}) {
            auto burner = MakeBurner<CCellFixtureArc>();
            CRecordingDC dc;
            CViewTransform view = PixelView(kTop);
            view.ColourSwitch = c.monochrome;
            view.Printing = 1;
            // If the factor applied, the pen of width 2 would come out as 8; the expected width
            // stays 2.
            view.PenFactor = 4;
            burner->Draw(dc, view, {1000, 1000}, pass);
            auto polylines = dc.CallsNamed("Polyline");
            ASSERT_EQ(polylines.size(), 1u);
            EXPECT_EQ(polylines[0].state.pen.lopnColor, c.colour) << c.monochrome << c.structure << pass;
            EXPECT_EQ(polylines[0].state.pen.lopnWidth.x, 2);
        }
    }
}

TEST_F(CCellBurnerTest, HiddenBurnersDrawNothingAndNoneReachDxfOrExtents)
{
    auto burner = MakeBurner<CCellFixtureArc>();
    burner->Visible = 0;
    CRecordingDC dc;
    burner->Draw(dc, PixelView(kTop), {0, 0}, 0);
    EXPECT_TRUE(dc.Calls().empty());

    auto shown = MakeBurner<CCellFixtureArc2>();
    CViewTransform view = PixelView(kTop);
    EXPECT_TRUE(WriteAndReadDxf([&](CDxfWriter& writer) {
                    shown->WriteDxf(writer, view, {0, 0}, 0);
                }).empty());
    // The burner reaches from -100 to 100, well outside this small box, so any extension would
    // show.
    CVector2F min(5, 5);
    CVector2F max(6, 6);
    shown->ExtendExtents(min, max, view, {0, 0}, 0);
    EXPECT_EQ(min, CVector2F(5.0, 5.0));
    EXPECT_EQ(max, CVector2F(6.0, 6.0));
}

TEST_F(CCellBurnerTest, ClonesOwnTheirOutlines)
{
    auto original = MakeBurner<CCellFixtureArc>();
    std::unique_ptr<CCell> clone = original->Clone();
    ASSERT_NE(dynamic_cast<CCellFixtureArc*>(clone.get()), nullptr);
    // The original goes away before the copy is read, so an outline shared between the two would
    // not survive the check.
    original.reset();
    auto* copy = static_cast<CCellFixtureArc*>(clone.get());
    EXPECT_EQ(copy->Points.GetSize(), 65);

    // Copies the copy as well, to show that a clone is complete enough to be cloned in turn.
    std::unique_ptr<CCell> second = copy->Clone();
    ASSERT_NE(dynamic_cast<CCellFixtureArc*>(second.get()), nullptr);
    clone.reset();
    EXPECT_EQ(static_cast<CCellFixtureArc*>(second.get())->Points.GetSize(), 65);

    auto ringed = MakeBurner<CCellFixtureArc2>();
    EXPECT_NE(dynamic_cast<CCellFixtureArc2*>(ringed->Clone().get()), nullptr);
}

TEST_F(CCellBurnerTest, SetAnglesBuildsTheArcCellsOutline)
{
    CCellFixtureArc burner;
    burner.SetOrigin({1000, 1000});
    burner.SetSize({600, 600}, 0);
    CVector2F min;
    CVector2F max;
    // A quarter of a circle with radius 300 around (1000, 1000) covers 1000 to 1300 on both axes.
    // The cell shrinks to that box, so its size becomes 300 and its origin 1150. The bounds are
    // fractions of the former size: 300 / 600 gives 0.5 for max.x.
    burner.SetAngles(0, 90, &min, &max);
    EXPECT_EQ(burner.Points.GetSize(), 65);
    EXPECT_NEAR(burner.GetSize().x, 300.0, 1e-9);
    EXPECT_NEAR(burner.GetOrigin().x, 1150.0, 1e-9);
    EXPECT_NEAR(burner.GetOrigin().y, 1150.0, 1e-9);
    EXPECT_NEAR(max.x, 0.5, 1e-9);
    EXPECT_NEAR(min.y, 0.0, 1e-9);
    // The record angles are the record's own.
    EXPECT_EQ(burner.Start, 0.0);
    EXPECT_EQ(burner.End, 360.0);
    // Angles that are not numbers leave the outline as it was.
    burner.SetAngles(std::numeric_limits<double>::quiet_NaN(), 90, nullptr, nullptr);
    EXPECT_EQ(burner.Points.GetSize(), 65);
    EXPECT_NEAR(burner.GetSize().x, 300.0, 1e-9);
}

TEST_F(CCellBurnerTest, RecordKeepsTheAnglesAndBaseButNoPoints)
{
    auto burner = MakeBurner<CCellFixtureArc2>({40, 50});
    // Both angles differ from the defaults of 0 and 360, so a value lost on the way would be
    // noticed.
    burner->Start = 15.5;
    burner->End = 200.25;
    CMemoryStream stream;
    {
        // The inner block ends the archive's life before the bytes are read.
        CArchive out(stream, CArchive::store);
        burner->Serialize(out);
    }
    const std::string& text = stream.Bytes();
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix.
    EXPECT_EQ(text.rfind("CellArc\r\n\tStart\t15.500000\r\n\tEnd\t200.250000\r\nCell\n", 0), 0u) << text;
    EXPECT_NE(text.find("CellArc_end\r\n"), std::string::npos);

    // Loading starts after the opening tag, so the tag written by the store is cut off first.
    CMemoryStream input(text.substr(std::string("CellArc\r\n").size()));
    CArchive in(input, CArchive::load);
    CCellFixtureArc2 read;
    read.Serialize(in);
    EXPECT_EQ(read.Start, 15.5);
    EXPECT_EQ(read.End, 200.25);
    EXPECT_EQ(read.GetOrigin(), CVector2F(40.0, 50.0));
    EXPECT_EQ(read.GetSize(), CVector2F(200.0, 200.0));
    // The record holds no points, so a loaded burner has an empty outline until SetAngles builds
    // it again.
    EXPECT_EQ(read.Points.GetSize(), 0);
}
