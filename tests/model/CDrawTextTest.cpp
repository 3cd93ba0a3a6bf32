/*
 * Checks a text element that is placed by one point, the centre of its box. A helper builds the
 * element with a character cell of 200 by 400, and the tests compare the drawn group, the font
 * handed out, the effect of turning and the stored bytes with numbers that follow from that cell.
 * One test changes the shared drawing context and has to set it again at its end.
 */
#include "CDrawText.h"
#include "AnnotationTestSupport.h"
#include "CCellPolySelect.h"
#include "CCellText.h"
#include "CDrawContext.h"
#include "ElementTestSupport.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

namespace {

CDrawText MakeText(const std::string& text, double rotate = 0.0)
{
    CDrawText element;
    element.SetText(text);
    element.Font().TextWidth = 200.0;
    element.Font().TextHeight = 400.0;
    element.Font().Rotate = rotate;
    SetOutline(element, {CVector2F(1000, 1000)});
    return element;
}

} // namespace

TEST(CDrawText, BoxIsAsWideAsTheCp932Bytes)
{
    struct Case {
        std::string text;
        double rotate;
        CVector2F size;
    };
    // Each CP932 byte is 200 wide: "ABC" gives 3 × 200 = 600, the two double-byte characters give
    // 4 × 200 = 800. A turn of 90 degrees swaps width and height, and an empty text keeps its
    // height of 400.
    for (const Case& c : {Case{"ABC", 0.0, {600, 400}}, Case{"玄関", 0.0, {800, 400}},
                          Case{"ABC", 90.0, {400, 600}}, Case{"", 0.0, {0, 400}}}) {
        CDrawText text = MakeText(c.text, c.rotate);
        CCellCompo* group = text.BuildShape();
        EXPECT_NEAR(group->GetSize().x, c.size.x, 1e-9) << c.text;
        EXPECT_NEAR(group->GetSize().y, c.size.y, 1e-9) << c.text;
        EXPECT_EQ(group->GetOrigin(), CVector2F(1000, 1000));
    }
}

TEST(CDrawText, SelectionHandlesMarkTheBoxCorners)
{
    CDrawText text = MakeText("ABC");
    CCellCompo* group = text.BuildShape();
    ASSERT_EQ(group->GetChildCount(), 2);
    auto* select = dynamic_cast<CCellPolySelect*>(group->GetChild(0));
    ASSERT_NE(select, nullptr);
    // Half of the 600 × 400 box on either side of the centre: 1000 ± 300 and 1000 ± 200.
    EXPECT_TRUE(
        SamePoints(WorldPoints(*group, *select), {{700, 800}, {700, 1200}, {1300, 1200}, {1300, 800}}, 1e-9));
    EXPECT_FALSE(text.ContainsPolyline(nullptr));
    CPolylist2F inside;
    inside.AddPoint(900, 950);
    inside.AddPoint(1100, 1050);
    EXPECT_TRUE(text.ContainsPolyline(&inside));
    inside.AddPoint(1400, 1000);
    EXPECT_FALSE(text.ContainsPolyline(&inside));
}

TEST(CDrawText, DrawsOnThePlanBackgroundButKeepsItsOwn)
{
    // Must be set before BuildShape, which gives the plan's colour to the text cell.
    CDrawContext::Current().m_clrPlanBack = 0x00FF00;
    CDrawText text = MakeText("ABC");
    text.Font().BackColor = 0x123456;
    text.Font().RotateOn = 0;
    CCellCompo* group = text.BuildShape();
    auto* cell = dynamic_cast<CCellText*>(group->GetChild(1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Font.BackColor, 0x00FF00u);
    EXPECT_EQ(cell->Text, "ABC");
    CFontData font;
    font.TextFrmColor = 0x777777;
    text.GetFont(font);
    EXPECT_EQ(font.BackColor, 0x123456u);
    // GetFont reports 1 although the element holds 0.
    EXPECT_EQ(font.RotateOn, 1);
    // The caller's frame colour survives, so GetFont fills the font it is given only in part.
    EXPECT_EQ(font.TextFrmColor, 0x777777u);
    // The context outlives this test, so the green must not reach later ones.
    CDrawContext::Current().m_clrPlanBack = 0xFFFFFF;
}

TEST(CDrawText, TurningMovesOnlyTheCentre)
{
    CDrawText text = MakeText("ABC", 30.0);
    text.Rotate(CVector2F(0, 0), std::numbers::pi / 2);
    text.MirrorVertical(CVector2F(0, 0));
    // The quarter turn takes (1000, 1000) to (-1000, 1000) and the mirroring brings it back.
    EXPECT_TRUE(SamePoints(OutlineOf(text), {{1000, 1000}}, 1e-9));
    EXPECT_EQ(text.Font().Rotate, 30.0);
    EXPECT_EQ(text.GetSavePass(), 1);
    EXPECT_EQ(text.GetType(), kTypeText);
}

TEST(CDrawText, RecordRoundTripsWithTheVerticalFlagOnlyWhereFormatsHaveIt)
{
    CDrawText text = MakeText("玄関");
    text.SetName("文字：玄関");
    text.Font().FaceName = "ＭＳ ゴシック";
    text.Font().Bold = 1;
    text.Font().TextColor = 0x0000FF;
    text.Visibility() = {1, 0, 2};
    text.SetVertical(1);
    const auto [first, again] = RoundTrip(text);
    EXPECT_EQ(first, again);
    ClearClassTagSet();
    EXPECT_EQ(static_cast<size_t>(text.GetArchiveSize()), first.size());
    // The size integer counts what follows it.
    int32_t size = 0;
    // The class name fills the first 13 bytes and the size the next 4, hence the 17 below.
    std::memcpy(&size, first.data() + 13, 4);
    EXPECT_EQ(static_cast<size_t>(size), first.size() - 17);

    const std::string old = WithoutFieldBeforeOwnEnd(first);
    // Both ends of the range without the flag; 310 and 350 below are its neighbours on either
    // side, which do read it.
    for (int version : {349, 311}) {
        CDrawText loaded;
        EXPECT_EQ(LoadRecord(loaded, old, version), 0u);
        EXPECT_EQ(loaded.GetVertical(), 0);
        EXPECT_EQ(loaded.GetText(), "玄関");
    }
    for (int version : {310, 350}) {
        CDrawText loaded;
        EXPECT_EQ(LoadRecord(loaded, first, version), 0u);
        EXPECT_EQ(loaded.GetVertical(), 1);
    }
    CDrawText wrong;
    EXPECT_EQ(LoadFailure(wrong, Text("CDrawTexts") + first.substr(13)).m_cause, CArchiveException::badIndex);
}
