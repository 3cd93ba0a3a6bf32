/*
 * Checks what a CHouse does with its elements as a whole: finding stories, counting rooms,
 * rebuilding, storing and loading, and above all the order of drawing. LoggedElement writes its
 * draw and build calls into a log shared through HouseFixture, so a drawing becomes a list of
 * strings that can be compared exactly. The settings in effect during a call come from the shared
 * CDrawContext, which the house sets while it draws and which the elements read to form their log
 * entries.
 */
#include "CHouse.h"
#include "CDispData.h"
#include "CDrawContext.h"
#include "CGroundData.h"
#include "CRecordingDC.h"
#include "CSketch.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "ElementTestSupport.h"
#include "IHouseDisplay.h"
#include "IHousePlan.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// An element of any kind that writes each drawing it is asked for into a shared log.
class LoggedElement : public CArchiBase, public IRoomPlacement, public IHouseDisplay {
public:
    LoggedElement(std::vector<std::string>& log, std::string name, int type)
        : log(log), name(std::move(name)), type(type)
    {
    }
    int GetType() override { return type; }
    int Draw(CDC*, CViewTransform*, const CVector2F&) override
    {
        log.push_back(name + (CDrawContext::Current().m_bStructureColor ? "*" : "") +
                      (CDrawContext::Current().m_bCompassDraw ? "@" : "") + "/" +
                      std::to_string(CDrawContext::Current().m_nDrawPass));
        return 1;
    }
    // Writes the mode in brackets, as in "wall(100)/0". The colour flag is not shown here, so a
    // missing "*" in such an entry says nothing about it.
    int DrawWithMode(CDC*, CViewTransform*, const CVector2F&, int mode) override
    {
        log.push_back(name + "(" + std::to_string(mode) + ")/" +
                      std::to_string(CDrawContext::Current().m_nDrawPass));
        return 1;
    }
    // Logs before running the hook, so the log keeps the order of visits even if the hook changes
    // other elements.
    CCellCompo* BuildShape() override
    {
        log.push_back("build " + name);
        if (onBuild)
            onBuild();
        return CArchiBase::BuildShape();
    }
    double GetArea() override { return area; }
    std::string GetRoomTypeName() override { return roomType; }
    void BuildPiecePolygons(CTypedArray&) override {}
    int GetWallKind() override { return wallKind; }
    int GetDisplayFlag() override { return displayFlag; }
    bool IsDrawnBeforeWalls() override { return beforeWalls; }
    bool IsShownOnEveryStory() override { return everyStory; }
    bool IsStoryBound() override { return storyBound; }

    std::vector<std::string>& log;
    std::function<void()> onBuild;
    std::string name;
    int type;
    double area = 0.0;
    std::string roomType = "洋室";
    int wallKind = 0;
    // Any element is visible by default; the drawing test sets 0 to make one fixture disappear.
    int displayFlag = 1;
    bool beforeWalls = false;
    bool everyStory = false;
    // Decides whether a compass on another story is left out of the drawing.
    bool storyBound = false;
};

// Switches on the four building groups and leaves the other switches at their defaults, with which
// texts, dimensions and the compass are drawn.
class TestPlan : public IHousePlan {
public:
    TestPlan()
    {
        display.DisplayRoom = display.DisplayWall = display.DisplayFixture = display.DisplayOpening = 1;
    }
    const CDispData& GetDisplaySwitches() const override { return display; }
    // The log pointer starts as null, so it has to be set before the first drawing; HouseFixture
    // does that. The entry has no pass suffix.
    void DrawBackgroundPicture(CDC&, const CViewTransform&) override { log->push_back("picture"); }
    bool HidesBackgroundPicture() const override { return hidePicture; }
    bool HidesGuides() const override { return false; }
    void SetModifiedFlag(bool value) override { modified = value; }

    CDispData display;
    std::vector<std::string>* log = nullptr;
    bool hidePicture = false;
    bool modified = false;
};

