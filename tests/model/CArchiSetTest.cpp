/*
 * Checks the selection set: the code it gives to a mix of types, and the ways it adds, drops or
 * splits off elements by type, part code, display setting, view mode or position. The set lists
 * elements by pointer and does not own them, so a fixture, a house or the test's own stack keeps
 * them alive. Many methods change the list in place, and the tests read the outcome back in list
 * order through typesOf. The tests that search a story give the set its house first.
 */
#include "CArchiSet.h"

#include "CDispData.h"
#include "ElementTestSupport.h"
#include "IDisplayModeValues.h"
#include "IWallSides.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An element with a chosen part code, for the methods that pick by code. The code is assigned in
// the constructor's body because the member belongs to the base class.
class Accessory : public CArchiBaseAccessory {
public:
    Accessory(int type, int partCode) : m_type(type) { m_nPartCode = partCode; }
    int GetType() override { return m_type; }

private:
    int m_type;
};

// A wall that names the room on each side, with null for a side without one. The side indexes the
// array directly, so it must be 0 or 1.
class SidedWall : public TestElement, public IWallSides {
public:
    SidedWall(CArchiBase* first, CArchiBase* second) : TestElement(kTypeWall), rooms{first, second} {}
    CArchiBase* GetSideRoom(int side) override { return rooms[side]; }
    CArchiBase* rooms[2];
};

// A text whose two display values are fixed by the test, which the view mode filter reads through
// IDisplayModeValues.
class ModeText : public TestElement, public IDisplayModeValues {
public:
    ModeText(int first, int second) : TestElement(kTypeText), values{first, second} {}
    int GetDisplayValue1() override { return values[0]; }
    int GetDisplayValue2() override { return values[1]; }
    int values[2];
};

// Answers match kind 1, so that a filter for view mode 0 has something to drop by kind.
class Roof : public TestElement {
public:
    Roof() : TestElement(kTypeRoof) {}
    int GetMatchKind() override { return 1; }
};

// Elements of the given types, owned by the fixture, and a set that lists them.
class SetFixture {
public:
    // The elements sit behind unique_ptr, so the pointers given to a set stay good when the vector
    // grows.
    CArchiBase* Make(int type)
    {
        m_owned.push_back(std::make_unique<TestElement>(type));
        return m_owned.back().get();
    }
    void Fill(CArchiSet& set, std::initializer_list<int> types)
    {
        for (int type : types)
            set.Add(Make(type), 0);
    }
    // Kept in the order of making, so a test can find an element by its place in the list passed
    // to Fill.
    std::vector<std::unique_ptr<CArchiBase>> m_owned;
};

// Lists one type for each entry, so an element that is in the set twice shows up twice.
std::vector<int> typesOf(CArchiSet& set)
{
    std::vector<int> types;
    auto position = set.GetHeadPosition();
    while (position)
        types.push_back(set.GetNext(position)->GetType());
    return types;
}

TEST(CArchiSet, ClassifiesBySelectedTypes)
{
    struct Case {
        std::initializer_list<int> types;
        int expected;
    };
    // Both the types and their number count: one wall gives -2, two walls -7, a wall with a text
    // -8, two walls with a fitting -14. A house alone, or a line with an arc, gives 0 like the
    // empty set.
    const Case cases[] = {
        {{}, 0},
        {{kTypeRoom}, -1},
        {{kTypeWall}, -2},
        {{kTypeFitting}, -3},
        {{kTypeText}, -4},
        {{kTypeFixture}, -12},
        {{kTypeRoom, kTypeRoom}, -5},
        {{kTypeRoom, kTypeWall}, -13},
        {{kTypeFitting, kTypeText}, -6},
        {{kTypeWall, kTypeWall}, -7},
        {{kTypeWall, kTypeText}, -8},
        {{kTypeWall, kTypeWall, kTypeFitting}, -14},
        {{kTypeCompass}, -10},
        {{kTypePolygonStair}, -11},
        {{kTypeFixture, kTypeFixture, kTypeFixture}, -15},
        {{kTypeHouse}, 0},
        {{kTypeLine, kTypeArc}, 0},
    };
    for (const Case& c : cases) {
        SetFixture elements;
        CArchiSet set;
        elements.Fill(set, c.types);
        EXPECT_EQ(set.Classify(), c.expected) << "case " << (&c - cases);
    }
}

