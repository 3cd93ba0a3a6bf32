/*
 * Exercises the drawing document through the DocumentTest fixture, from menu texts and titles to
 * stories, views and window arrangement. Small fakes stand around the document: a command UI keeps
 * what an update handler sets, a view offers little more than a transform, and a wall reports the
 * rooms it was built with. Tests either take a ready document from NewDrawing or construct
 * CPlotDoc directly on the shared host and read what the host recorded. The host keeps its lists
 * and flags between the steps of a test, so the order of the opens and the clearing of
 * frameCommands matter.
 */
#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "CWallEx.h"
#include "CommandIds.h"
#include "DocumentTestSupport.h"
#include "IToolCommandUi.h"
#include "IToolView.h"

namespace {

// Keeps the last enabled state and text that an update handler set. It starts enabled, so an
// expected false proves that the handler called Enable; check marks are dropped.
class RecordingCommandUi : public IToolCommandUi {
public:
    explicit RecordingCommandUi(unsigned id) : id(id) {}
    unsigned GetId() const override { return id; }
    void Enable(bool on) override { enabled = on; }
    void SetCheck(bool) override {}
    void SetText(const std::string& newText) override { text = newText; }

    unsigned id;
    bool enabled = true;
    std::string text;
};

// The transform is the only working part: the document writes the story and the switches there,
// and the tests read them back. The other calls do nothing or answer null, false or zero.
class TransformOnlyView : public IToolView {
public:
    CViewTransform& GetTransform() override { return transform; }
    CPlan* GetPlan() override { return nullptr; }
    void SendCommand(int) override {}
    bool DeactivateInPlaceItems() override { return false; }
    void Invalidate() override {}
    void DrawOverlay(CCellCompo&) override {}
    bool NearestGridPoint(const CVector2F&, CVector2F&) override { return false; }
    bool IsSnapToGrid() override { return false; }
    bool SnapToAssistLines(CVector2F&, const CVector2F*) override { return false; }
    double SumRoomAreas() override { return 0.0; }

    CViewTransform transform;
};

// A wall that knows the rooms on its sides without a drawing around it.
class WallBetween : public CWallEx {
public:
    WallBetween(CArchiBase* left, CArchiBase* right) : left(left), right(right) {}
    CArchiBase* GetRoom1() override { return left; }
    CArchiBase* GetRoom2() override { return right; }

    // Raw pointers that the wall hands back and does not delete. Both may be the same room, or
    // null.
    CArchiBase* left;
    CArchiBase* right;
};

} // namespace

TEST_F(DocumentTest, UndoAndRedoMenuTextsNameTheStep)
{
    auto drawing = NewDrawing();
    RecordingCommandUi undo(57643), redo(57644);
    drawing->OnUpdateUndo(undo);
    drawing->OnUpdateRedo(redo);
    EXPECT_EQ(undo.text, "元に戻す\tCtrl+Z");
    EXPECT_FALSE(undo.enabled);
    EXPECT_EQ(redo.text, "やり直し\tCtrl+R");
    EXPECT_FALSE(redo.enabled);

    CHouseEditor& history = drawing->GetPlan()->GetHistory();
    // The name given here reappears in the menu text between the verb and the tab, so 壁移動 yields
    // 元に戻す - 壁移動 followed by the shortcut.
    ASSERT_TRUE(history.BeginStep("壁移動"));
    history.Record(drawing->GetPlan()->GetHouse().AddChild(std::make_unique<CFittingEx>()), 1);
    ASSERT_TRUE(history.EndStep());
    drawing->OnUpdateUndo(undo);
    EXPECT_EQ(undo.text, "元に戻す - 壁移動\tCtrl+Z");
    EXPECT_TRUE(undo.enabled);

    // Undoing moves the step to the redo side under the same name. The redo object still holds the
    // disabled state from the first check until it is updated again.
    ASSERT_TRUE(history.Undo());
    drawing->OnUpdateRedo(redo);
    EXPECT_EQ(redo.text, "やり直し - 壁移動\tCtrl+R");
    EXPECT_TRUE(redo.enabled);
}

TEST_F(DocumentTest, SaveCommandsAreOffInLinkedMode)
{
    auto drawing = NewDrawing();
    RecordingCommandUi save(57603);
    drawing->OnUpdateFileSave(save);
    EXPECT_TRUE(save.enabled);
    // Only this flag changes between the two updates, so the handler has to read it afresh on each
    // call.
    drawing->m_bLinkedMode = true;
    drawing->OnUpdateFileSave(save);
    EXPECT_FALSE(save.enabled);
}

