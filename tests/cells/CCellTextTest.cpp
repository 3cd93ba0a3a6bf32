/*
 * Checks how a text is measured, placed, drawn, exported and bounded. measuredText supplies one
 * text of known size, each test changes a switch or the view, and the recorded TextOut and
 * Polyline calls or the DXF entities are compared with pixel positions. Measuring goes through a
 * device of its own, taken from the drawing context, and the result decides where the text, its
 * outline and its frame land on the target device.
 */
#include "CCellText.h"
#include "CCellCompo.h"
#include "CRecordingDC.h"
#include "CellTestSupport.h"

namespace {

using CCellTextTest = CellTest;

// A text of 41 one-byte characters in a font 1 pixel wide and 12 high, which
// the built-in measuring device measures as 41 x 12, anchored at device (100, 100).
CCellText measuredText()
{
    CCellText cell;
    cell.SetText(std::string(41, 'x'));
    cell.Font.TextWidth = 1;
    cell.Font.TextHeight = 12;
    cell.Font.TextColor = 0x0000FF;
    cell.Font.BackColor = 0x00FF00;
    // The pixel view negates y, so -100 here is 100 on the device.
    cell.SetOriginXY(100, -100);
    return cell;
}

// Positions of the TextOut calls in drawing order, which lets a test tell outline copies from the
// final text.
std::vector<CPoint> textOutPoints(const CRecordingDC& dc)
{
    std::vector<CPoint> points;
    for (const CRecordedCall& call : dc.CallsNamed("TextOut"))
        points.push_back(call.points.at(0));
    return points;
}

TEST_F(CCellTextTest, MeasuredBoxIsCentredOnTheAnchor)
{
    CCellText cell = measuredText();
    CRecordingDC dc;
    cell.Draw(dc, PixelView(), {0, 0}, 0);
    ASSERT_EQ(dc.Count("TextOut"), 1u);
    CRecordedCall out = dc.CallsNamed("TextOut")[0];
    // The text starts 21 left of and 7 above the anchor: 100 - 21 = 79 and 100 - 7 = 93. That is
    // one more than the whole-number halves of 41 and 12.
    EXPECT_EQ(out.points[0], (CPoint{79, 93}));
    EXPECT_EQ(out.state.textColor, 0x0000FFu);
    EXPECT_EQ(out.state.bkMode, TRANSPARENT);
    EXPECT_EQ(out.state.font.lfHeight, 12);
    // Colours, mode and font are the device's own again afterwards.
    EXPECT_EQ(dc.GetState().textColor, CDCState().textColor);
    EXPECT_EQ(dc.GetState().font, CDCState().font);
}

TEST_F(CCellTextTest, TextsAreMeasuredOnTheInstalledDevice)
{
    CRecordingDC measuring;
    // The context holds a pointer to this local device, so it is valid only while the test runs.
    // Measuring shows up there as DrawText, and the target device sees none.
    CDrawContext::Current().m_pMeasuringDC = &measuring;
    CCellText cell = measuredText();
    CRecordingDC dc;
    cell.Draw(dc, PixelView(), {0, 0}, 0);
    EXPECT_EQ(measuring.Count("DrawText"), 1u);
    EXPECT_EQ(dc.Count("DrawText"), 0u);
}

TEST_F(CCellTextTest, XorDrawsOnlyTheFrame)
{
    CCellText cell = measuredText();
    cell.SetRop(R2_XORPEN);
    cell.Pen = MakePen(PS_SOLID, 1, 0xFFFFFF);
    CRecordingDC dc;
    cell.Draw(dc, PixelView(), {0, 0}, 0);
    EXPECT_EQ(dc.Count("TextOut"), 0u);
    ASSERT_EQ(dc.Count("Polyline"), 1u);
    CRecordedCall frame = dc.CallsNamed("Polyline")[0];
    // The frame starts one pixel up and left of the text's start (79, 93), is 45 wide and 14 high,
    // and is closed by repeating its first point.
    EXPECT_EQ(frame.points, (std::vector<CPoint>{{78, 92}, {123, 92}, {123, 106}, {78, 106}, {78, 92}}));
    EXPECT_EQ(frame.state.rop, R2_XORPEN);
    EXPECT_EQ(frame.state.pen, cell.Pen);
}

TEST_F(CCellTextTest, FrameTurnsWithTheFont)
{
    CCellText cell = measuredText();
    cell.SetRop(R2_XORPEN);
    cell.Font.Rotate = 90;
    CRecordingDC dc;
    cell.Draw(dc, PixelView(), {0, 0}, 0);
    ASSERT_EQ(dc.Count("Polyline"), 1u);
    auto frame = dc.CallsNamed("Polyline")[0].points;
    // Upward on the device: along the text is -y, across it +x. The text
    // starts 21 pixels below and 7 left of the anchor, at (93, 121).
    EXPECT_EQ(frame[0], (CPoint{92, 120}));
    // The same 45 pixels as in the unturned frame, now upward: 120 - 75. The 14 across run to the
    // right, from 92 to 106.
    EXPECT_EQ(frame[1], (CPoint{92, 75}));
    EXPECT_EQ(frame[3], (CPoint{106, 120}));
}

TEST_F(CCellTextTest, SwitchesChooseTheOutputs)
{
    struct Case {
        int boxFrame, reverse;
        size_t outputs;
        int firstMode;
    };
    // BoxFrame makes the first output opaque. Reverse adds eight outline copies before the text,
    // hence 8 + 1 = 9, and with both switches 1 + 8 + 1 = 10.
    for (const Case& c : {Case{0, 0, 1, TRANSPARENT}, Case{1, 0, 1, OPAQUE}, Case{0, 1, 9, TRANSPARENT},
                          Case{1, 1, 10, OPAQUE}}) {
        CCellText cell = measuredText();
        cell.Font.BoxFrame = c.boxFrame;
        cell.Font.Reverse = c.reverse;
        CRecordingDC dc;
        cell.Draw(dc, PixelView(), {0, 0}, 0);
        auto outputs = dc.CallsNamed("TextOut");
        ASSERT_EQ(outputs.size(), c.outputs);
        EXPECT_EQ(outputs.front().state.bkMode, c.firstMode);
        // The unshifted text comes last, so it lies on top of its outline; with Reverse it is
        // white.
        EXPECT_EQ(outputs.back().points[0], (CPoint{79, 93}));
        EXPECT_EQ(outputs.back().state.textColor, c.reverse ? 0xFFFFFFu : 0x0000FFu);
        if (c.reverse) {
            // The outline copies lie one pixel around the text, in the text colour.
            auto shifted = textOutPoints(dc);
            // Skips the opaque output, which precedes the eight copies when both switches are on.
            size_t first = c.boxFrame ? 1 : 0;
            EXPECT_EQ(shifted[first], (CPoint{78, 92}));
            EXPECT_EQ(shifted[first + 7], (CPoint{80, 94}));
            EXPECT_EQ(outputs[first].state.textColor, 0x0000FFu);
            EXPECT_EQ(outputs[first].state.bkMode, TRANSPARENT);
        }
    }
}

TEST_F(CCellTextTest, DrawsOnlyVisibleNonEmptyTextsAtPassZero)
{
    CCellText cell = measuredText();
    CRecordingDC dc;
    cell.Draw(dc, PixelView(), {0, 0}, 1);
    cell.Draw(dc, PixelView(), {0, 0}, -1);
    cell.Visible = 0;
    cell.Draw(dc, PixelView(), {0, 0}, 0);
    CCellText empty;
    empty.Draw(dc, PixelView(), {0, 0}, 0);
    // Stricter than counting TextOut: no recorded call of any kind may be left by these four
    // draws.
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(CCellTextTest, DxfTextOnlyAtLevelZero)
{
    CCellText cell = measuredText();
    // The call at level 1 adds nothing, so the one entity comes from level 0 and lies on layer
    // "1".
    auto entities = WriteAndReadDxf([&](CDxfWriter& writer) {
        cell.WriteDxf(writer, PixelView(), {0, 0}, 1);
        cell.WriteDxf(writer, PixelView(), {0, 0}, 0);
    });
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0].type, "TEXT");
    EXPECT_EQ(entities[0].layer, "1");
    EXPECT_EQ(entities[0].text, cell.Text);
    // Half the estimated width left of the anchor and half the height below it.
    EXPECT_EQ(entities[0].x1, 80);
    // 100 - 20 gives x and -100 - 6 gives y; world y points up, so below means subtracting.
    EXPECT_EQ(entities[0].y1, -106);
}

