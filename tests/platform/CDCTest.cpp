/*
 * Checks the drawing state a CDC keeps and the calls that CRecordingDC notes down. The first tests
 * cover the starting state, setters that hand back the old value, and the stack of saved states.
 * The others place text in a font of known cell size and read back recorded calls with their
 * points, arguments and the state at that moment.
 */
#include "CRecordingDC.h"

#include <gtest/gtest.h>

TEST(CDC, StartsAsAFreshDevice)
{
    CRecordingDC dc;
    EXPECT_EQ(dc.GetPen(), MakePen(PS_SOLID, 1, 0x000000));
    EXPECT_EQ(dc.GetBrush(), MakeSolidBrush(0xFFFFFF));
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetBkColor(), 0xFFFFFFu);
    EXPECT_EQ(dc.GetTextColor(), 0x000000u);
    EXPECT_EQ(dc.GetArcDirection(), AD_COUNTERCLOCKWISE);
}

TEST(CDC, SettersReturnWhatTheyReplace)
{
    CRecordingDC dc;
    EXPECT_EQ(dc.SetROP2(R2_XORPEN), R2_COPYPEN);
    EXPECT_EQ(dc.SetROP2(R2_COPYPEN), R2_XORPEN);
    EXPECT_EQ(dc.SelectStockPen(NULL_PEN), MakePen(PS_SOLID, 1, 0));
    EXPECT_EQ(dc.SelectStockBrush(HOLLOW_BRUSH), MakeSolidBrush(0xFFFFFF));
    EXPECT_EQ(dc.GetBrush().lbStyle, BS_HOLLOW);
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.MoveTo(5, 6), (CPoint{0, 0}));
    EXPECT_EQ(dc.GetCurrentPosition(), (CPoint{5, 6}));
}

TEST(CDC, SaveAndRestoreByLevel)
{
    CRecordingDC dc;
    EXPECT_EQ(dc.SaveDC(), 1);
    dc.SetROP2(R2_XORPEN);
    dc.SelectPen(MakePen(PS_DOT, 1, 0x0000FF));
    dc.MoveTo(10, 10);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetTextColor(0x00FF00);
    EXPECT_EQ(dc.SaveDC(), 3);
    dc.SetBkMode(TRANSPARENT);

    // Level 3 was saved after the text colour was set but before the background mode, so only the
    // mode goes back.
    EXPECT_TRUE(dc.RestoreDC(-1)); // back to level 3
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextColor(), 0x00FF00u);
    EXPECT_TRUE(dc.RestoreDC(1)); // drops level 2 too
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.GetPen(), MakePen(PS_SOLID, 1, 0));
    EXPECT_EQ(dc.GetCurrentPosition(), (CPoint{0, 0}));
    EXPECT_EQ(dc.GetTextColor(), 0u);

    // The restore above used up level 1, so neither 1 nor -1 finds anything saved, and 0 names no
    // level. R2_NOT must survive: a refused restore changes nothing.
    dc.SetROP2(R2_NOT);
    EXPECT_FALSE(dc.RestoreDC(1));
    EXPECT_FALSE(dc.RestoreDC(0));
    EXPECT_FALSE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetROP2(), R2_NOT);
}

TEST(CDC, DrawTextMeasuresAndPlacesLines)
{
    CRecordingDC dc;
    LOGFONT font;
    font.lfHeight = 10;
    font.lfWidth = 4;
    dc.SelectFont(font);

    CRect measured{5, 5, 5, 5};
    EXPECT_EQ(dc.DrawText("和室8", measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX), 10);
    EXPECT_EQ(measured, (CRect{5, 5, 25, 15})); // 5 CP932 bytes of 4 pixels
    EXPECT_EQ(dc.Count("TextOut"), 0u);

    CRect box{0, 0, 100, 40};
    dc.DrawText("ab", box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.DrawText("ab\r\nabcd", box, DT_RIGHT);
    std::vector<CRecordedCall> outputs = dc.CallsNamed("TextOut");
    ASSERT_EQ(outputs.size(), 3u);
    // "ab" is 8 wide and 10 high: (100 - 8) / 2 = 46 and (40 - 10) / 2 = 15. Right-aligned, the
    // two lines start at 100 - 8 = 92 and 100 - 16 = 84, the second 10 lower.
    EXPECT_EQ(outputs[0].points[0], (CPoint{46, 15}));
    EXPECT_EQ(outputs[1].points[0], (CPoint{92, 0}));
    EXPECT_EQ(outputs[1].text, "ab");
    EXPECT_EQ(outputs[2].points[0], (CPoint{84, 10}));
    EXPECT_EQ(outputs[2].state.textAlign, TA_LEFT | TA_TOP);
}

TEST(CRecordingDC, KeepsEveryCallWithItsArguments)
{
    CRecordingDC dc(true, 4960, 7016, 600);
    dc.SetROP2(R2_XORPEN);
    dc.MoveTo(1, 2);
    dc.LineTo(30, 40);
    const CPoint triangle[] = {{0, 0}, {10, 0}, {5, 8}};
    dc.Polygon(triangle);
    dc.Arc({0, 0, 20, 20}, {20, 10}, {0, 10});
    dc.TextOut(7, 8, "北");

    std::vector<std::string> names;
    for (const CRecordedCall& call : dc.Calls())
        names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"SetROP2", "MoveTo", "LineTo", "Polygon", "Arc", "TextOut"}));
    // LineTo records its start as well as its end, so the call can be read without the MoveTo
    // before it.
    EXPECT_EQ(dc.Calls()[2].points, (std::vector<CPoint>{{1, 2}, {30, 40}}));
    EXPECT_EQ(dc.Calls()[2].state.rop, R2_XORPEN);
    EXPECT_EQ(dc.Calls()[3].points.size(), 3u);
    EXPECT_EQ(dc.Calls()[4].args, (std::vector<long long>{0, 0, 20, 20, 20, 10, 0, 10}));
    EXPECT_EQ(dc.Calls()[5].text, "北");
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
    // 4960 pixels at 600 per inch make 4960 * 25.4 / 600 = 209.97 mm, cut to 209, not rounded.
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 209);
}