TEST_F(DocumentTest, TitleNamesTheLinkWhileItIsValid)
{
    auto drawing = NewDrawing();
    drawing->SetTitle("house.ZCH");
    EXPECT_EQ(drawing->GetTitle(), "house.ZCH");
    drawing->m_bLinkedMode = true;
    drawing->m_strLinkedBaseName = "A-101";
    drawing->SetTitle("house.ZCH");
    EXPECT_EQ(drawing->GetTitle(), "house.ZCH"); // the link is not valid
    // Linked mode, base name and validity are now all set, so A-101 goes before the file title,
    // joined by a colon with a space on each side.
    drawing->m_bLinkValid = true;
    drawing->SetTitle("house.ZCH");
    EXPECT_EQ(drawing->GetTitle(), "A-101 : house.ZCH");
}

TEST_F(DocumentTest, MoveCommandFollowsTheSelection)
{
    auto drawing = NewDrawing();
    // A reference to the tool manager's own set, so the later Add and DeselectAll calls change
    // what MapMoveCommand sees.
    CArchiSet& selection = *drawing->GetToolManager()->GetSelection();
    EXPECT_EQ(drawing->MapMoveCommand(), CommandId::Move); // nothing selected

    CHouse& house = drawing->GetPlan()->GetHouse();
    CArchiBase* fitting = house.AddChild(std::make_unique<CFittingEx>());
    selection.Add(fitting, 0);
    EXPECT_EQ(drawing->MapMoveCommand(), CommandId::MoveFitting);

    CFittingEx roomA, roomB; // stand-ins for two rooms
    // The choice turns on whether the two sides differ: A and B give WallMove, while A and A, or
    // null and null, give the general Move.
    struct Case {
        CArchiBase* left;
        CArchiBase* right;
        int command;
    } cases[] = {{&roomA, &roomB, CommandId::WallMove},
                 {&roomA, &roomA, CommandId::Move}, // a wall inside one room moves with the room
                 {nullptr, nullptr, CommandId::Move}};
    for (const Case& c : cases) {
        // Leaves one selected wall per case. The walls of earlier cases stay in the house but not
        // in the selection.
        selection.DeselectAll();
        CArchiBase* wall = house.AddChild(std::make_unique<WallBetween>(c.left, c.right));
        selection.Add(wall, 0);
        EXPECT_EQ(drawing->MapMoveCommand(), c.command);
    }

    // The last wall is still selected, so this makes a mixed selection of a wall and a fitting,
    // which gets the general command and not MoveFitting.
    selection.Add(fitting, 0);
    EXPECT_EQ(drawing->MapMoveCommand(), CommandId::Move);
}