// A house with a site and two floors, a plan and a view showing the first floor. Tests add
// elements, change the plan or the view, and compare the log.
struct HouseFixture {
    HouseFixture()
    {
        site = house.GetStoryList()->Add(std::make_unique<CGroundData>());
        site->SetName("敷地");
        first = house.GetStoryList()->Add(std::make_unique<CStoryData>());
        first->SetName("1階");
        second = house.GetStoryList()->Add(std::make_unique<CStoryData>());
        second->SetName("2階");
        // Numbers the stories once all three are in the list: site 0, first floor 1, second floor
        // 2. The counts and searches rely on these numbers.
        house.GetStoryList()->Renumber();
        plan.log = &log;
        house.SetPlan(&plan);
        view.Story = first;
        view.ColourSwitch = 0;
    }

    // Leaving out the story means the first floor, so an element without any story has to be made
    // by calling SetStory(nullptr) afterwards. The downcast holds because AddChild returns the
    // very element passed in.
    LoggedElement* add(const std::string& name, int type, CStoryData* story = nullptr)
    {
        auto element = std::make_unique<LoggedElement>(log, name, type);
        element->SetStory(story ? story : first);
        return static_cast<LoggedElement*>(house.AddChild(std::move(element)));
    }

    // Clears the log first, so the result covers exactly one drawing and nothing from building or
    // earlier drawings.
    std::vector<std::string> draw(bool printing = false)
    {
        log.clear();
        CRecordingDC dc(printing);
        house.Draw(&dc, &view, CVector2F());
        return log;
    }

    CHouse house;
    CStoryData* site;
    CStoryData* first;
    CStoryData* second;
    TestPlan plan;
    CViewTransform view;
    std::vector<std::string> log;
};

// Runs through all names for one pass before starting the next: {"a", "b"} gives a/0, b/0, a/1,
// b/1, a/2, b/2. The house draws a group in the same way, not one element three times in a row.
std::vector<std::string> Repeat(const std::vector<std::string>& names, const std::string& suffixes = "012")
{
    std::vector<std::string> result;
    for (char pass : suffixes)
        for (const std::string& name : names)
            result.push_back(name + "/" + pass);
    return result;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> result;
    for (const auto& part : parts)
        result.insert(result.end(), part.begin(), part.end());
    return result;
}

} // namespace

TEST(House, IdentityAndFoundationValues)
{
    CHouse house;
    EXPECT_EQ(house.GetID(), CHouse::kHouseID);
    EXPECT_EQ(house.GetType(), kTypeHouse);
    EXPECT_EQ(house.GetFoundationHeight(), 300);
    EXPECT_EQ(house.GetFoundationMaterial(0), 139776);
    EXPECT_EQ(house.GetFoundationMaterial(1), 205312);
    // Only 0 and 1 are material slots. Reading slot 2 gives 0, and setting it returns 1 instead of
    // the value; setting a real slot returns the new value and leaves the other slot alone.
    EXPECT_EQ(house.GetFoundationMaterial(2), 0);
    EXPECT_EQ(house.SetFoundationMaterial(2, 777), 1);
    EXPECT_EQ(house.SetFoundationMaterial(1, 777), 777);
    EXPECT_EQ(house.GetFoundationMaterial(1), 777);
    EXPECT_EQ(house.GetFoundationMaterial(0), 139776);
    EXPECT_EQ(house.BuildShape(), nullptr);
}

TEST(House, StorySearchesAndNames)
{
    HouseFixture f;
    EXPECT_EQ(f.house.FindStory("2階"), f.second);
    EXPECT_EQ(f.house.ResolveStory("1階"), f.first);
    EXPECT_EQ(f.house.ResolveStory("3階"), nullptr);
    EXPECT_EQ(f.house.FindStoryByNumber(0), f.site);
    // The existing entry must survive, since the names are appended in story order.
    std::vector<std::string> names{"before"};
    EXPECT_TRUE(f.house.GetStoryNames(names));
    EXPECT_EQ(names, (std::vector<std::string>{"before", "敷地", "1階", "2階"}));
    f.house.SetPlanModified(true);
    EXPECT_TRUE(f.plan.modified);
}

