/*
 * Checks polylines whose end marks (arrowheads or dots) are child elements of the line. Marks take
 * their kind from the line's attributes when they are added, and SyncMarks passes on later changes
 * of kind, colour and visibility. The tests follow the marks through shape building, reshaping,
 * cloning, extents, drawing and storage. Mark angles are in radians and point from the tip into
 * the line.
 */
#include "CDrawLine.h"
#include "AnnotationTestSupport.h"
#include "CCellArc.h"
#include "CDrawMark.h"
#include "CRecordingDC.h"
#include "CViewTransform.h"
#include "ElementTestSupport.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Returns pointers that the line still owns, in child order and with erased marks included. A
// child of another type would appear as a null pointer.
std::vector<CDrawMark*> MarksOf(CDrawLine& line)
{
    std::vector<CDrawMark*> marks;
    for (auto position = line.GetHeadChildPosition(); position;)
        marks.push_back(dynamic_cast<CDrawMark*>(line.GetNextChild(position)));
    return marks;
}

// The kinds are set before the marks are added, because the marks read them at that moment. The
// start mark goes in first, so MarksOf gives it index 0 and the end mark index 1.
CDrawLine LineWithMarks(std::initializer_list<CVector2F> points, int startKind = 1, int endKind = 2)
{
    CDrawLine line;
    SetOutline(line, points);
    line.Attributes().startKind = startKind;
    line.Attributes().endKind = endKind;
    line.AddStartArrow();
    line.AddEndArrow();
    return line;
}

} // namespace

TEST(CDrawLine, PenFollowsLineTypeAndWidthCode)
{
    struct Case {
        int lineType;
        int widthCode;
        unsigned style;
        int width;
    };
    // A solid line is widthCode + 1 wide (code 4 gives 5), while code 7 falls back to 1. Windows
    // draws dashes and dots only with pens of width 1, so those types ignore the code. The unknown
    // type 9 becomes solid with width 1.
    for (const Case& c : {Case{0, 0, PS_SOLID, 1}, Case{0, 4, PS_SOLID, 5}, Case{0, 7, PS_SOLID, 1},
                          Case{2, 4, PS_DOT, 1}, Case{1, 2, PS_DASH, 1}, Case{3, 0, PS_DASHDOT, 1},
                          Case{4, 1, PS_DASHDOTDOT, 1}, Case{9, 3, PS_SOLID, 1}}) {
        CDrawLine line;
        SetOutline(line, {CVector2F(0, 0), CVector2F(1000, 500)});
        line.Attributes().lineType = c.lineType;
        line.Attributes().widthCode = c.widthCode;
        CCellCompo* group = line.BuildShape();
        ASSERT_EQ(group->GetChildCount(), 2);
        auto* poly = dynamic_cast<CCellPoly*>(group->GetChild(0));
        EXPECT_EQ(poly->Pen.lopnStyle, c.style) << c.lineType << "/" << c.widthCode;
        EXPECT_EQ(poly->Pen.lopnWidth.x, c.width) << c.lineType << "/" << c.widthCode;
        EXPECT_FALSE(poly->Close);
        EXPECT_TRUE(SamePoints(WorldPoints(*group, *poly), {{0, 0}, {1000, 500}}, 1e-9));
    }
}

TEST(CDrawLine, OnePointLineHasNoShapeAndNoMarks)
{
    CDrawLine line;
    // A single point gives no direction, so there is neither a polyline to draw nor an angle for a
    // mark.
    SetOutline(line, {CVector2F(5, 5)});
    EXPECT_EQ(line.BuildShape()->GetChildCount(), 0);
    line.AddStartArrow();
    line.AddEndArrow();
    EXPECT_EQ(line.CountAliveChildren(), 0);
}

TEST(CDrawLine, MarksPointFromTheTipIntoTheLine)
{
    CDrawLine line = LineWithMarks({CVector2F(0, 0), CVector2F(1000, 0)});
    auto marks = MarksOf(line);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->angle, 0.0);
    EXPECT_EQ(marks[0]->endFlag, CDrawMark::kStartEnd);
    EXPECT_EQ(marks[0]->kind, 1);
    // Seen from the tip at (1000, 0) the line runs back towards x = 0, hence half a turn.
    EXPECT_NEAR(marks[1]->angle, kPi, 1e-12);
    EXPECT_EQ(marks[1]->endFlag, CDrawMark::kFinishEnd);
    EXPECT_EQ(marks[1]->kind, 2);
    EXPECT_EQ(marks[1]->GetName(), "矢印");
    EXPECT_TRUE(SamePoints(OutlineOf(*marks[1]), {{1000, 0}}));
}

