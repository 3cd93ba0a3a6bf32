/*
 * Starts the property command on an edit bench whose dialogs are scripted, then checks which
 * element was edited, what happened to it and what the undo history recorded. PropertyServices
 * hands out dialogs that make one fixed change, AnsweringDialogs returns a preset result instead
 * of waiting for a user, and PropertyBench installs both for its lifetime. An edit leaves the old
 * element erased and a changed one alive in its place, so pointers taken before the command keep
 * naming the old element. Selection order matters, because it decides which element is edited.
 */
#include "CAccessoryPropertyDlg.h"
#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPropertyProc.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CStoryEx.h"
#include "CWallEx.h"
#include "EditBench.h"
#include "IRoomDialog.h"
#include "IToolDialogs.h"
#include "MessageBox.h"
#include "ModelServices.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPropertyCommand = 32810;

// A room dialog that renames the room type it is applied to.
class RenamingRoomDialog : public CPropertyDlg, public IRoomDialog {
public:
    int GetTemplateId() const override { return 662; }
    bool ApplyToRoom(CRoomEx& room) override
    {
        // No test gives its own rooms this name, so finding it later proves that the dialog's
        // change reached the plan.
        room.GetRoomData().Name = "和室";
        return true;
    }
};

// A fitting dialog that widens the fitting.
class WideningDialog : public CAccessoryPropertyDlg {
public:
    int GetTemplateId() const override { return 212; }
    void SetElement(CArchiBase* element) override { shown = element; }
    bool ApplyToElement(CArchiBaseAccessory* element) override
    {
        element->m_dWidth = 1820.0;
        return true;
    }
    CArchiBase* shown = nullptr;
};

class PropertyServices : public EditModelServices {
public:
    std::unique_ptr<CPropertyDlg> CreateRoomSetupDlg(CRoomEx& room) override
    {
        // Logged before the dialog is applied, so the list holds the old name and tells which room
        // was picked.
        roomsAsked.push_back(room.GetRoomData().Name);
        return std::make_unique<RenamingRoomDialog>();
    }
    std::unique_ptr<CAccessoryPropertyDlg> CreateFittingPropertyDlg() override
    {
        return std::make_unique<WideningDialog>();
    }
    std::vector<std::string> roomsAsked;
};

// Answers every property dialog with the scripted result and notes the hook.
class AnsweringDialogs : public IToolDialogs {
public:
    int RunRoomNameDialog(int, int, int, std::string&) override { return 0; }
    int RunPropertyDialog(CPropertyDlg&, IToolView*, CActProc* proc) override
    {
        ++runs;
        EXPECT_NE(proc, nullptr);
        return answer;
    }
    void OnElementApplied(CPropertyDlg&, IToolView*, CArchiBase* element) override
    {
        applied = element;
        // Has to be sampled inside the hook: once the command has returned, a test can no longer
        // see whether the step was open at this moment.
        stepOpenWhenApplied = history && history->GetOpenStep() != nullptr;
    }
    int answer = IDOK;
    int runs = 0;
    CArchiBase* applied = nullptr;
    CHouseEditor* history = nullptr;
    bool stepOpenWhenApplied = false;
};

// The services and dialogs are installed globally but owned here. The destructor body runs before
// the members are destroyed, so the globals are switched back while both objects still exist.
struct PropertyBench : EditBench {
    PropertyBench()
    {
        ModelServices::Install(&properties);
        dialogs.history = &plan.GetHistory();
        SetToolDialogs(&dialogs);
    }
    ~PropertyBench()
    {
        SetToolDialogs(nullptr);
        ModelServices::Install(&services);
    }
    // Adds the elements in the order given, which the tests rely on to say which entry comes
    // first.
    void SelectOnly(std::initializer_list<CArchiBase*> elements)
    {
        Selection().DeselectAll();
        for (CArchiBase* element : elements)
            Selection().Add(element, 1);
    }
    std::vector<CRoomEx*> AliveRooms()
    {
        std::vector<CRoomEx*> rooms;
        for (CArchiBase* element : Alive(kTypeRoom))
            rooms.push_back(static_cast<CRoomEx*>(element));
        return rooms;
    }
    PropertyServices properties;
    AnsweringDialogs dialogs;
};

} // namespace

TEST(PropertyCommand, EditsTheTypesThatHaveTheirOwnDialogs)
{
    // The number is streamed into the message because a failure inside the loop would not show
    // which type it was.
    for (int type : {4, 25, 26, 27, 28, 29, 30, 31})
        EXPECT_TRUE(CPropertyProc::IsEditedType(type)) << type;
    for (int type : {1, 2, 5, 6, 7, 8, 9, 10, 13, 14})
        EXPECT_FALSE(CPropertyProc::IsEditedType(type)) << type;
}