TEST_F(CCellTextTest, ExtentIsTheMeasuredFrameInTheWorld)
{
    CCellText cell = measuredText();
    CVector2F min(1e9, 1e9), max(-1e9, -1e9);
    cell.ExtendExtents(min, max, PixelView(), {0, 0}, 1);
    EXPECT_EQ(min, CVector2F(1e9, 1e9));
    cell.ExtendExtents(min, max, PixelView(), {0, 0}, 0);
    // The text covers 79 to 120 by 93 to 105 on the device. One pixel more on each side gives 78
    // to 121 and 92 to 106, and y changes sign on the way back to the world.
    EXPECT_NEAR(min.x, 78, 1e-9);
    EXPECT_NEAR(max.x, 121, 1e-9);
    EXPECT_NEAR(min.y, -106, 1e-9);
    EXPECT_NEAR(max.y, -92, 1e-9);
}

// A damaged drawing can place a text where its device point saturates at
// INT_MIN; the frame and outline arithmetic must not overflow there.
TEST_F(CCellTextTest, TextBeyondAnyDeviceIsNeitherDrawnNorMeasured)
{
    for (double far : {1e13, -1e13}) {
        SCOPED_TRACE(far);
        CCellText cell = measuredText();
        // Turns on the outline copies so that their one-pixel shifts are tried at the saturated
        // point too. The XOR draw further down does the same for the frame.
        cell.Font.Reverse = 1;
        cell.SetOriginXY(far, far);
        CRecordingDC dc;
        cell.Draw(dc, PixelView(), {0, 0}, 0);
        cell.SetRop(R2_XORPEN);
        cell.Draw(dc, PixelView(), {0, 0}, 0);
        EXPECT_EQ(dc.Count("TextOut"), 0u);
        EXPECT_EQ(dc.Count("Polyline"), 0u);
        CVector2F min(1e9, 1e9), max(-1e9, -1e9);
        cell.ExtendExtents(min, max, PixelView(), {0, 0}, 0);
        EXPECT_EQ(min, CVector2F(1e9, 1e9));
    }
}

TEST_F(CCellTextTest, ViewWithoutScaleAddsNoTextToDxfOrExtents)
{
    CCellText cell = measuredText();
    CViewTransform unscaled = PixelView();
    // With a scale of 0, a size in pixels cannot be turned back into world lengths, so the text is
    // left out of both results.
    unscaled.Scale = 0;
    CVector2F min(1e9, 1e9), max(-1e9, -1e9);
    cell.ExtendExtents(min, max, unscaled, {0, 0}, 0);
    EXPECT_EQ(min, CVector2F(1e9, 1e9));
    EXPECT_TRUE(WriteAndReadDxf([&](CDxfWriter& writer) {
                    cell.WriteDxf(writer, unscaled, {0, 0}, 0);
                }).empty());
}

} // namespace
