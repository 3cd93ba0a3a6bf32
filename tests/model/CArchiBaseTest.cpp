/*
 * Checks what CArchiBase gives to the elements of a plan, using bare TestElement objects and,
 * where a parent matters, a TestHouse that owns them. It goes through numbering and copying, the
 * relation tests between outlines, the moves, turns and mirrors that must carry the corners along
 * with the points, erasing, and walks over the points. Expected coordinates are written in list
 * order, so a changed starting point or winding fails just like a wrong position. IDs are compared
 * only with one another, since earlier elements have drawn on the same counter.
 */
#include "CCellCompo.h"
#include "ElementTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The size check is an ASSERT so that a shorter actual list ends the helper before actual[i] runs
// past its end. It leaves only the helper: the calling test goes on.
void ExpectPoints(const std::vector<CVector2F>& actual, std::initializer_list<CVector2F> expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    size_t i = 0;
    for (const auto& point : expected) {
        EXPECT_NEAR(actual[i].x, point.x, 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].y, point.y, 1e-9) << "point " << i;
        ++i;
    }
}

} // namespace

TEST(CArchiBase, IdentifiersComeFromOneCounterAndClonesTakeTheNext)
{
    // Nothing may be created between these two, or it would take the number in between and break
    // the + 1.
    TestElement first;
    TestElement second;
    EXPECT_EQ(second.GetID(), first.GetID() + 1);
    // NextID looks at the counter without taking a number. If it took one, the clone made
    // afterwards would get next + 1 instead of next.
    const int next = CArchiBase::NextID();
    auto clone = first.Clone();
    EXPECT_EQ(clone->GetID(), next);
    EXPECT_EQ(CArchiBase::NextID(), next + 1);
}

TEST(CArchiBase, CopyConstructorCopiesValuesButNotParentOrCells)
{
    TestHouse house;
    CStoryData* story = house.AddStory("1階", 1);
    auto* element = house.Add(std::make_unique<TestElement>(kTypeRoom));
    SetRectangle(*element, 0, 0, 10, 10);
    element->SetName("LDK");
    element->SetStory(story);
    element->SetAttribute2(7);
    element->SetMaterial(1, 42);
    auto clone = element->Clone();
    EXPECT_EQ(clone->GetName(), "LDK");
    EXPECT_EQ(clone->GetStory(), story);
    EXPECT_EQ(clone->GetAttribute2(), 7);
    EXPECT_EQ(clone->GetMaterial(1), 42);
    EXPECT_EQ(clone->GetParent(), nullptr);
    EXPECT_EQ(OutlineOf(*clone).size(), 4u);
    // Different heads show that the clone has a point list of its own and does not share the
    // original's.
    EXPECT_NE(clone->GetOutline()->GetHead(), element->GetOutline()->GetHead());
}

TEST(CArchiBase, CopyFromKeepsIdentityStoryAndSecondAttribute)
{
    TestElement source, target;
    source.SetName("A");
    source.SetAttribute(3);
    SetOutline(source, {CVector2F(1, 2), CVector2F(3, 4)});
    // The source never sets its second attribute, so a 9 that survives the copy shows that
    // CopyFrom skips it, unlike Clone in the test above.
    target.SetAttribute2(9);
    const int id = target.GetID();
    target.CopyFrom(&source);
    EXPECT_EQ(target.GetID(), id);
    EXPECT_EQ(target.GetAttribute2(), 9);
    EXPECT_EQ(target.GetName(), "A");
    EXPECT_EQ(target.GetAttribute(), 3);
    ExpectPoints(OutlineOf(target), {CVector2F(1, 2), CVector2F(3, 4)});
}