TEST(House, CountsSkipErasedAndStorylessElements)
{
    HouseFixture f;
    f.add("room", kTypeRoom)->area = 10.0;
    f.add("room2", kTypeRoom)->area = 5.0;
    // Each room that must not count is wrong in one way: erased, on another story, or without a
    // story. That leaves 10 + 5 = 15 on story 1.
    f.add("erased", kTypeRoom)->SetErasedRaw(true);
    f.add("other", kTypeRoom, f.second)->area = 100.0;
    LoggedElement* storyless = f.add("storyless", kTypeRoom);
    // A null story must be passed over by the counting, which otherwise asks each element's story
    // for its number.
    storyless->SetStory(nullptr);
    f.add("fixture", kTypeFixture);
    EXPECT_EQ(f.house.CountRooms(1), 2);
    EXPECT_EQ(f.house.SumRooms(1), 15.0);
    EXPECT_EQ(f.house.CountRooms(2), 1);
    EXPECT_EQ(f.house.CountFixtures(1), 1);
    EXPECT_EQ(f.house.CountFixtures(2), 0);
}

// Of two live options holders Update erases the earlier one, and FindSketch then returns the
// survivor.
TEST(House, UpdateKeepsOnlyTheLastOptionsHolder)
{
    HouseFixture f;
    CArchiBase* older = f.house.AddChild(std::make_unique<CSketch>());
    CArchiBase* newer = f.house.AddChild(std::make_unique<CSketch>());
    f.house.Update();
    EXPECT_TRUE(older->IsErased());
    EXPECT_TRUE(newer->IsAlive());
    EXPECT_EQ(f.house.FindSketch(), newer);
}

// The house rebuilds its alive elements, wherever they stand in its list, and
// then once more; one erased meanwhile by an earlier one's rebuild is left as
// it is, and elements erased over a long session are never visited.
TEST(House, UpdateRebuildsAliveElementsTwiceInHouseOrder)
{
    HouseFixture f;
    LoggedElement* room = f.add("room", kTypeRoom);
    f.add("erased wall", kTypeWall)->SetErased(true);
    LoggedElement* wall = f.add("wall", kTypeWall, f.second);
    LoggedElement* fixture = f.add("fixture", kTypeFixture);
    // Added after the others but inserted at the front of the list, so it has to be the first one
    // built; the order follows the list, not the time of adding.
    auto head = std::make_unique<LoggedElement>(f.log, "head", kTypeWall);
    head->SetStory(f.first);
    f.house.InsertChild(std::move(head));
    f.add("storyless", kTypeRoom)->SetStory(nullptr);
    // Erases an element that stands later in the list while the first round is running. The
    // fixture was alive when Update began, yet "build fixture" must not appear in either round.
    wall->onBuild = [fixture] { fixture->SetErased(true); };
    f.log.clear();
    f.house.Update();
    // Having no story does not exclude an element from rebuilding, unlike in the counts.
    EXPECT_EQ(f.log, (std::vector<std::string>{"build head", "build room", "build wall", "build storyless",
                                               "build head", "build room", "build wall", "build storyless"}));
    EXPECT_TRUE(fixture->IsErased());
    EXPECT_TRUE(room->IsAlive());
}

