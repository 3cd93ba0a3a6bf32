/*
 * Fills LOGFONT records from a CFontData and a view that differs only in its scale, and checks the
 * fields one by one. Sizes follow the scale within fixed limits, rotation counts only when
 * switched on, and the face name is cut to what a LOGFONT can hold. The last test checks that
 * copies do not share their name.
 */
#include "CFontData.h"
#include "CViewTransform.h"

#include <gtest/gtest.h>

namespace {

CViewTransform viewAtScale(double scale)
{
    CViewTransform view;
    view.Scale = scale;
    return view;
}

} // namespace

TEST(CFontData, FillsTheDeviceFontForTheScale)
{
    CFontData font;
    font.FaceName = "ＭＳ ゴシック";
    LOGFONT record;
    EXPECT_EQ(font.FillLogFont(record, viewAtScale(0.05)), 1);
    EXPECT_EQ(record.lfWidth, 5);
    EXPECT_EQ(record.lfHeight, 2);
    EXPECT_EQ(record.lfEscapement, 0);
    EXPECT_EQ(record.lfOrientation, 0);
    EXPECT_EQ(record.lfWeight, 400);
    EXPECT_EQ(record.lfItalic, 0);
    EXPECT_EQ(record.lfCharSet, 128);
    EXPECT_EQ(record.lfOutPrecision, 0);
    EXPECT_EQ(record.lfClipPrecision, 0);
    EXPECT_EQ(record.lfQuality, 1);
    EXPECT_EQ(record.lfPitchAndFamily, 4);
    EXPECT_EQ(record.lfFaceName, "ＭＳ ゴシック");

    font.Bold = 1;
    font.Italic = 0x101; // only the low byte counts
    font.FillLogFont(record, viewAtScale(0.05));
    EXPECT_EQ(record.lfWeight, 700);
    EXPECT_EQ(record.lfItalic, 1);
}

TEST(CFontData, ClampsDeviceSizes)
{
    CFontData font;
    LOGFONT record;
    // Both sizes stop at 1 instead of reaching 0, which Windows takes as a request for a default
    // size.
    font.FillLogFont(record, viewAtScale(0.001));
    EXPECT_EQ(record.lfWidth, 1);
    EXPECT_EQ(record.lfHeight, 1);
    font.FillLogFont(record, viewAtScale(1000.0));
    EXPECT_EQ(record.lfWidth, 16384);
    EXPECT_EQ(record.lfHeight, 16384);
}

TEST(CFontData, TurnsOnlyWhenAsked)
{
    CFontData font;
    font.Rotate = 30.25;
    LOGFONT record;
    font.FillLogFont(record, viewAtScale(1.0));
    EXPECT_EQ(record.lfEscapement, 0);
    font.RotateOn = 1;
    font.FillLogFont(record, viewAtScale(1.0));
    // Escapement is in tenths of a degree: 30.25 gives 302.5, and the fraction is dropped.
    EXPECT_EQ(record.lfEscapement, 302);
}

TEST(CFontData, CutsTheFaceNameAt31Cp932BytesBetweenCharacters)
{
    CFontData font;
    LOGFONT record;
    // 15 double-byte characters are 30 bytes; the 16th would make 32.
    font.FaceName = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ";
    font.FillLogFont(record, viewAtScale(1.0));
    EXPECT_EQ(record.lfFaceName, "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ");
    // With one single-byte letter in front, 1 + 15 × 2 = 31 bytes fill the limit exactly, so the
    // same 15 wide characters still fit.
    font.FaceName = "x" + font.FaceName;
    font.FillLogFont(record, viewAtScale(1.0));
    EXPECT_EQ(record.lfFaceName, "xＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ");
}

TEST(CFontData, CopiesOwnTheirFaceName)
{
    CFontData source;
    source.FaceName = "ＭＳ 明朝";
    CFontData copy(source);
    copy.FaceName = "ＭＳ Ｐゴシック";
    EXPECT_EQ(source.GetFaceName(), "ＭＳ 明朝");
    CFontData assigned;
    // Assignment is checked apart from the copy constructor, as a class can define the two
    // separately.
    assigned = source;
    EXPECT_EQ(assigned.GetFaceName(), "ＭＳ 明朝");
}