TEST(CArchiSet, ToggleRemovesSharedElementsButKeepsSharedWallsTwice)
{
    SetFixture elements;
    CArchiBase* room = elements.Make(kTypeRoom);
    CArchiBase* wall = elements.Make(kTypeWall);
    CArchiBase* text = elements.Make(kTypeText);
    CArchiSet set, other;
    set.Add(room, 0);
    set.Add(wall, 0);
    other.Add(room, 0);
    other.Add(wall, 0);
    other.Add(text, 0);
    // The shared room drops out of both lists. The shared wall stays and is appended once more,
    // and the text, found only in other, is appended after it.
    EXPECT_TRUE(set.ToggleWith(other));
    EXPECT_EQ(typesOf(set), (std::vector<int>{kTypeWall, kTypeWall, kTypeText}));
    // The argument is changed too: it has lost the room, so a caller cannot count on it being
    // whole afterwards.
    EXPECT_EQ(typesOf(other), (std::vector<int>{kTypeWall, kTypeText}));
    // This is the step that brings the doubled wall back to one entry.
    set.RemoveDuplicates();
    EXPECT_EQ(typesOf(set), (std::vector<int>{kTypeWall, kTypeText}));
}

// In the mixed set a room comes before the wall and still goes, so the decision needs the whole
// list and not just the elements passed so far.
TEST(CArchiSet, TypeTableDropsRoomsOnlyBesideOtherElements)
{
    SetFixture elements;
    CArchiSet rooms, mixed;
    elements.Fill(rooms, {kTypeRoom, kTypeRoom});
    elements.Fill(mixed, {kTypeRoom, kTypeWall, kTypeRoom});
    rooms.FilterByTypeTable(0);
    mixed.FilterByTypeTable(0);
    EXPECT_EQ(typesOf(rooms), (std::vector<int>{kTypeRoom, kTypeRoom}));
    EXPECT_EQ(typesOf(mixed), (std::vector<int>{kTypeWall}));
}

TEST(CArchiSet, KeepsTheNthRoomOrText)
{
    SetFixture elements;
    CArchiSet set;
    elements.Fill(set, {kTypeRoom, kTypeWall, kTypeRoom});
    // The number counts from 1 and skips the wall. There is no third room, and the failed call
    // must leave all three entries in place.
    EXPECT_FALSE(set.KeepNthRoomOrText(3));
    EXPECT_EQ(typesOf(set).size(), 3u);
    EXPECT_TRUE(set.KeepNthRoomOrText(2));
    EXPECT_EQ(typesOf(set), (std::vector<int>{kTypeRoom}));
    auto position = set.GetHeadPosition();
    // The second room is the third element made, which the type alone could not tell from the
    // first.
    EXPECT_EQ(set.GetNext(position), elements.m_owned[2].get());
}

TEST(CArchiSet, PickRectangleIsTheSameFromAnyCorners)
{
    CArchiSet a, b;
    a.SetPickRect(CVector2F(0, 0), CVector2F(100, 50));
    b.SetPickRect(CVector2F(100, 0), CVector2F(0, 50));
    // The two calls give opposite diagonals of one rectangle. The corners are sorted first, then
    // listed counter-clockwise from the lower right, so that both come out alike.
    std::vector<CVector2F> expected = {CVector2F(100, 0), CVector2F(100, 50), CVector2F(0, 50),
                                       CVector2F(0, 0)};
    EXPECT_EQ(a.GetPickArea()->Values(), expected);
    EXPECT_EQ(b.GetPickArea()->Values(), expected);
    a.ClearPickArea();
    EXPECT_TRUE(a.GetPickArea()->IsEmpty());
}