TEST(House, RecordRoundTripsWithStoriesFirst)
{
    TestModelServices services;
    HouseFixture f;
    f.house.SetFoundationHeight(450);
    auto post = std::make_unique<TestPost>();
    post->SetStory(f.second);
    f.house.AddChild(std::move(post));
    const std::string bytes = StoreRecord(f.house);
    // A stored text takes four bytes more than its characters here: 10 for "CHouse" and 12 for
    // "CStoryEx". The first story's name comes at byte 22, before any element.
    EXPECT_EQ(bytes.substr(0, 10), Text("CHouse"));
    EXPECT_EQ(bytes.substr(22, 12), Text("CStoryEx"));
    // The size computed in advance must agree with the bytes really written.
    EXPECT_EQ(static_cast<int>(bytes.size()), f.house.GetArchiveSize());

    CHouse loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    EXPECT_EQ(loaded.GetFoundationHeight(), 450);
    EXPECT_EQ(loaded.GetStoryList()->GetCount(), 3);
    ASSERT_EQ(loaded.GetChildList()->GetCount(), 1);
    CArchiBase* child = loaded.GetChildList()->begin()->get();
    // The post must point to the story object of the loaded house, not to the one it was stored
    // from. With the stories read first, that object already exists when the element is loaded.
    EXPECT_EQ(child->GetStory(), loaded.FindStory("2階"));
    EXPECT_EQ(child->GetParent(), &loaded);
    // Storing the loaded house again and comparing bytes also covers the fields that are not
    // checked one by one.
    EXPECT_EQ(StoreRecord(loaded), bytes);

    CHouse wrong;
    // Just one letter differs and the length stays 10, so the rest of the record remains in place
    // and the class name alone causes the failure.
    EXPECT_EQ(LoadFailure(wrong, Text("CHousE") + bytes.substr(10)).m_cause, CArchiveException::badIndex);
}

TEST(HouseDrawing, BuildingPassesInTheirFixedOrder)
{
    HouseFixture f;
    // Added in an order unlike the drawing order.
    f.add("stair", kTypePolygonStair);
    f.add("fitting", kTypeFitting);
    f.add("frame", kTypeRoom)->roomType = "ＲＣ躯体";
    f.add("wall", kTypeWall);
    f.add("porch", kTypeWall)->wallKind = 2;
    f.add("fixture", kTypeFixture);
    f.add("hidden fixture", kTypeFixture)->displayFlag = 0;
    f.add("text", kTypeText)->beforeWalls = true;
    f.add("line", kTypeLine)->beforeWalls = true;
    f.add("dimension", kTypeDimension);
    f.add("bay", kTypeRoom)->roomType = "出窓";
    f.add("room", kTypeRoom);
    f.add("other story", kTypeRoom, f.second);
    f.add("compass", kTypeCompass, f.second);
    f.add("bound compass", kTypeCompass, f.second)->storyBound = true;
    // The background picture appears in the log here because the house holds a CSketch; the
    // drawings compared in the other tests have none and begin directly with the elements.
    f.house.AddChild(std::make_unique<CSketch>());

    // Walls are drawn twice, first with mode 100 and then plainly, and the wall of kind 2 comes
    // before the ordinary one. The bay follows the plain room, and the frame, though also a room,
    // waits until after the walls. The line moves ahead of the walls because of its flag.
    const std::vector<std::string> building{"room",      "bay",  "line",  "fixture", "porch(100)", "porch",
                                            "wall(100)", "wall", "frame", "fitting", "stair"};
    // The picture comes once, then three passes of the building, three of the annotations and
    // three of the compass. The text stays behind the building despite its flag. The compass of
    // the second floor shows as well, but not the bound one.
    EXPECT_EQ(f.draw(),
              Join({{"picture"}, Repeat(building), Repeat({"text", "dimension"}), Repeat({"compass@"})}));
}