TEST(PropertyCommand, AWallThenARoomEditsTheRoomInOneUndoStep)
{
    PropertyBench bench;
    CRoomEx* room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
    CWallEx* wall = bench.AddWall({0, 0}, {3640, 0});
    bench.SelectOnly({wall, room});
    // Counted after the setup, so that steps + 1 below measures the command alone.
    const int steps = bench.plan.GetHistory().GetStepCount();

    bench.Start(kPropertyCommand);

    EXPECT_EQ(bench.properties.roomsAsked, std::vector<std::string>{"洋室"});
    EXPECT_TRUE(room->IsErased());
    EXPECT_TRUE(wall->IsAlive());
    ASSERT_EQ(bench.AliveRooms().size(), 1u);
    CRoomEx* edited = bench.AliveRooms()[0];
    EXPECT_EQ(edited->GetRoomData().Name, "和室");
    EXPECT_EQ(edited->GetStory()->m_nNumber, 1);
    // The hook receives the replacement, not the room that was selected.
    EXPECT_EQ(bench.dialogs.applied, edited);
    EXPECT_TRUE(bench.dialogs.stepOpenWhenApplied);
    EXPECT_TRUE(bench.Selection().IsEmpty());
    EXPECT_EQ(bench.UndoName(), CPropertyProc::kStepCaption);
    EXPECT_EQ(bench.plan.GetHistory().GetStepCount(), steps + 1);

    // One undo has to bring the old room back and remove the new one, which shows that both
    // changes share a step.
    ASSERT_TRUE(bench.plan.GetHistory().Undo());
    EXPECT_TRUE(room->IsAlive());
    EXPECT_TRUE(edited->IsErased());
}

TEST(PropertyCommand, CancelChangesNothing)
{
    PropertyBench bench;
    CRoomEx* room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
    bench.SelectOnly({room});
    const std::string undo = bench.UndoName();
    // A copy left behind in the house would raise this count even with the original room
    // untouched.
    const int children = bench.plan.GetHouse().GetChildList()->GetCount();

    // A Windows dialog call returns -1 when it fails, and that must count as a cancel. Both
    // answers run on one bench, so the second pass also needs the selection to have survived the
    // first.
    for (int answer : {static_cast<int>(IDCANCEL), -1}) {
        bench.dialogs.answer = answer;
        bench.Start(kPropertyCommand);
        EXPECT_TRUE(room->IsAlive());
        EXPECT_EQ(bench.Selected(), std::vector<CArchiBase*>{room});
        EXPECT_EQ(bench.UndoName(), undo);
        EXPECT_EQ(bench.plan.GetHouse().GetChildList()->GetCount(), children);
        EXPECT_EQ(bench.dialogs.applied, nullptr);
    }
    EXPECT_EQ(bench.dialogs.runs, 2);
}

TEST(PropertyCommand, TwoRoomsEditOnlyTheFirst)
{
    PropertyBench bench;
    CRoomEx* first = bench.AddRoom("洋室", 0, 0, 3640, 2730);
    CRoomEx* second = bench.AddRoom("台所", 3640, 0, 7280, 2730);
    // The room created second is selected first, so the expected 台所 shows that selection order
    // counts, not creation order.
    bench.SelectOnly({second, first});
    bench.Start(kPropertyCommand);
    EXPECT_EQ(bench.properties.roomsAsked, std::vector<std::string>{"台所"});
    EXPECT_TRUE(first->IsAlive());
    EXPECT_TRUE(second->IsErased());
}

// The first entry decides for the whole selection: the room on story 1 could be edited, yet it is
// not used as a fallback and no dialog runs.
TEST(PropertyCommand, AFirstEntryOnAnotherStoryEditsNothing)
{
    PropertyBench bench;
    CStoryData* upper = bench.plan.GetHouse().GetStoryList()->FindByNumber(2);
    ASSERT_NE(upper, nullptr);
    CRoomEx* above = AddRoomToPlan(bench.plan, upper, "洋室", 0, 0, 3640, 2730);
    CRoomEx* here = bench.AddRoom("洋室", 0, 0, 3640, 2730);
    bench.SelectOnly({above, here});
    bench.Start(kPropertyCommand);
    EXPECT_EQ(bench.dialogs.runs, 0);
    EXPECT_TRUE(above->IsAlive());
    EXPECT_TRUE(here->IsAlive());
}

TEST(PropertyCommand, AFittingIsEditedOnlyWhenNothingElseIs)
{
    PropertyBench bench;
    CRoomEx* room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
    CWallEx* wall = bench.AddWall({0, 0}, {3640, 0});
    CFittingEx* door = bench.AddFitting({1820, 0}, 780, 0);

    // The door comes first here and still loses to the room, so for fittings order alone does not
    // decide.
    bench.SelectOnly({door, wall, room});
    bench.Start(kPropertyCommand);
    EXPECT_TRUE(room->IsErased()) << "picking a room picks its doors too; the room is meant";
    EXPECT_TRUE(door->IsAlive());

    // With the room gone from the selection the door is edited, although a wall precedes it. Its
    // width goes from 780 to the dialog's 1820.
    bench.SelectOnly({wall, door});
    bench.Start(kPropertyCommand);
    EXPECT_TRUE(door->IsErased());
    auto fittings = bench.Alive(kTypeFitting);
    ASSERT_EQ(fittings.size(), 1u);
    EXPECT_DOUBLE_EQ(static_cast<CFittingEx*>(fittings[0])->m_dWidth, 1820.0);
}