TEST(CDrawLine, ArrowheadsAndDotsTakeTheSettingsSizes)
{
    CDrawLine line = LineWithMarks({CVector2F(0, 0), CVector2F(1000, 0)});
    auto marks = MarksOf(line);
    CCellCompo* start = marks[0]->BuildShape();
    auto* head = dynamic_cast<CCellPoly*>(start->GetChild(0));
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(head->Close);
    EXPECT_FALSE(head->Fill);
    // Kind 1 is an open head: its arms end 300 along the line from the tip and 100 to either side.
    EXPECT_TRUE(SamePoints(WorldPoints(*start, *head), {{300, -100}, {0, 0}, {300, 100}}, 1e-9));

    CCellCompo* end = marks[1]->BuildShape();
    head = dynamic_cast<CCellPoly*>(end->GetChild(0));
    EXPECT_TRUE(head->Close && head->Fill && head->Solid);
    // Kind 2 is the same head closed and filled. Turned by half a turn about (1000, 0), the arm
    // end at offset (300, -100) comes to (700, 100).
    EXPECT_TRUE(SamePoints(WorldPoints(*end, *head), {{700, 100}, {1000, 0}, {700, -100}}, 1e-9));

    marks[0]->kind = CDrawMark::kDot;
    CCellCompo* dot = marks[0]->BuildShape();
    ASSERT_NE(dynamic_cast<CCellArc*>(dot->GetChild(0)), nullptr);
    EXPECT_EQ(dot->GetSize(), CVector2F(200, 200));
    // Kinds outside the known ones build an empty shape instead of failing.
    for (int kind : {0, 5, -1}) {
        marks[0]->kind = kind;
        EXPECT_EQ(marks[0]->BuildShape()->GetChildCount(), 0) << kind;
    }
}

TEST(CDrawLine, MarksTurnAndMirrorWithinTheFullTurn)
{
    CDrawMark mark;
    SetOutline(mark, {CVector2F(0, 0)});
    mark.angle = 3 * kPi / 2;
    // 3π/2 plus π/2 is a full turn, which is brought back to 0 so that angles do not grow with
    // repeated rotation.
    mark.Rotate(CVector2F(0, 0), kPi / 2);
    EXPECT_NEAR(mark.angle, 0.0, 1e-12);
    mark.Rotate(CVector2F(0, 0), kPi / 2);
    EXPECT_NEAR(mark.angle, kPi / 2, 1e-12);

    mark.angle = 0.0;
    // The mirror axis is x = 500: the point goes from 0 to 1000 and the angle a becomes π - a.
    mark.MirrorVertical(CVector2F(500, 0));
    EXPECT_TRUE(SamePoints(OutlineOf(mark), {{1000, 0}}));
    EXPECT_NEAR(mark.angle, kPi, 1e-12);
    mark.angle = kPi / 4;
    // Here the angle becomes 2π - a, so π/4 gives 7π/4 and not a negative value.
    mark.MirrorHorizontal(CVector2F(0, 0));
    EXPECT_NEAR(mark.angle, 7 * kPi / 4, 1e-12);
}

TEST(CDrawLine, ReshapeReversesTwoPointsAndMovesTheMarks)
{
    CDrawLine line = LineWithMarks({CVector2F(0, 0), CVector2F(1000, 0)});
    // Points are scaled about the first argument and then moved to the second: (1000, 0) becomes
    // (1000 * 2 + 100, 0 * 1 + 100) = (2100, 100).
    line.Transform(CVector2F(0, 0), CVector2F(100, 100), CVector2F(2, 1));
    EXPECT_TRUE(SamePoints(OutlineOf(line), {{2100, 100}, {100, 100}}));
    auto marks = MarksOf(line);
    // The outline now lists its points the other way round, but the marks stay with their own
    // ends: the start mark is at the image of (0, 0).
    EXPECT_TRUE(SamePoints(OutlineOf(*marks[0]), {{100, 100}}));
    EXPECT_TRUE(SamePoints(OutlineOf(*marks[1]), {{2100, 100}}));
}

TEST(CDrawLine, SyncMarksAndCloneCarryTheMarks)
{
    CDrawLine line = LineWithMarks({CVector2F(0, 0), CVector2F(1000, 0)});
    line.Attributes().startKind = 3;
    line.Attributes().colour = 0xFF;
    line.Visibility().storyDisplay = 1;
    line.SyncMarks();
    auto marks = MarksOf(line);
    EXPECT_EQ(marks[0]->kind, 3);
    EXPECT_EQ(marks[1]->kind, 2);
    EXPECT_EQ(marks[1]->colour, 0xFFu);
    EXPECT_EQ(marks[1]->visibility.storyDisplay, 1);

    // Erasing a mark before cloning shows that the copy takes over erased children too, and with
    // their state.
    marks[1]->SetErased(true);
    auto clone = line.Clone();
    auto* copy = dynamic_cast<CDrawLine*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetID(), line.GetID());
    auto copies = MarksOf(*copy);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], marks[0]);
    EXPECT_TRUE(copies[1]->IsErased());
    EXPECT_EQ(copies[0]->GetParent(), copy);

    // RotateMarks takes degrees, whereas the stored angle is in radians.
    line.RotateMarks(90.0);
    EXPECT_NEAR(marks[0]->angle, kPi / 2, 1e-12);
}