TEST(CArchiSet, RemovesTatamiMatsAndAnswersTheLast)
{
    // The fixtures with codes 40966 and 40973 are removed, the fixture with 40964 is not, and the
    // fitting stays as well.
    Accessory mat(kTypeFixture, 40966), table(kTypeFixture, 40964), mat2(kTypeFixture, 40973),
        door(kTypeFitting, 40961);
    CArchiSet set;
    for (CArchiBase* element : std::initializer_list<CArchiBase*>{&mat, &table, &mat2, &door})
        set.Add(element, 0);
    // The result is the last element removed. It is only taken off the list, so the pointer
    // remains usable.
    EXPECT_EQ(set.RemoveListedFixtures(), &mat2);
    EXPECT_EQ(set.CountType(kTypeFixture), 1);
    EXPECT_TRUE(set.ContainsElement(&table));
    EXPECT_TRUE(set.ContainsElement(&door));
}

TEST(CArchiSet, DeselectAllReportsWhetherThereWasAnElement)
{
    SetFixture elements;
    CArchiSet set;
    EXPECT_FALSE(set.DeselectAll());
    elements.Fill(set, {kTypeWall});
    // The reference is held apart from the list, and DeselectAll has to clear it as well, or it
    // would go on pointing at an element that is no longer selected.
    set.SetReference(elements.m_owned[0].get());
    EXPECT_TRUE(set.DeselectAll());
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(set.GetReference(), nullptr);
}

TEST(CArchiSet, ExtentsOfTheDrawnElements)
{
    TestElement room(kTypeRoom), house(kTypeHouse);
    SetRectangle(room, 0, 0, 100, 50);
    SetRectangle(house, -500, -500, 500, 500);
    CArchiSet set;
    CVector2F low, high;
    // An empty set has no box, so the caller must look at the result before using low and high.
    EXPECT_FALSE(set.GetExtents(low, high));
    set.Add(&house, 0);
    set.Add(&room, 0);
    ASSERT_TRUE(set.GetExtents(low, high));
    // The house was added first and spans -500 to 500, yet it does not widen the box: only the
    // room counts.
    EXPECT_EQ(low, CVector2F(0, 0));
    EXPECT_EQ(high, CVector2F(100, 50));
}

TEST(CArchiSet, CollectsFittingsNearAPointByPartCodeRange)
{
    TestHouse house;
    CStoryData* story = house.AddStory("1F", 1);
    std::vector<Accessory*> fittings;
    // All three share one square and one story, so in the calls below only the code range tells
    // them apart.
    for (int code : {10, 20, 30}) {
        auto fitting = std::make_unique<Accessory>(kTypeFitting, code);
        SetRectangle(*fitting, 0, 0, 10, 10);
        fitting->SetStory(story);
        fittings.push_back(house.Add(std::move(fitting)));
    }
    CArchiSet set;
    set.SetHouse(&house);
    std::vector<CArchiBase*> found;
    // With -1 as the upper bound, 20 means exactly 20; an open range would find 30 as well. The
    // point lies on the lower edge, so its distance is 0.
    EXPECT_EQ(set.CollectNearOnStory(found, CVector2F(5, 0), 1.0, kTypeFitting, 1, 20, -1), 1);
    EXPECT_EQ(found.front(), fittings[1]);
    // The upper bound is included: 15 to 30 takes the codes 20 and 30.
    EXPECT_EQ(set.CollectNearOnStory(found, CVector2F(5, 0), 1.0, kTypeFitting, 1, 15, 30), 2);
    EXPECT_EQ(set.CollectNearOnStory(found, CVector2F(5, 0), 1.0, kTypeFitting, 1, -1, -1), 3);
    // The story number is now 2, while the fittings are on story 1.
    EXPECT_EQ(set.CollectNearOnStory(found, CVector2F(5, 0), 1.0, kTypeFitting, 2, -1, -1), 0);
}

