/*
 * Carries the initial settings over into the drawing that is already open. Process asks the dialog
 * what to do, rereads the settings file first when the answer is 2, and then calls ApplyToDrawing.
 * That opens one undo step, takes a snapshot of the alive elements and hands them by type to the
 * update functions, which change a copy and swap it in through DrawingUpdate. The settings are
 * read live during the pass, so any rereading has to be finished before it starts.
 */
#include "CInitAppProc.h"

#include "CDrawText.h"
#include "CEnvData.h"
#include "CFittingEx.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CObjectEntry.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CWallEx.h"
#include "DefaultInitialFile.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "InitialFile.h"
#include "MessageBox.h"
#include "ToolMessages.h"
#include "WallThickness.h"

#include <filesystem>
#include <vector>

KV_IMPLEMENT_DYNCREATE(CInitAppProc, CActProc)

namespace {

// The apply flags by name, as the settings holder keeps them.
enum Flag : size_t { R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, W1, W2, W3, F1, F2, F3, F4, D1, D2, D3, D4, D5 };

// Holds what one pass over the drawing needs. It keeps references only, so it must not outlive the
// plan or the settings, and Replace may be called only while a history step is open.
class DrawingUpdate {
public:
    DrawingUpdate(CPlan& plan, const CEnvData& settings)
        : m_plan(plan), m_house(plan.GetHouse()), m_history(plan.GetHistory()), m_settings(settings)
    {
    }

    bool Set(Flag flag) const { return m_settings.InitialApplyFlags[flag] != 0; }
    // Both ends are included, and the range follows the order of the enum: D1 to D5 tests indices
    // 18 to 22. A flag inserted in the middle shifts the index of those after it.
    bool AnySet(Flag first, Flag last) const
    {
        for (size_t flag = first; flag <= last; ++flag)
            if (m_settings.InitialApplyFlags[flag] != 0)
                return true;
        return false;
    }
    const CEnvData& Settings() const { return m_settings; }
    CPlan& Plan() { return m_plan; }

    // The alive elements as they are now: copies added while a pass runs are
    // not visited again.
    std::vector<CArchiBase*> AliveElements()
    {
        std::vector<CArchiBase*> elements;
        // The pointers stay usable while the pass runs, because Replace leaves the original in the
        // house and only marks it erased. Sketches are left out.
        for (auto& child : *m_house.GetChildList())
            if (child && child->IsAlive() && child->GetType() != kTypeSketch)
                elements.push_back(child.get());
        return elements;
    }

