/*
 * Checks how a dimension element combines its own points with those of its child line and text.
 * One builder supplies the same dimension to both tests: the first looks at extents, selection
 * frame and containment, the second writes the dimension to bytes and reads it back under two file
 * formats. The builder's values reappear as expected numbers, so a change there must be carried
 * into the expectations.
 */
#include "CDrawMeasure.h"
#include "AnnotationTestSupport.h"
#include "CCellPolySelect.h"
#include "CDrawLine.h"
#include "CDrawText.h"
#include "ElementTestSupport.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

namespace {

// A dimension from (0, 0) over (1000, 0) to (3000, 0) with one line and one text.
CDrawMeasure MakeDimension()
{
    CDrawMeasure measure;
    SetOutline(measure, {CVector2F(0, 0), CVector2F(1000, 0), CVector2F(3000, 0)});
    measure.Font().FaceName = "ＭＳ 明朝";
    measure.Font().TextHeight = 300;
    // Leaves wallFirst at 1, so a 0 after loading an old record shows that the flag was not read,
    // not that it was stored as 0.
    measure.Attributes() = {0, 1, 2, 2, 0x0000FF, 0, 1};
    measure.Visibility() = {1, 1, 0};
    measure.headLength = 200;
    measure.footLength = 100;
    measure.overallOffset = 500;
    measure.overallFlag = 1;
    measure.side = 1;
    auto line = std::make_unique<CDrawLine>();
    SetOutline(*line, {CVector2F(0, 0), CVector2F(1000, 0)});
    line->AddStartArrow();
    measure.AddChild(std::move(line));
    auto text = std::make_unique<CDrawText>();
    text->SetText("1000");
    SetOutline(*text, {CVector2F(500, 800)});
    measure.AddChild(std::move(text));
    return measure;
}

} // namespace

TEST(CDrawMeasure, FrameCoversThePointsAndChildren)
{
    CDrawMeasure measure = MakeDimension();
    CVector2F minimum;
    CVector2F maximum;
    measure.GetFullExtents(maximum, minimum);
    EXPECT_EQ(minimum, CVector2F(0, 0));
    // The 800 comes from the child text at (500, 800); the dimension's own points and its line lie
    // on y = 0.
    EXPECT_EQ(maximum, CVector2F(3000, 800));
    CCellCompo* group = measure.BuildShape();
    ASSERT_EQ(group->GetChildCount(), 1);
    auto* frame = dynamic_cast<CCellPolySelect*>(group->GetChild(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(SamePoints(WorldPoints(*group, *frame), {{0, 0}, {0, 800}, {3000, 800}, {3000, 0}}, 1e-9));

    CPolylist2F inside;
    for (const CVector2F& p : {CVector2F(100, 100), CVector2F(900, 100), CVector2F(900, 700)})
        inside.AddPoint(p.x, p.y);
    EXPECT_TRUE(measure.ContainsPolyline(&inside));
    // 4000 lies beyond the frame's right edge at 3000; one point outside fails the whole polyline.
    inside.AddPoint(4000, 100);
    EXPECT_FALSE(measure.ContainsPolyline(&inside));
    EXPECT_EQ(measure.GetSavePass(), 1);
    EXPECT_EQ(measure.GetType(), kTypeDimension);
}

TEST(CDrawMeasure, RecordRoundTripsWithItsChildrenAndOldFormatsLackTheWallFirstFlag)
{
    CDrawMeasure measure = MakeDimension();
    const auto [first, again] = RoundTrip(measure);
    EXPECT_EQ(first, again);
    ClearClassTagSet();
    EXPECT_EQ(static_cast<size_t>(measure.GetArchiveSize()), first.size());

    auto clone = measure.Clone();
    EXPECT_EQ(static_cast<CDrawMeasure*>(clone.get())->CountAliveChildren(), 2);

    // Child lines of an old drawing lack the flag too: keep only the text here.
    auto position = measure.GetHeadChildPosition();
    // The position starts at the line, which was added first.
    measure.GetNextChild(position)->SetErasedRaw(true);
    ClearClassTagSet();
    CDrawMeasure old;
    // The result counts the bytes left unread, so 0 means format 352 used up the shortened record
    // exactly.
    EXPECT_EQ(LoadRecord(old, WithoutFieldBeforeOwnEnd(StoreRecord(measure)), 352), 0u);
    EXPECT_EQ(old.Attributes().wallFirst, 0);
    EXPECT_EQ(old.Font().FaceName, "ＭＳ 明朝");
    EXPECT_EQ(old.overallOffset, 500.0);
    EXPECT_EQ(old.CountAliveChildren(), 1);

    CDrawMeasure current;
    LoadRecord(current, first, 353);
    EXPECT_EQ(current.Attributes().wallFirst, 1);
}
