/*
 * Checks how a sketch snaps points, builds its cells, draws its grid and survives a round trip
 * through its record. One helper gives a sketch that has only a snap step, another a sketch with
 * site size, colours and grid whose cells are already built. Drawing goes to recording device
 * contexts, and records are handled as byte strings that are compared or damaged at a known
 * offset.
 */
#include "CSketch.h"
#include "CArchiveException.h"
#include "CCellCompo.h"
#include "CCellMarker.h"
#include "CRecordingDC.h"
#include "CViewTransform.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The snap step lives in DBS data 2. The drawn grid takes its pitch from DBS data 1, so the two
// may differ, as 455 and 910 do in the record test.
CSketch SnapSketch(double step)
{
    CSketch sketch;
    CDBSData snap;
    snap.Start = CVector2F(0.0, 0.0);
    snap.Step = CVector2F(step, step);
    sketch.SetDBSData2(snap);
    return sketch;
}

CSketch ShapedSketch()
{
    CSketch sketch;
    sketch.SetSiteSize(CVector2F(9100.0, 9100.0));
    CColorData colours;
    colours.GridColor = 0x00FF00;
    colours.BackColor = 0xFFFFFF;
    colours.ScreenColor = 0x808080;
    sketch.SetColorData(colours);
    CDBSData grid;
    grid.Step = CVector2F(910.0, 910.0);
    grid.Mode = 1;
    sketch.SetDBSData1(grid);
    // Built last, since the tests read the site size and the pitch back from the cells.
    sketch.BuildShape();
    return sketch;
}

CViewTransform View(bool gridShown)
{
    CViewTransform view;
    view.Scale = 0.05;
    view.Extent = CVector2F(800.0, 600.0);
    view.OutputFlag = gridShown ? 1 : 0;
    return view;
}

} // namespace

// With a step of 455, 300 lies past the half step of 227.5 and goes up to 455, while 1000 and 2000
// go to 2 and 4 steps, 910 and 1820.
TEST(SketchSnap, RoundsToTheNearestGridPoint)
{
    struct Case {
        CVector2F point;
        CVector2F expected;
    } cases[] = {
        {{300.0, 100.0}, {455.0, 0.0}}, {{227.5, 0.0}, {0.0, 0.0}}, // exactly half a step rounds down
        {{-10.0, -10.0}, {0.0, 0.0}},   {{-300.0, 0.0}, {-455.0, 0.0}}, {{1000.0, 2000.0}, {910.0, 1820.0}},
    };
    CSketch sketch = SnapSketch(455.0);
    for (const Case& c : cases) {
        // No expected coordinate is -1, so a result that was not written fails.
        CVector2F result(-1.0, -1.0);
        const double distance = sketch.NearestGridPoint(result, c.point);
        EXPECT_EQ(result.x, c.expected.x) << c.point.x;
        EXPECT_EQ(result.y, c.expected.y) << c.point.y;
        EXPECT_DOUBLE_EQ(distance, std::hypot(c.point.x - c.expected.x, c.point.y - c.expected.y));
    }
}

// With such a step the distance is 0 and the result keeps what the caller put there, so callers
// must fill it beforehand.
TEST(SketchSnap, TinyOrBrokenStepDoesNotRound)
{
    for (double step : {0.05, 0.0, std::nan("")}) {
        CSketch sketch = SnapSketch(step);
        CVector2F result(7.0, 8.0);
        EXPECT_EQ(sketch.NearestGridPoint(result, CVector2F(300.0, 100.0)), 0.0);
        EXPECT_EQ(result.x, 7.0);
        EXPECT_EQ(result.y, 8.0);
    }
}

TEST(SketchShape, SiteCellThenGridCell)
{
    CSketch sketch = ShapedSketch();
    CCellCompo* group = sketch.GetDisplayGroup();
    ASSERT_EQ(group->GetChildCount(), 2);
    EXPECT_EQ(group->GetChild(0), sketch.GetSiteCell());
    EXPECT_EQ(group->GetChild(1), sketch.GetGridCell());
    EXPECT_EQ(sketch.GetGridCell()->Pitch.x, 910.0);
    EXPECT_EQ(sketch.GetGridCell()->Mode, 1);
    EXPECT_EQ(sketch.GetSiteCell()->GetSize().x, 9100.0);

    std::unique_ptr<CArchiBase> clone = sketch.Clone();
    auto* copy = dynamic_cast<CSketch*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetID(), sketch.GetID());
    ASSERT_EQ(copy->GetDisplayGroup()->GetChildCount(), 2);
    // The clone has cells of its own, already built, with the same pitch.
    EXPECT_NE(copy->GetGridCell(), sketch.GetGridCell());
    EXPECT_EQ(copy->GetGridCell()->Pitch.x, 910.0);
}

TEST(SketchShape, GridFollowsTheViewsGridSwitch)
{
    CSketch sketch = ShapedSketch();
    CRecordingDC withGrid;
    CViewTransform shown = View(true);
    sketch.Draw(&withGrid, &shown, CVector2F());
    CRecordingDC withoutGrid;
    CViewTransform hidden = View(false);
    sketch.Draw(&withoutGrid, &hidden, CVector2F());
    EXPECT_GT(withGrid.Calls().size(), withoutGrid.Calls().size());
    EXPECT_FALSE(withoutGrid.Calls().empty()); // the sheet still draws

    // The hidden view has to come first, because both calls record into the same context.
    CRecordingDC onTop;
    EXPECT_EQ(sketch.DrawGridOnTop(&onTop, &hidden, CVector2F()), 0);
    EXPECT_TRUE(onTop.Calls().empty());
    EXPECT_EQ(sketch.DrawGridOnTop(&onTop, &shown, CVector2F()), 1);
    EXPECT_FALSE(onTop.Calls().empty());
}

TEST(SketchRecord, RoundTripAndTags)
{
    CSketch sketch = ShapedSketch();
    CDBSData snap;
    snap.Step = CVector2F(455.0, 455.0);
    sketch.SetDBSData2(snap);
    const std::string bytes = StoreRecord(sketch);
    EXPECT_EQ(static_cast<int>(bytes.size()), sketch.GetArchiveSize());
    EXPECT_EQ(bytes.substr(0, 11), Text("CSketch"));

    CSketch loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    EXPECT_EQ(loaded.GetSiteSize().x, 9100.0);
    EXPECT_EQ(loaded.GetColorData().ScreenColor, 0x808080u);
    EXPECT_EQ(loaded.GetDBSData2().Step.y, 455.0);
    // Storing the loaded sketch again also covers the recorded fields that are not compared one by
    // one.
    EXPECT_EQ(StoreRecord(loaded), bytes);

    CSketch wrongTag;
    EXPECT_EQ(LoadFailure(wrongTag, Text("CSketcH") + bytes.substr(11)).m_strFileName, "CSketch");
    std::string badEnd = bytes;
    // Skips the 11 bytes of the tag, 16 bytes of data and the 4-byte length of the end tag, and so
    // hits the E of END.
    badEnd[11 + 16 + 4] = 'X';
    CSketch wrongEnd;
    EXPECT_EQ(LoadFailure(wrongEnd, badEnd).m_strFileName, "END");
}