TEST(CArchiBase, RelationTestsLeaveTheCallersPolylineAlone)
{
    TestElement room(kTypeRoom);
    SetRectangle(room, 0, 0, 1000, 1000);
    // These corners go up, right and down, which is clockwise, so a test that needs the other turn
    // has to work on a reversed copy.
    CPolylist2F clockwise;
    for (auto [x, y] : {std::pair{100.0, 100.0}, {100.0, 200.0}, {200.0, 200.0}, {200.0, 100.0}})
        clockwise.AddPoint(x, y);
    const auto before = clockwise.Values();

    EXPECT_TRUE(room.ContainsPolyline(&clockwise));
    EXPECT_FALSE(room.CrossesPolyline(&clockwise));
    // The question is whether the room lies in the polyline, not the reverse, hence false for the
    // same pair.
    EXPECT_FALSE(room.IsInsidePolyline(&clockwise));
    const auto after = clockwise.Values();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i] == before[i]);
    EXPECT_FALSE(room.CrossesPolyline(nullptr));
}

// A relation test compares counter-clockwise copies: the element's own
// clockwise outline and the caller's list stay as they were, or a test would
// change the saved drawing outside any undo step.
TEST(CArchiBase, RelationTestsLeaveBothOutlinesAsTheyWere)
{
    TestElement room(kTypeRoom);
    SetOutline(room, {CVector2F(0, 0), CVector2F(0, 100), CVector2F(100, 100), CVector2F(100, 0)});
    TestElement inner(kTypeRoom);
    SetOutline(inner, {CVector2F(10, 10), CVector2F(10, 90), CVector2F(90, 90), CVector2F(90, 10)});
    CPolylist2F line;
    line.AddPoint(50, -50);
    line.AddPoint(50, 150);
    // Left open, the list is a single upright segment that enters the room at (50, 0) and leaves
    // it at (50, 100).
    line.closed = 0;
    const std::vector<CVector2F> roomBefore = room.GetOutline()->Values();
    const std::vector<CVector2F> innerBefore = inner.GetOutline()->Values();
    EXPECT_TRUE(room.CrossesPolyline(&line));
    EXPECT_TRUE(room.ContainsPolyline(inner.GetOutline()));
    EXPECT_TRUE(inner.IsInsidePolyline(room.GetOutline()));
    // The comparison includes the order of the points, so a reversal in place would fail here
    // although the shape stays the same.
    EXPECT_EQ(room.GetOutline()->Values(), roomBefore);
    EXPECT_EQ(inner.GetOutline()->Values(), innerBefore);
}

// The tests use an outline as it stands only when it runs counter-clockwise
// and its corners are the box of its points: points moved in place, their
// corners left behind, are still measured where they are, in both turns.
TEST(CArchiBase, RelationTestsMeasureOutlinesWhoseCornersLagBehind)
{
    for (bool clockwise : {false, true}) {
        TestElement room(kTypeRoom);
        if (clockwise)
            SetOutline(room, {CVector2F(0, 0), CVector2F(0, 100), CVector2F(100, 100), CVector2F(100, 0)});
        else
            SetRectangle(room, 0, 0, 100, 100);
        TestElement inner(kTypeRoom);
        // Placed where the room will be after the shift: 10 to 90, plus 1000. Measured by its old
        // corners, 0 to 100, the room would lie far away and both answers would be false.
        SetRectangle(inner, 1010, 10, 1090, 90);
        // Writing through the point pointers moves the points without touching the corners, which
        // is how the lag is made.
        for (auto& point : *room.GetOutline())
            point->x += 1000.0;
        // This is a premise, not a result. If the corners had followed the points, the checks
        // below would prove nothing, so the test stops.
        ASSERT_EQ(room.GetOutline()->maxCorner.x, 100.0) << "the corners no longer lag behind";
        EXPECT_TRUE(room.ContainsPolyline(inner.GetOutline()))
            << (clockwise ? "clockwise" : "counter-clockwise");
        EXPECT_TRUE(inner.IsInsidePolyline(room.GetOutline()))
            << (clockwise ? "clockwise" : "counter-clockwise");
        EXPECT_EQ(room.GetOutline()->maxCorner.x, 100.0) << "a test changed the outline's corners";
    }
}

TEST(CArchiBase, ElementRelationsAskTheRightSide)
{
    TestElement big(kTypeRoom), small(kTypeRoom), apart(kTypeRoom);
    SetRectangle(big, 0, 0, 1000, 1000);
    SetRectangle(small, 100, 100, 200, 200);
    SetRectangle(apart, 5000, 5000, 6000, 6000);
    EXPECT_TRUE(big.ContainsElement(&small));
    EXPECT_TRUE(small.IsInsideElement(&big));
    EXPECT_FALSE(big.IsInsideElement(&small));
    EXPECT_FALSE(big.CrossesElement(&apart));
    // The small square lies 100 inside the big one's edges, so being contained does not count as
    // touching.
    EXPECT_FALSE(big.TouchesElement(&small));
    EXPECT_FALSE(big.IsOnElement(&small));
}