TEST(CArchiSet, SplitsOffTheWallsOnTheBoundaryOfTheSelectedRooms)
{
    TestElement room(kTypeRoom), outsideRoom(kTypeRoom), door(kTypeFitting), table(kTypeFixture);
    // Three cases: a selected room with nothing on the far side, a selected room facing one that
    // is not selected, and no room on either side.
    SidedWall inner(&room, nullptr), between(&room, &outsideRoom), free(nullptr, nullptr);
    SetOutline(between, {CVector2F(0, 0), CVector2F(1000, 0)});
    // The door runs along the wall between the rooms, 5 away from it, and so belongs to that wall.
    SetOutline(door, {CVector2F(500, 5), CVector2F(800, 5)});
    CArchiSet set, other;
    for (CArchiBase* element :
         std::initializer_list<CArchiBase*>{&room, &inner, &between, &free, &door, &table})
        set.Add(element, 0);
    // Only the wall with an unselected room on its far side moves to other. The door on it leaves
    // the set but does not go to other, while the two remaining walls stay.
    set.SplitOffBoundaryWalls(nullptr, other);
    EXPECT_EQ(typesOf(set), (std::vector<int>{kTypeRoom, kTypeWall, kTypeWall, kTypeFixture}));
    EXPECT_TRUE(set.ContainsElement(&inner));
    EXPECT_TRUE(set.ContainsElement(&free));
    EXPECT_FALSE(set.ContainsElement(&door));
    EXPECT_EQ(typesOf(other), (std::vector<int>{kTypeWall}));

    // Without a selected room there is no boundary, so the wall stays although one of its rooms is
    // the same as before.
    CArchiSet noRooms, untouched;
    noRooms.Add(&between, 0);
    noRooms.SplitOffBoundaryWalls(nullptr, untouched);
    EXPECT_EQ(typesOf(noRooms), (std::vector<int>{kTypeWall}));
    EXPECT_TRUE(untouched.IsEmpty());
}

TEST(CArchiSet, ViewModeFilterKeepsAnnotationsByTheirValuesAndOthersByMatchKind)
{
    TestElement wall(kTypeWall);
    Roof roof;
    // The first text stays although its 5 does not match mode 0, because its first value is 1. The
    // other two have 0 there, and the second value decides: 0 matches the mode, 1 does not.
    ModeText everywhere(1, 5), planOnly(0, 0), roofOnly(0, 1);
    CArchiSet set;
    for (CArchiBase* element :
         std::initializer_list<CArchiBase*>{&wall, &roof, &everywhere, &planOnly, &roofOnly})
        set.Add(element, 0);
    set.FilterByViewMode(0);
    EXPECT_EQ(typesOf(set), (std::vector<int>{kTypeWall, kTypeText, kTypeText}));
    EXPECT_TRUE(set.ContainsElement(&planOnly));
    EXPECT_FALSE(set.ContainsElement(&roofOnly));
}

} // namespace