    // The copy takes the element's place within the open step.
    void Replace(CArchiBase& element, std::unique_ptr<CArchiBase> copy)
    {
        // The copy gets its story before its shape is built and before it joins the house. The
        // history then records the original as erased and the copy as created, so that undo has
        // both halves of the exchange.
        copy->SetStory(element.GetStory());
        copy->BuildShape();
        element.SetErased(true);
        m_history.Record(&element, CObjectEntry::kErased);
        m_history.Record(m_house.AddChild(std::move(copy)), CObjectEntry::kCreated);
    }

private:
    CPlan& m_plan;
    CHouse& m_house;
    CHouseEditor& m_history;
    const CEnvData& m_settings;
};

// Gives a copy that counts as alive whatever mark it took over from the element. A null clone
// stays null through the callers' dynamic_cast, so their one check covers a failed copy and a
// wrong type alike.
std::unique_ptr<CArchiBase> aliveCopy(CArchiBase& element)
{
    std::unique_ptr<CArchiBase> copy = element.Clone();
    if (copy)
        copy->SetErasedRaw(false);
    return copy;
}

void updateFitting(DrawingUpdate& update, CArchiBase& element)
{
    // Without a flag for fittings no copy is made, so the element is not replaced by an identical
    // one.
    if (!update.Set(F1) && !update.Set(F2))
        return;
    std::unique_ptr<CArchiBase> copy = aliveCopy(element);
    auto* fitting = dynamic_cast<CFittingEx*>(copy.get());
    if (!fitting)
        return;
    // Colour and style go by separate flags; the one not selected keeps the value cloned from the
    // element.
    if (update.Set(F1))
        fitting->m_nColor = update.Settings().HouseFitColor;
    if (update.Set(F2))
        fitting->m_nDrawStyle = update.Settings().HouseFitDraw;
    update.Replace(element, std::move(copy));
}

void updateFixture(DrawingUpdate& update, CArchiBase& element)
{
    if (!update.Set(F3) && !update.Set(F4))
        return;
    std::unique_ptr<CArchiBase> copy = aliveCopy(element);
    auto* fixture = dynamic_cast<CFixtureEx*>(copy.get());
    if (!fixture)
        return;
    // Colour and style are set through the fixture's tree setters here, unlike the plain fields of
    // a fitting.
    if (update.Set(F3))
        fixture->SetColorInTree(update.Settings().HouseFixColor);
    if (update.Set(F4))
        fixture->SetDrawStyleInTree(update.Settings().HouseFixDraw);
    update.Replace(element, std::move(copy));
}

// A face name with its vertical-writing mark as the switch says.
std::string withVerticalMark(std::string face, bool vertical)
{
    // An existing mark is taken off first, so that a face never gets two: "@Face" gives "@Face"
    // when vertical and "Face" when not.
    if (face.rfind('@', 0) == 0)
        face.erase(0, 1);
    return vertical ? "@" + face : face;
}

// Copies the groups whose flags are set from the settings' room type into the room's own data; the
// groups not selected stay as they were.
void copyRoomGroups(const DrawingUpdate& update, const CRoomData& type, CRoomData& room)
{
    if (update.Set(R1))
        room.RoomColor = type.RoomColor;
    // Comes after R1 because it overrides the type's colour: a room of this name takes the wall
    // colour, even when only another flag such as R5 brought it here.
    if (room.Name == "ＲＣ躯体")
        room.RoomColor = static_cast<COLORREF>(update.Settings().WallColor);
    if (update.Set(R4)) {
        room.TextWidth = type.TextWidth;
        room.TextHeight = type.TextHeight;
    }
    // Face and direction go together, so that the mark in the face name agrees with the Vertical
    // value beside it.
    if (update.Set(R2)) {
        room.FaceName = withVerticalMark(type.FaceName, type.Vertical != 0);
        room.Vertical = type.Vertical;
    }
    if (update.Set(R5)) {
        room.BoxFrame = type.BoxFrame;
        room.TextFrmColor = type.TextFrmColor;
    }
    if (update.Set(R3))
        room.TextColor = type.TextColor;
    if (update.Set(R11))
        room.Reverse = type.Reverse;
    // A reference into the room's data, so the setters below change the room itself and not a copy
    // of its pattern.
    CHatchPattern& floor = room.Pattern;
    if (update.Set(R6)) {
        floor.SetPitchY(type.Pattern.PitchY);
        floor.SetPitchX(type.Pattern.PitchX);
    }
    if (update.Set(R9)) {
        floor.SetVertical(type.Pattern.Vertical);
        floor.SetKind(type.Pattern.Kind);
    }
    if (update.Set(R7))
        floor.SetLineType(type.Pattern.LineType);
    if (update.Set(R10))
        floor.SetLineColor(type.Pattern.LineColor);
    if (update.Set(R8))
        floor.SetLineWidth(type.Pattern.LineWidth);
}

void updateRoom(DrawingUpdate& update, CArchiBase& element)
{
    auto* room = dynamic_cast<CRoomEx*>(&element);
    // A room of a type the settings do not know stays as it is.
    const CRoomData* type = room ? update.Settings().RoomTypes.FindByName(room->GetRoomData().Name) : nullptr;
    // An element that is no room ends here as well, since its type was left null.
    if (!type || !update.AnySet(R1, R11))
        return;
    std::unique_ptr<CArchiBase> copy = aliveCopy(element);
    auto* changed = dynamic_cast<CRoomEx*>(copy.get());
    if (!changed)
        return;
    copyRoomGroups(update, *type, changed->GetRoomData());
    update.Replace(element, std::move(copy));
}

void updateWall(DrawingUpdate& update, CArchiBase& element)
{
    const int colour = update.Settings().WallColor;
    // With a change of thickness ChangeWallThickness supplies the new wall, so Replace is not
    // called on this path. The colour is then set on the wall it returned, and the shape is built
    // again to show it.
    if (update.Set(W2)) {
        auto* wall = dynamic_cast<CWallEx*>(&element);
        CWallEx* changed = wall ? ChangeWallThickness(update.Plan(), *wall, update.Settings().WallThickRight,
                                                      update.Settings().WallThickLeft, true)
                                : nullptr;
        if (changed && update.Set(W1)) {
            changed->SetColor(colour);
            changed->BuildShape();
        }
        return;
    }
    if (!update.Set(W1))
        return;
    // A change of colour alone takes the ordinary way of copy and Replace.
    std::unique_ptr<CArchiBase> copy = aliveCopy(element);
    auto* wall = dynamic_cast<CWallEx*>(copy.get());
    if (!wall)
        return;
    wall->SetColor(colour);
    update.Replace(element, std::move(copy));
}

void updateText(DrawingUpdate& update, CArchiBase& element)
{
    if (!update.AnySet(D1, D5))
        return;
    std::unique_ptr<CArchiBase> copy = aliveCopy(element);
    auto* text = dynamic_cast<CDrawText*>(copy.get());
    if (!text)
        return;
    const CFontData& settingsFont = update.Settings().TextFont;
    // The font belongs to the copy, so the original text keeps its old font for undo.
    CFontData& font = text->Font();
    // The text keeps its own orientation whatever the settings' face says.
    if (update.Set(D1))
        font.FaceName = withVerticalMark(settingsFont.GetFaceName(), text->GetVertical() != 0);
    if (update.Set(D2))
        font.TextColor = settingsFont.TextColor;
    if (update.Set(D3)) {
        font.TextWidth = settingsFont.TextWidth;
        font.TextHeight = settingsFont.TextHeight;
    }
    if (update.Set(D4))
        font.BoxFrame = settingsFont.BoxFrame;
    if (update.Set(D5))
        font.Reverse = settingsFont.Reverse;
    update.Replace(element, std::move(copy));
}

} // namespace

int CInitAppProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    // Only the start message does anything; others leave the step as it is.
    if (message != ToolEvent::Start)
        return GetStep();
    ResetStep();
    IToolDialogs* dialogs = GetToolDialogs();
    CPlotApp* app = GetPlotApp();
    // Without dialogs the answer counts as 3, which ends the command with the drawing unchanged.
    // Answer 2 rereads the file before applying, and the remaining answers apply the settings as
    // they stand.
    const int answer = dialogs ? dialogs->RunInitApplyDialog() : 3;
    if (!app || answer == 3)
        return kEnd;
    if (answer == 2)
        rereadCurrentFile(app->GetEnvData());
    ApplyToDrawing(view);
    return kEnd;
}

std::string CInitAppProc::GetPrompt(int)
{
    return "必要な項目を設定してください。";
}

void CInitAppProc::rereadCurrentFile(CEnvData& settings)
{
    // Reading comes first and the message only on failure, so a readable file is taken over
    // silently.
    if (ReadInitialFile(settings, false))
        return;
    KvMessageBox(kNoFileMessage, MB_OK);
    // The built-in settings stand in; the stored settings (library folder,
    // recent files, printer …) are not cleared over one missing file.
    const std::filesystem::path builtIn = DefaultInitialFile::WriteToPrivateTempFile();
    // An empty path means that no temporary file was written; the settings then stay as they are,
    // and the caller still applies them.
    if (builtIn.empty())
        return;
    ReadInitialFileGroups(settings, builtIn.string());
    // The error code overload keeps a failed removal from throwing; the settings have been read by
    // then, so the result is ignored.
    std::error_code error;
    std::filesystem::remove(builtIn, error);
}

void CInitAppProc::ApplyToDrawing(IToolView* view)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CPlotApp* app = GetPlotApp();
    if (!plan || !app)
        return;
    CHouseEditor& history = plan->GetHistory();
    // When no step can be opened nothing is changed, since the replacements could not be recorded
    // as one undo step.
    if (!history.BeginStep(kStepName))
        return;
    DrawingUpdate update(*plan, app->GetEnvData());
    // Fittings and fixtures go first, in a pass of their own. The second loop takes a fresh
    // snapshot, which holds their replacements and no longer the erased originals.
    for (CArchiBase* element : update.AliveElements()) {
        if (element->GetType() == kTypeFitting)
            updateFitting(update, *element);
        else if (element->GetType() == kTypeFixture)
            updateFixture(update, *element);
    }
    for (CArchiBase* element : update.AliveElements()) {
        if (!element->IsAlive())
            continue; // replaced by a wall change earlier in this pass
        if (element->GetType() == kTypeRoom)
            updateRoom(update, *element);
        else if (element->GetType() == kTypeWall)
            updateWall(update, *element);
        else if (element->GetType() == kTypeText)
            updateText(update, *element);
    }
    // Closed even when nothing changed, so that the undo menu names the step.
    history.EndStep();
    // The palette shows the applied line settings and wall thickness, which
    // the next wall takes from it.
    if (IToolDialogs* dialogs = GetToolDialogs())
        dialogs->ShowDrawingDefaults();
    view->Invalidate();
}