TEST(CArchiBase, MirrorKeepsWindingByReversingPoints)
{
    TestElement element;
    SetOutline(element, {CVector2F(0, 0), CVector2F(50, 0), CVector2F(50, 10)});
    element.MirrorVertical(CVector2F(100, 0));
    // The axis x = 100 takes x to 200 - x, so 0, 50, 50 become 200, 150, 150. Mirroring alone
    // would turn the winding round; listing the points from last to first turns it back, so (50,
    // 10) now leads as (150, 10).
    ExpectPoints(OutlineOf(element), {CVector2F(150, 10), CVector2F(150, 0), CVector2F(200, 0)});
    EXPECT_DOUBLE_EQ(element.GetOutline()->minCorner.x, 150);
    EXPECT_DOUBLE_EQ(element.GetOutline()->maxCorner.x, 200);

    element.MirrorHorizontal(CVector2F(0, 20));
    // The axis y = 20 takes y to 40 - y. The second reversal restores the first order: the point
    // that began at (0, 0) leads again, now at (200, 40).
    ExpectPoints(OutlineOf(element), {CVector2F(200, 40), CVector2F(150, 40), CVector2F(150, 30)});

    TestElement empty;
    empty.MirrorVertical(CVector2F(1, 1));
    EXPECT_TRUE(OutlineOf(empty).empty());
}

TEST(CArchiBase, RotateRecomputesCornersAroundNegativePoints)
{
    TestElement element;
    SetOutline(element, {CVector2F(-300, -100), CVector2F(-100, -100), CVector2F(-100, -50)});
    element.Rotate(CVector2F(0, 0), std::numbers::pi / 2);
    // A quarter turn counter-clockwise takes (x, y) to (-y, x), so (-300, -100) becomes (100,
    // -300).
    ExpectPoints(OutlineOf(element), {CVector2F(100, -300), CVector2F(100, -100), CVector2F(50, -100)});
    const CPolylist2F& outline = *element.GetOutline();
    // A box that started from zero instead of from the first point would give 0 for the least x
    // and for the greatest y, where 50 and -100 are right.
    EXPECT_NEAR(outline.minCorner.x, 50, 1e-9);
    EXPECT_NEAR(outline.minCorner.y, -300, 1e-9);
    EXPECT_NEAR(outline.maxCorner.x, 100, 1e-9);
    EXPECT_NEAR(outline.maxCorner.y, -100, 1e-9);
}

TEST(CArchiBase, SetErasedTellsTheParentAndHidesTheCells)
{
    TestHouse house;
    auto* element = house.Add(std::make_unique<TestElement>());
    element->SetErased(true);
    EXPECT_TRUE(element->IsErased());
    ASSERT_EQ(house.erasedChildren.size(), 1u);
    EXPECT_EQ(house.erasedChildren[0], element);
    EXPECT_EQ(element->GetDisplayGroup()->Visible, 0);
    element->SetErased(false);
    EXPECT_EQ(element->GetDisplayGroup()->Visible, 1);

    // The raw setter changes the flag alone: the cells stay visible, so a caller has to deal with
    // the display itself.
    element->SetErasedRaw(true);
    EXPECT_FALSE(element->IsAlive());
    EXPECT_EQ(element->GetDisplayGroup()->Visible, 1);
    // Restoring and the raw erase together add just one notice to the one from the first erase.
    EXPECT_EQ(house.erasedChildren.size(), 2u);
}