TEST_F(DocumentTest, CurrentStoryIsLookedUpByName)
{
    auto drawing = NewDrawing();
    TransformOnlyView view;
    EXPECT_EQ(drawing->SetCurrentStory(&view, "no such story"), nullptr);
    EXPECT_EQ(view.transform.Story, nullptr);

    CStoryData* first = drawing->GetPlan()->GetHouse().FindStoryByNumber(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(drawing->SetCurrentStory(&view, first->GetName()), first);
    // A successful lookup sets the story pointer and the story text of the view together; the two
    // have to stay in step.
    EXPECT_EQ(view.transform.Story, first);
    EXPECT_EQ(view.transform.StoryText, first->GetName());
}

TEST_F(DocumentTest, UntouchedNewDrawing)
{
    auto drawing = NewDrawing();
    EXPECT_TRUE(drawing->IsUntouchedNew()); // only the plan options holder
    drawing->SetModifiedFlag(true);
    EXPECT_FALSE(drawing->IsUntouchedNew());
    // With the flag cleared again, the false below can only come from the added fitting: content
    // alone makes a drawing count as touched.
    drawing->SetModifiedFlag(false);
    drawing->GetPlan()->GetHouse().AddChild(std::make_unique<CFittingEx>());
    EXPECT_FALSE(drawing->IsUntouchedNew());
}

TEST_F(DocumentTest, WindowsAreArrangedAfterNewAndOpen)
{
    constexpr int tile = 57651, standard = 33001, whole = 33002;
    auto saved = NewDrawing();
    ASSERT_TRUE(saved->DoSave(Path("w.ZCH")));

    // The only drawing.
    CPlotDoc only(&host);
    // The host's document list is filled by hand here and again before the later cases that need
    // other drawings in it.
    host.documents = {&only};
    ASSERT_TRUE(only.OnNewDocument());
    EXPECT_EQ(host.frameCommands, (std::vector<int>{tile, standard}));
    host.frameCommands.clear();
    // With this flag set, opening asks for the standard and whole commands but leaves out tiling,
    // although the drawing is still the only one.
    host.restricted = true;
    ASSERT_TRUE(only.OnOpenDocument(Path("w.ZCH")));
    EXPECT_EQ(host.frameCommands, (std::vector<int>{standard, whole}));
    host.restricted = false;

    // A new drawing joins the list only once made: the one open is not tiled aside.
    CPlotDoc another(&host);
    host.frameCommands.clear();
    ASSERT_TRUE(another.OnNewDocument());
    EXPECT_EQ(host.frameCommands, (std::vector<int>{standard}));

    // Opened beside an untouched new drawing with one view: that window closes.
    CPlotDoc untouched(&host), second(&host);
    untouched.OnNewDocument();
    TransformOnlyView view;
    untouched.AddView(&view);
    host.documents = {&untouched, &second};
    host.frameCommands.clear();
    ASSERT_TRUE(second.OnOpenDocument(Path("w.ZCH")));
    EXPECT_EQ(host.closedWindows, (std::vector<CPlotDoc*>{&untouched}));
    EXPECT_EQ(host.frameCommands, (std::vector<int>{tile, standard, whole}));
    EXPECT_FALSE(host.firstOpen);

    // Later opens only fit the drawing.
    CPlotDoc third(&host);
    host.documents = {&untouched, &second, &third};
    host.frameCommands.clear();
    ASSERT_TRUE(third.OnOpenDocument(Path("w.ZCH")));
    EXPECT_EQ(host.frameCommands, (std::vector<int>{whole}));
    // The count stays at 1: the untouched drawing is still listed, yet a later open does not close
    // its window again.
    EXPECT_EQ(host.closedWindows.size(), 1u);

    // A batch conversion arranges nothing.
    host.batch = true;
    // Cleared so that the empty check speaks for this open alone; the same document and file sent
    // the whole command a moment ago.
    host.frameCommands.clear();
    ASSERT_TRUE(third.OnOpenDocument(Path("w.ZCH")));
    EXPECT_TRUE(host.frameCommands.empty());
}

TEST_F(DocumentTest, FirstViewTakesThePictureAndColourSwitchesOfTheDrawing)
{
    auto drawing = NewDrawing();
    // Set before saving, so the file carries a 1 that the first view is expected to have as its
    // ColourSwitch after the open.
    drawing->GetPlan()->m_RenderData.Compass = 1;
    ASSERT_TRUE(drawing->DoSave(Path("view.ZCG")));
    TransformOnlyView view;
    // Starts at the opposite of the expected result, so the 0 checked after the open must have
    // been written by it.
    view.transform.PictureShown = 1;
    CPlotDoc shown(&host);
    // The view has to be attached before the open, so that the document finds a first view to
    // write the switches to.
    shown.AddView(&view);
    shown.AddView(&view); // a view is listed once
    EXPECT_EQ(shown.GetViewCount(), 1);
    ASSERT_TRUE(shown.OnOpenDocument(Path("view.ZCG")));
    EXPECT_EQ(view.transform.ColourSwitch, 1);
    EXPECT_EQ(view.transform.PictureShown, 0); // the drawing has no picture shown
    // One removal empties the list because the second AddView did not enter the view again.
    shown.RemoveView(&view);
    EXPECT_EQ(shown.GetFirstPlotView(), nullptr);
}

TEST_F(DocumentTest, NewDrawingStartsFromTheCurrentSettings)
{
    // These must be in place before OnNewDocument, which takes the site size as the plan extent
    // and the grid step as the plan's own.
    app.GetEnvData().SiteSize = CVector2F(20000.0, 15000.0);
    app.GetEnvData().Grid.Step = CVector2F(455.0, 455.0);
    CPlotDoc drawing(&host);
    ASSERT_TRUE(drawing.OnNewDocument());
    EXPECT_EQ(drawing.GetPlanExtent().x, 20000);
    EXPECT_EQ(drawing.GetPlanExtent().y, 15000);
    EXPECT_EQ(drawing.GetPlan()->m_GridData.Step.x, 455.0);
    EXPECT_TRUE(drawing.IsUntouchedNew());
    // Addresses are compared, not contents: the tools must record into the very history that
    // belongs to the plan, or undo would miss their steps.
    EXPECT_EQ(drawing.GetToolManager()->GetHouseEditor(), &drawing.GetPlan()->GetHistory());
    // Taking over the settings is no edit, so the drawing starts both untouched and unmodified.
    EXPECT_FALSE(drawing.IsModified());
}