// The drawing takes its elements from the house's index of alive ones: the
// first drawing of the walls of every story of the shown number, nothing of
// other numbers, no erased element, and an element revived by undo again.
TEST(HouseDrawing, WallsOfTheShownStoryNumberAndOnlyAliveOnes)
{
    HouseFixture f;
    CStoryData* twin = f.house.GetStoryList()->Add(std::make_unique<CStoryData>());
    twin->SetName("1階別棟");
    // Set by hand after the fixture has numbered its stories, so two stories now share number 1.
    twin->m_nNumber = f.first->m_nNumber;
    f.add("wall", kTypeWall);
    f.add("twin wall", kTypeWall, twin);
    f.add("upper wall", kTypeWall, f.second);
    f.add("upper room", kTypeRoom, f.second);
    LoggedElement* erased = f.add("erased wall", kTypeWall);
    erased->SetErased(true);
    // Draws anew on each call and so sees changes made since the last one. Looking at pass 0 is
    // enough, as the passes repeat the same names.
    auto drawn = [&f](const std::string& name) {
        const std::vector<std::string> log = f.draw();
        return std::find(log.begin(), log.end(), name + "/0") != log.end();
    };
    EXPECT_TRUE(drawn("wall"));
    // A wall on another story with the shown number gets the mode 100 drawing but not the plain
    // one, which is left to the shown story itself.
    EXPECT_TRUE(drawn("twin wall(100)"));
    EXPECT_FALSE(drawn("twin wall"));
    EXPECT_FALSE(drawn("upper wall"));
    EXPECT_FALSE(drawn("upper room"));
    EXPECT_FALSE(drawn("erased wall"));
    // Setting the flag back must return the element to the index, as happens on undo.
    erased->SetErased(false);
    EXPECT_TRUE(drawn("erased wall"));
    f.view.Story = f.second;
    EXPECT_TRUE(drawn("upper wall"));
    EXPECT_TRUE(drawn("upper room"));
    EXPECT_FALSE(drawn("twin wall(100)"));
}

TEST(HouseDrawing, ViewModeAndDisplayFlags)
{
    HouseFixture f;
    f.add("room", kTypeRoom);
    f.add("wall", kTypeWall);
    f.add("text", kTypeText);
    f.add("compass", kTypeCompass);
    // Set after the elements were added, so the text still belongs to mode 0 and disappears along
    // with the building, while the compass remains.
    f.view.Mode = 1;
    // No building at all outside the plan mode; the text was made in mode 0.
    EXPECT_EQ(f.draw(), Repeat({"compass@"}));

    f.view.Mode = 0;
    // Switching walls off removes both of their drawings, the one with mode 100 and the plain one.
    f.plan.display.DisplayWall = 0;
    f.plan.display.DisplayCompass = 0;
    EXPECT_EQ(f.draw(), Join({Repeat({"room"}), Repeat({"text"})}));
}

TEST(HouseDrawing, StructureColourOnPrintersOnly)
{
    HouseFixture f;
    f.add("wall", kTypeWall);
    f.add("porch", kTypeWall)->wallKind = 2;
    f.add("frame", kTypeRoom)->roomType = "ＲＣ躯体";
    f.view.ColourSwitch = 1;
    const auto printed = f.draw(true);
    // The first five entries are the whole of pass 0. On a printer the ordinary wall and the frame
    // get the structure colour, the wall of kind 2 does not.
    EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.begin() + 5),
              (std::vector<std::string>{"porch(100)/0", "porch/0", "wall(100)/0", "wall*/0", "frame*/0"}));
    // On the screen the wall loses the colour but the frame keeps it, so the printer matters for
    // walls alone.
    const auto screen = f.draw(false);
    EXPECT_EQ(std::vector<std::string>(screen.begin(), screen.begin() + 5),
              (std::vector<std::string>{"porch(100)/0", "porch/0", "wall(100)/0", "wall/0", "frame*/0"}));
    // The context is shared, so the house has to reset the colour flag and the pass after drawing;
    // otherwise they would leak into whatever is drawn next.
    EXPECT_FALSE(CDrawContext::Current().m_bStructureColor);
    EXPECT_EQ(CDrawContext::Current().m_nDrawPass, 0);
}