TEST(CArchiBase, IntersectFirstSegments)
{
    TestElement a, b, single;
    SetOutline(a, {CVector2F(0, 0), CVector2F(100, 100)});
    SetOutline(b, {CVector2F(0, 100), CVector2F(100, 0)});
    SetOutline(single, {CVector2F(5, 5)});
    // A marker that lies on neither segment, to show that a failed call leaves the output as it
    // was. An outline of one point has no first segment, so that call fails.
    CVector2F out(-1, -1);
    EXPECT_FALSE(single.IntersectFirstSegments(out, &a));
    EXPECT_TRUE(out == CVector2F(-1, -1));
    EXPECT_TRUE(a.IntersectFirstSegments(out, &b));
    EXPECT_TRUE(out == CVector2F(50, 50));
}

TEST(CArchiBase, AreaIsPositiveInEitherWinding)
{
    TestElement square, reversed, line;
    SetRectangle(square, 0, 0, 100, 50);
    // The same rectangle listed clockwise, for which a signed area sum would come to -5000.
    SetOutline(reversed, {CVector2F(0, 0), CVector2F(0, 50), CVector2F(100, 50), CVector2F(100, 0)});
    SetOutline(line, {CVector2F(0, 0), CVector2F(10, 0)});
    EXPECT_DOUBLE_EQ(square.GetArea(), 5000);
    EXPECT_DOUBLE_EQ(reversed.GetArea(), 5000);
    EXPECT_DOUBLE_EQ(line.GetArea(), 0);
}

TEST(CArchiBase, PointOperationsIgnoreNullAndWalkBothWays)
{
    TestElement element;
    SetOutline(element, {CVector2F(1, 1), CVector2F(2, 2), CVector2F(3, 3)});
    // A null argument leaves the outline as it was rather than emptying it, so the three points
    // are still there after three such calls.
    element.SetSinglePoint(nullptr);
    element.SetPointArray(nullptr);
    element.CopyPointsFrom(nullptr);
    EXPECT_EQ(OutlineOf(element).size(), 3u);

    std::vector<double> forward, backward;
    // GetNextPoint moves the position on itself, and the position turns null after the last point.
    // A step in the loop header would skip points.
    for (auto position = element.GetHeadPointPosition(); position;)
        forward.push_back(element.GetNextPoint(position)->x);
    for (auto position = element.GetTailPointPosition(); position;)
        backward.push_back(element.GetPrevPoint(position)->x);
    EXPECT_EQ(forward, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(backward, (std::vector<double>{3, 2, 1}));

    CVector2F point(7, 7);
    element.SetSinglePoint(&point);
    ExpectPoints(OutlineOf(element), {CVector2F(7, 7)});
    // The single point has replaced the old three, and the distance to it is that of a 3-4-5
    // triangle: 3 across and 4 up.
    EXPECT_DOUBLE_EQ(element.DistanceTo(CVector2F(10, 11)), 5.0);
}

// Only the stored segments count. From (-10, 50) the nearest places on them are the two left
// corners, 10 across and 50 along, about 50.99 away; counting the closing side would give 10.
TEST(CArchiBase, DistanceIgnoresTheClosingSegment)
{
    TestElement element;
    SetRectangle(element, 0, 0, 100, 100);
    // The closing segment runs from (0, 100) to (0, 0).
    EXPECT_DOUBLE_EQ(element.DistanceTo(CVector2F(-10, 50)), std::hypot(10.0, 50.0));
}

TEST(CArchiBase, BasePropertyDialogSaysThereAreNoProperties)
{
    // Declared first, so that it is destroyed last, after the dialog and the element.
    TestModelServices services;
    TestElement element;
    auto dialog = element.CreatePropertyDlg();
    ASSERT_NE(dialog, nullptr);
    // An element without properties still returns a dialog, marked by this template ID, and
    // applying it succeeds.
    EXPECT_EQ(dialog->GetTemplateId(), CPropertyDlg::kNoPropertyTemplate);
    EXPECT_TRUE(element.ApplyPropertyDlg(dialog.get()));
}

TEST(CArchiBase, MoveShiftsPointsAndCorners)
{
    TestElement element;
    SetOutline(element, {CVector2F(0, 0), CVector2F(10, 0)});
    element.Move(CVector2F(5, 5));
    ExpectPoints(OutlineOf(element), {CVector2F(5, 5), CVector2F(15, 5)});
    EXPECT_DOUBLE_EQ(element.GetOutline()->minCorner.x, 5);
}