namespace {

// Sets five switches to one value, so a test can start from all of them shown or hidden and then
// change one. Other fields keep their defaults.
CDispData displayShowing(int shown)
{
    CDispData display;
    display.DisplayRoom = display.DisplayWall = display.DisplayPost = shown;
    display.DisplayFixture = display.DisplayOpening = shown;
    return display;
}

// An element that touches one other element.
class Toucher : public TestElement {
public:
    Toucher(int type, CArchiBase* touched) : TestElement(type), m_touched(touched) {}
    // Compares by identity, so the outlines play no part. The answer holds from this side only:
    // the wall says it touches the room, but the room is not told.
    bool TouchesElement(CArchiBase* other) override { return other == m_touched; }

private:
    // Not owned; the touched element has to live as long as it may be compared.
    CArchiBase* m_touched;
};

// A room with a wall touching it, a door touching the wall, a table inside the
// room and a post far away, all on one story.
struct RoomWithContents {
    // The order matters: place needs the story, the wall needs the room it touches, and the door
    // needs the wall.
    RoomWithContents()
    {
        story = house.AddStory("1F", 1);
        room = place(std::make_unique<TestElement>(kTypeRoom), {CVector2F(0, 0), CVector2F(3000, 0), CVector2F(3000, 3000), CVector2F(0, 3000)});
        wall = place(std::make_unique<Toucher>(kTypeWall, room),
                     {CVector2F(0, -120), CVector2F(3000, -120), CVector2F(3000, 0), CVector2F(0, 0)});
        door = place(std::make_unique<Toucher>(kTypeFitting, wall),
                     {CVector2F(1000, -120), CVector2F(1800, -120), CVector2F(1800, 0), CVector2F(1000, 0)});
        table = place(std::make_unique<TestElement>(kTypeFixture),
                      {CVector2F(1000, 1000), CVector2F(1500, 1000), CVector2F(1500, 1500), CVector2F(1000, 1500)});
        post = place(std::make_unique<TestElement>(kTypePost), {CVector2F(9000, 9000), CVector2F(9100, 9000), CVector2F(9100, 9100)});
    }
    // The outline and story are set before the move, because the local pointer is empty
    // afterwards. Use the returned pointer from then on.
    CArchiBase* place(std::unique_ptr<TestElement> element, std::initializer_list<CVector2F> outline)
    {
        SetOutline(*element, outline);
        element->SetStory(story);
        return house.Add(std::move(element));
    }
    // Owns the elements, so the plain pointers below are good only while this struct lives.
    TestHouse house;
    CStoryData* story;
    CArchiBase *room, *wall, *door, *table, *post;
};

} // namespace

TEST(CArchiSet, SelectByDisplayAddsWhatLiesOnTheSelectedRoomsAndWalls)
{
    RoomWithContents plan;
    CArchiSet set;
    set.SetHouse(&plan.house);
    set.Add(plan.room, 0);
    set.Add(plan.wall, 0);
    set.SelectByDisplay(plan.story, displayShowing(1), 0);
    EXPECT_TRUE(set.ContainsElement(plan.wall));
    EXPECT_TRUE(set.ContainsElement(plan.door));
    EXPECT_TRUE(set.ContainsElement(plan.table));
    EXPECT_FALSE(set.ContainsElement(plan.post));
    // The wall was selected and also touches the selected room, but it must not be listed twice.
    EXPECT_EQ(set.CountType(kTypeWall), 1);

    CArchiSet hidden;
    hidden.SetHouse(&plan.house);
    hidden.Add(plan.room, 0);
    hidden.Add(plan.wall, 0);
    hidden.SelectByDisplay(plan.story, displayShowing(0), 0);
    // Switches that are off stop new elements from being added; they do not take out what was
    // already selected.
    EXPECT_EQ(typesOf(hidden), (std::vector<int>{kTypeRoom, kTypeWall}));

    CArchiSet fittingsOnly;
    fittingsOnly.SetHouse(&plan.house);
    fittingsOnly.Add(plan.room, 0);
    fittingsOnly.Add(plan.door, 0);
    // With 1 as the last argument only fittings are left, so the selected room goes although rooms
    // are shown.
    fittingsOnly.SelectByDisplay(plan.story, displayShowing(1), 1);
    EXPECT_EQ(typesOf(fittingsOnly), (std::vector<int>{kTypeFitting}));
}

TEST(CArchiSet, FilterByDisplayKeepsTheShownTypes)
{
    RoomWithContents plan;
    CArchiSet set;
    for (CArchiBase* element : {plan.room, plan.wall, plan.table})
        set.Add(element, 0);
    CDispData display = displayShowing(1);
    display.DisplayWall = 0;
    // Unlike SelectByDisplay, this removes elements already in the set and adds none, and it works
    // here without a house.
    set.FilterByDisplay(plan.story, display);
    EXPECT_EQ(typesOf(set), (std::vector<int>{kTypeRoom, kTypeFixture}));
}