TEST(CDrawLine, ExtentsTakeInTheMarks)
{
    CDrawLine line = LineWithMarks({CVector2F(0, 0), CVector2F(1000, 0)});
    const CVector2F moved(-50, 70);
    MarksOf(line)[0]->SetSinglePoint(&moved);
    CVector2F minimum;
    CVector2F maximum;
    line.GetExtents(minimum, maximum);
    // The marks count with their position, not with the size of the drawn head: the arms reach 100
    // to either side, yet the smallest y stays 0.
    EXPECT_EQ(minimum, CVector2F(-50, 0));
    EXPECT_EQ(maximum, CVector2F(1000, 70));
}

TEST(CDrawLine, DisplayFilterFollowsStoryAndViewMode)
{
    CStoryData own;
    CStoryData other;
    CDrawLine line = LineWithMarks({CVector2F(0, 0), CVector2F(1000, 0)});
    // The story is set on the marks and not on the line, so the story cases below turn on the
    // marks.
    for (auto position = line.GetHeadChildPosition(); position;)
        line.GetNextChild(position)->SetStory(&own);
    line.Visibility().creationMode = 1;
    line.BuildShape();
    CViewTransform view;
    view.Scale = 0.1;
    struct Case {
        const CStoryData* story;
        int mode;
        int planDisplay;
        int storyDisplay;
        bool marksDrawn;
    };
    // The marks are drawn when both the story and the view mode match. storyDisplay lets them show
    // on another story, and planDisplay lets them show in a mode other than the creation mode.
    for (const Case& c :
         {Case{&own, 1, 0, 0, true}, Case{&other, 1, 0, 0, false}, Case{&other, 1, 0, 1, true},
          Case{&own, 0, 0, 0, false}, Case{&own, 0, 1, 0, true}}) {
        view.Story = c.story;
        view.Mode = c.mode;
        line.Visibility().planDisplay = c.planDisplay;
        line.Visibility().storyDisplay = c.storyDisplay;
        CRecordingDC withMarks;
        line.Draw(&withMarks, &view, CVector2F(0, 0));
        // Drawing again with the marks erased gives a baseline; more recorded calls in the first
        // drawing mean that the marks were drawn. The flags are put back afterwards for the next
        // case.
        for (auto position = line.GetHeadChildPosition(); position;)
            line.GetNextChild(position)->SetErasedRaw(true);
        CRecordingDC withoutMarks;
        line.Draw(&withoutMarks, &view, CVector2F(0, 0));
        for (auto position = line.GetHeadChildPosition(); position;)
            line.GetNextChild(position)->SetErasedRaw(false);
        EXPECT_EQ(withMarks.Calls().size() > withoutMarks.Calls().size(), c.marksDrawn)
            << c.mode << c.planDisplay << c.storyDisplay;
    }
}

TEST(CDrawLine, RecordsRoundTripWithMarksAndOldFormatsLackTheWallFirstFlag)
{
    CDrawLine line = LineWithMarks({CVector2F(0, 0), CVector2F(1000, 0), CVector2F(1000, 800)});
    line.Attributes() = {2, 3, 1, 2, 0x00FF00, 7, 1};
    line.Visibility() = {1, 1, 2};
    // The attributes were replaced after the marks had been added, so the marks are brought up to
    // date before storing.
    line.SyncMarks();
    const auto [first, again] = RoundTrip(line);
    EXPECT_EQ(first, again);
    ClearClassTagSet();
    EXPECT_EQ(static_cast<size_t>(line.GetArchiveSize()), first.size());

    CDrawLine old;
    // Format 352 comes without the wall-first flag. Finding the colour and both marks intact shows
    // that the rest of the record is still read at the right place.
    EXPECT_EQ(LoadRecord(old, WithoutFieldBeforeOwnEnd(first), 352), 0u);
    EXPECT_EQ(old.Attributes().wallFirst, 0);
    EXPECT_EQ(old.Attributes().colour, 0x00FF00u);
    EXPECT_EQ(old.CountAliveChildren(), 2);

    CDrawMark mark = *MarksOf(line)[0];
    mark.angle = 1.25;
    const auto [markBytes, markAgain] = RoundTrip(mark);
    EXPECT_EQ(markBytes, markAgain);
    ClearClassTagSet();
    EXPECT_EQ(static_cast<size_t>(mark.GetArchiveSize()), markBytes.size());
    EXPECT_EQ(mark.GetSavePass(), 1);
}
