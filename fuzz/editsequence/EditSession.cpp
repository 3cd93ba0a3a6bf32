/*
 * Drives the plan's editing tools as a user's hands would. A drawing method first stores the
 * answers that the palette and dialogs will give, then starts a tool by its command number, then
 * sends it mouse and key messages through the document's tool manager. The palette, dialogs and
 * model services are reached through global hooks, which the constructor installs and the
 * destructor takes out, so two sessions must not overlap. Along the way the session notes the
 * selection and its extents before an edit is completed, so that the result can be compared with
 * what the tool started from.
 */
#include "EditSession.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CClipBuffer.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CRoomDataList.h"
#include "CStoryEx.h"
#include "CWallEx.h"
#include "ModelServices.h"
#include "PlanWorkbench.h"
#include "ToolMessages.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr int kRoomCommand = 32774;
constexpr int kWallCommand = 32775;
constexpr int kFittingCommand = 32777;
constexpr int kSelectCommand = 32805;
constexpr int kWallMoveCommand = 33145;
constexpr int kThicknessCommand = 33167;
constexpr int kPasteCommand = 57637;
// Not started as a tool: SendCommand turns it into a message to the manager.
constexpr int kStepBackCommand = 32811;
constexpr int kPolygonRoomCommand = 32868;
constexpr int kCutOutCommand = 33147;
constexpr int kFixtureCommand = 32778;
constexpr int kStairCommand = 33162;
constexpr int kMoveCommand = 32832;
constexpr int kMirrorMoveHorizontalCommand = 33157;
constexpr int kMirrorMoveVerticalCommand = 33158;
constexpr int kRotateCommand = 33183;
constexpr int kRoomNameCommand = 33161;
constexpr int kTextCommand = 33122;
constexpr int kDialogOk = 1;
constexpr int kDialogCancelled = 2;
constexpr int kPolygonInput = 3;

// The palette returns this as the room mode. DrawRoom sets it and DrawPolygonRoom sets
// kPolygonInput, each before its command starts, so neither inherits the other's mode.
constexpr int kRectangleInput = 2;
// The palette row of the Japanese-style rooms, which get tatami.
constexpr int kJapaneseRoomRow = 1;
// A fitting whose side is chosen by a third click.
constexpr int kFacingClickFlag = 0x40000000;
constexpr unsigned kSpaceBar = 32;

CPoint deviceOf(CVector2F at)
{
    // Device y grows downwards, hence the sign change: (455, 910) becomes (455, -910). Halves
    // round away from zero, so an x of 227.5 becomes 228.
    return CPoint{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(-at.y))};
}

} // namespace

void EditSession::View::SendCommand(int commandId)
{
    // Recorded even when no manager is set, in which case nothing else happens.
    commands.push_back(commandId);
    if (!manager)
        return;
    // Stepping back acts on the tool already running, so it is dispatched as a message. Other
    // commands start a tool, after MapRoomCommand has translated the number; Command, by contrast,
    // passes its number on unchanged.
    if (commandId == kStepBackCommand)
        manager->Dispatch(this, WM_PLOT_STEPBACK, 0, CPoint{0, 0});
    else
        manager->StartProc(this, manager->MapRoomCommand(commandId));
}

// Answers from the fields that DrawRoom and DrawPolygonRoom fill in beforehand. The return value
// is the input mode, and the size is always zero.
int EditSession::Palette::GetSelectedPart(int& category, int& button, std::string& name, double& width,
                                          double& depth)
{
    category = roomCategory;
    button = 0;
    name = roomName;
    width = 0.0;
    depth = 0.0;
    return roomMode;
}

int EditSession::Palette::GetSelectedFitting(std::uint32_t* secondCode)
{
    // The second code is optional: a caller that does not want it passes null.
    if (secondCode)
        *secondCode = static_cast<std::uint32_t>(fittingSecondCode);
    return fittingCode;
}

int EditSession::Dialogs::RunRoomNameDialog(int, int, int, std::string& name)
{
    name.clear();
    return 0;
}

bool EditSession::Dialogs::RunWallThickDialog(const std::string&, int& inner, int& outer, bool, int,
                                              int& mode)
{
    // The total is split evenly between the two sides by whole numbers: 120 gives 60 and 60, while
    // 125 gives 62 and 62.
    inner = outer = thickness / 2;
    mode = 0;
    return true;
}

bool EditSession::Dialogs::RunRotateDialog(int& sign, int& degrees)
{
    sign = rotateSign;
    degrees = rotateDegrees;
    return true;
}

bool EditSession::Dialogs::RunRoomRenameDialog(const std::string&, std::string& name)
{
    name = renameTo;
    return true;
}

int EditSession::Dialogs::RunPropertyDialog(CPropertyDlg& dialog, IToolView*, CActProc*)
{
    // Only a text dialog is answered. Other property dialogs count as cancelled.
    auto* text = dynamic_cast<IDrawTextDlg*>(&dialog);
    if (!text)
        return kDialogCancelled;
    std::string shown;
    CFontData font;
    // The font is read first so that it can be handed back unchanged with the new text.
    text->GetText(shown, font);
    text->SetText(typedText, font);
    return kDialogOk;
}

void EditSession::TextDialog::SetText(const std::string& text, const CFontData& font)
{
    // Kept so that GetText returns it; the answer given in RunPropertyDialog travels to the tool
    // this way.
    m_text = text;
    m_font = font;
}

void EditSession::TextDialog::GetText(std::string& text, CFontData& font) const
{
    text = m_text;
    font = m_font;
}

void EditSession::TextDialog::SetMode(int storyDisplay, int planDisplay)
{
    m_storyDisplay = storyDisplay;
    m_planDisplay = planDisplay;
}

void EditSession::TextDialog::GetMode(int& storyDisplay, int& planDisplay) const
{
    storyDisplay = m_storyDisplay;
    planDisplay = m_planDisplay;
}

// Passes the call on to the services that were installed before the session, as do the methods
// below, except CreateDrawTextDlg.
const CStoryData* EditSession::Services::GetDefaultStory(int index) const
{
    return m_application.GetDefaultStory(index);
}

std::unique_ptr<CPropertyDlg> EditSession::Services::CreateNoPropertyDlg()
{
    return m_application.CreateNoPropertyDlg();
}

std::unique_ptr<IStairSetupDlg> EditSession::Services::CreateStairSetupDlg()
{
    return m_application.CreateStairSetupDlg();
}

const CLibrarySet* EditSession::Services::GetLibrarySet() const
{
    return m_application.GetLibrarySet();
}

const CCellLib* EditSession::Services::GetCellLib() const
{
    return m_application.GetCellLib();
}

std::unique_ptr<CAccessoryPropertyDlg> EditSession::Services::CreateFittingPropertyDlg()
{
    return m_application.CreateFittingPropertyDlg();
}

std::unique_ptr<CAccessoryPropertyDlg> EditSession::Services::CreateFixturePropertyDlg()
{
    return m_application.CreateFixturePropertyDlg();
}

std::unique_ptr<CPropertyDlg> EditSession::Services::CreateRoomSetupDlg(CRoomEx& room)
{
    return m_application.CreateRoomSetupDlg(room);
}

std::unique_ptr<ICompassDlg> EditSession::Services::CreateCompassDlg()
{
    return m_application.CreateCompassDlg();
}

std::unique_ptr<IDrawLineDlg> EditSession::Services::CreateDrawLineDlg()
{
    return m_application.CreateDrawLineDlg();
}

std::unique_ptr<IDrawTextDlg> EditSession::Services::CreateDrawTextDlg()
{
    // The session's own dialog, which needs no window and which RunPropertyDialog recognises by
    // its interface and fills with the typed text.
    return std::make_unique<TextDialog>();
}

std::unique_ptr<IDrawMeasureDlg> EditSession::Services::CreateDrawMeasureDlg()
{
    return m_application.CreateDrawMeasureDlg();
}

CVector2F EditSession::Services::GetArrowSize() const
{
    return m_application.GetArrowSize();
}

CVector2F EditSession::Services::GetDotSize() const
{
    return m_application.GetDotSize();
}

EditSession::EditSession(PlanWorkbench& workbench)
    : m_workbench(workbench), m_document(workbench.NewDocument()), m_services(ModelServices::Get())
{
    // The services in place before were taken into m_services by the initialiser list, so they
    // must be read before this line replaces them. The destructor puts them back.
    ModelServices::Install(&m_services);
    // Message boxes shown before the session began are skipped by TakeMessages.
    m_messagesSeen = m_workbench.Messages().Boxes().size();
    m_view.manager = m_document->GetToolManager();
    m_view.plan = m_document->GetPlan();
    // Model millimetres are device pixels: every click lands exactly where it is aimed.
    m_view.gridStep = 0.0;
    // Snapping is off in both places, since a snapped click would land beside the point asked for.
    m_view.snapToGrid = false;
    m_view.transform.SnapSwitch = 0;
    m_view.transform.Story = Story();
    m_document->AddView(&m_view);
    IPaletteSelection::Install(&m_palette);
    SetToolDialogs(&m_dialogs);
    // What an earlier drawing copied is not this drawing's to paste.
    CPlotApp& app = *GetPlotApp();
    app.GetCopyGroup().DeleteAllChildren();
    app.GetClipBuffer().DeleteAll();
}

EditSession::~EditSession()
{
    // Tools end and the selection is emptied while the document and view still exist. The view
    // then leaves the document before it closes, and the global hooks are released last, so they
    // stay valid throughout the closing.
    m_document->GetToolManager()->ClearProcs();
    m_document->GetToolManager()->GetSelection()->DeselectAll();
    m_document->RemoveView(&m_view);
    m_document->OnCloseDocument();
    m_document.reset();
    SetToolDialogs(nullptr);
    ModelServices::Install(&m_services.Application());
    IPaletteSelection::Install(nullptr);
    // What was copied goes with the session: a run that leaves nothing behind
    // is not run again by the fuzzer to look for a leak.
    CPlotApp& app = *GetPlotApp();
    app.GetCopyGroup().DeleteAllChildren();
    app.GetClipBuffer().DeleteAll();
}

CPlan& EditSession::Plan()
{
    return *m_document->GetPlan();
}

CStoryData* EditSession::Story()
{
    // The session works on story number 1 alone; Alive leaves out elements of other stories.
    return Plan().GetHouse().GetStoryList()->FindByNumber(1);
}

std::vector<CArchiBase*> EditSession::Alive(int type)
{
    std::vector<CArchiBase*> found;
    // The house's list can hold empty entries and erased elements, so both are passed over. The
    // pointers returned are not owned.
    for (auto& child : *Plan().GetHouse().GetChildList())
        if (child && child->IsAlive() && child->GetType() == type && child->GetStory() == Story())
            found.push_back(child.get());
    return found;
}

std::vector<CWallEx*> EditSession::AliveWalls()
{
    std::vector<CWallEx*> walls;
    for (CArchiBase* element : Alive(kTypeWall))
        walls.push_back(static_cast<CWallEx*>(element));
    return walls;
}

int EditSession::UndoSteps()
{
    return Plan().GetHistory().GetUndoList()->GetCount();
}

int EditSession::RedoSteps()
{
    return Plan().GetHistory().GetRedoList()->GetCount();
}

void EditSession::DrawRoom(const std::string& type, CVector2F a, CVector2F b)
{
    CRoomDataList& types = GetPlotApp()->GetRoomInfo();
    CRoomData* chosen = types.FindByName(type);
    // An unknown type stops the run here, whereas DrawPolygonRoom goes on with the default type
    // left as it was.
    if (!chosen)
        throw std::runtime_error("no room type " + type);
    types.SetDefault(chosen);
    m_palette.roomMode = kRectangleInput;
    m_palette.roomCategory = type == "和室" ? kJapaneseRoomRow : 0;
    m_palette.roomName = type;
    if (!Command(kRoomCommand))
        return;
    click(a);
    click(b);
}

void EditSession::DrawWall(CVector2F a, CVector2F b)
{
    if (!Command(kWallCommand))
        return;
    click(a);
    click(b);
}

void EditSession::PlaceFitting(int code, int secondCode, bool facingClick, CVector2F first, CVector2F second,
                               CVector2F facing)
{
    m_palette.fittingCode = code;
    m_palette.fittingSecondCode = secondCode;
    // The flag and the third click both hang on facingClick, so the tool waits for exactly the
    // clicks it gets.
    m_palette.fittingFlag = facingClick ? kFacingClickFlag : 0;
    if (!Command(kFittingCommand))
        return;
    click(first);
    move(second);
    click(second);
    if (facingClick)
        click(facing);
}

void EditSession::MoveWall(CWallEx* wall, CVector2F target)
{
    // The tool is given no wall directly; it finds it through the selection, which must therefore
    // be set before the command.
    selectOnly(wall);
    if (!Command(kWallMoveCommand))
        return;
    move(target);
    click(target);
}

void EditSession::ChangeThickness(CWallEx* wall, int thickness)
{
    selectOnly(wall);
    // Set before the command, because the dialog is answered while it runs and no click follows.
    m_dialogs.thickness = thickness;
    Command(kThicknessCommand);
}

void EditSession::SelectAt(CVector2F point)
{
    // A band left in place would turn the click into a band selection.
    m_view.rubberBand.reset();
    if (Command(kSelectCommand))
        click(point);
}

void EditSession::SelectBand(CVector2F a, CVector2F b)
{
    const CPoint from = deviceOf(a);
    const CPoint to = deviceOf(b);
    // The corners stay in the order given, unsorted: from (0, 0) to (910, 455) gives 0, 0, 910,
    // -455.
    m_view.rubberBand = CRect{from.x, from.y, to.x, to.y};
    if (Command(kSelectCommand))
        click(a);
    m_view.rubberBand.reset();
}

bool EditSession::Command(int commandId)
{
    CActProcManager& manager = *m_document->GetToolManager();
    ToolCommandState state = CommandStateOf(manager, static_cast<unsigned>(commandId));
    if (state.enabled == false)
        return false;
    // Noted before the tool starts, as starting it may change the selection. A disabled command
    // returns earlier and leaves the former notes standing.
    noteSelection();
    return manager.StartProc(&m_view, commandId);
}

void EditSession::Paste(CVector2F at, int turns)
{
    if (!Command(kPasteCommand))
        return;
    move(at);
    // One press of the space bar is one turn. The extents are noted after the turns, so they are
    // those of the turned copies, while the noted elements remain those selected when the command
    // began.
    for (int turn = 0; turn < turns; ++turn)
        key(kSpaceBar);
    // The tool holds the copies as its selection until the click.
    noteExtents();
    click(at);
}

void EditSession::Mirror(int commandId, CVector2F axisPoint)
{
    if (!Command(commandId))
        return;
    move(axisPoint);
    noteSelection();
    // Only the two mirror moves widen the noted selection; the other mirror commands keep it as
    // selected.
    if (commandId == kMirrorMoveHorizontalCommand || commandId == kMirrorMoveVerticalCommand)
        noteTakenInLineWithDisplay();
    click(axisPoint);
}

void EditSession::DrawPolygonRoom(const std::string& type, const std::vector<CVector2F>& corners)
{
    CRoomDataList& types = GetPlotApp()->GetRoomInfo();
    if (CRoomData* chosen = types.FindByName(type))
        types.SetDefault(chosen);
    m_palette.roomMode = kPolygonInput;
    m_palette.roomCategory = type == "和室" ? kJapaneseRoomRow : 0;
    m_palette.roomName = type;
    if (!Command(kPolygonRoomCommand))
        return;
    for (const CVector2F& corner : corners)
        click(corner);
    // A second click on the first corner closes the outline, so four corners make five clicks. The
    // list must not be empty.
    click(corners.front());
}

void EditSession::CutOut(CVector2F a, CVector2F b)
{
    if (!Command(kCutOutCommand))
        return;
    click(a);
    move(b);
    click(b);
}

void EditSession::PlaceFixture(int code, CVector2F from, CVector2F to, CVector2F depth)
{
    m_palette.fixtureCode = code;
    // Cleared so that no fitting chosen earlier is still selected in the palette.
    m_palette.fittingCode = 0;
    if (Command(kFixtureCommand)) {
        click(from);
        move(to);
        click(to);
        move(depth);
        click(depth);
    }
    // Reset even when the command was disabled, so that later steps do not find a fixture chosen.
    m_palette.fixtureCode = 0;
}

void EditSession::DrawStair(const std::vector<CVector2F>& corners)
{
    if (!Command(kStairCommand))
        return;
    for (const CVector2F& corner : corners)
        click(corner);
    // The corners are not closed by a click, so the tool is told that the input is finished.
    m_document->GetToolManager()->Dispatch(&m_view, WM_PLOT_FINISHINPUT, 0, CPoint{0, 0});
}

void EditSession::Move(CVector2F base, CVector2F target, int turns)
{
    if (!Command(kMoveCommand))
        return;

    click(base);
    move(target);
    for (int turn = 0; turn < turns; ++turn)
        key(kSpaceBar);
    // The first click brought in what travels with the selection.
    noteSelection();
    click(target);
}

void EditSession::Rotate(int sign, int degrees)
{
    m_dialogs.rotateSign = sign;
    m_dialogs.rotateDegrees = degrees;
    Command(kRotateCommand);
}

void EditSession::RenameRoom(CVector2F at, const std::string& type)
{
    // The rename command is given no point, so the room must be selected first.
    SelectAt(at);
    m_dialogs.renameTo = type;
    Command(kRoomNameCommand);
}

void EditSession::PlaceText(const std::string& text, CVector2F at)
{
    m_dialogs.typedText = text;
    // Starting can succeed and still leave another tool current, which would then receive the
    // click.
    if (!Command(kTextCommand) || m_document->GetToolManager()->GetCurrentCommand() != kTextCommand)
        return;
    move(at);
    click(at);
}

void EditSession::noteSelection()
{
    // Plain pointers are noted, good only as long as the elements exist.
    m_selectionAtCommand.clear();
    CArchiSet& selection = *m_document->GetToolManager()->GetSelection();
    for (auto position = selection.GetHeadPosition(); position;)
        if (CArchiBase* element = selection.GetNext(position))
            m_selectionAtCommand.push_back(element);
    m_classificationAtCommand = selection.Classify();
    noteExtents();
}

// The mirror's click first brings the selection in line with the display,
// as the move's first click does: a room selected takes its walls and the
// doors and windows on them along, and a mirror move carries those too, its
// originals gone. The same call on a copy of the selection tells what it takes.
void EditSession::noteTakenInLineWithDisplay()
{
    CArchiSet taken;
    taken.SetHouse(&Plan().GetHouse());
    // Starts from the elements noted last, so noteSelection must run before. The classification
    // and extents noted then are left as they are.
    for (CArchiBase* element : m_selectionAtCommand)
        taken.Add(element, 0);
    taken.SelectByDisplay(Story(), Plan().GetDisplaySwitches(), 0);
    m_selectionAtCommand.clear();
    for (auto position = taken.GetHeadPosition(); position;)
        if (CArchiBase* element = taken.GetNext(position))
            m_selectionAtCommand.push_back(element);
}

void EditSession::noteExtents()
{
    CArchiSet& selection = *m_document->GetToolManager()->GetSelection();
    selection.GetExtents(m_extentsAtCommand.first, m_extentsAtCommand.second);
}

CVector2F EditSession::PasteBase() const
{
    return GetPlotApp()->GetClipBuffer().m_ptBase;
}

std::vector<std::string> EditSession::TakeMessages()
{
    std::vector<std::string> texts;
    const auto& boxes = m_workbench.Messages().Boxes();
    // Each message is returned once: with 3 seen and 5 boxes, those at index 3 and 4 are taken,
    // and a second call returns none.
    for (size_t index = m_messagesSeen; index < boxes.size(); ++index)
        texts.push_back(boxes[index].text);
    m_messagesSeen = boxes.size();
    return texts;
}

void EditSession::selectOnly(CArchiBase* element)
{
    CArchiSet& selection = *m_document->GetToolManager()->GetSelection();
    selection.DeselectAll();
    selection.Add(element, 0);
}

void EditSession::click(CVector2F at, unsigned flags)
{
    // The cursor arrives before the button goes down, as with a real mouse. The button flag is set
    // on the press and absent on the release.
    move(at);
    send(ToolEvent::LeftDown, at, flags | ToolFlag::LeftButton);
    send(ToolEvent::LeftUp, at, flags);
}

void EditSession::move(CVector2F at)
{
    send(ToolEvent::MouseMove, at);
}

void EditSession::key(unsigned code)
{
    // Only the key press is sent, with no release, and its point is a mere placeholder.
    m_document->GetToolManager()->Dispatch(&m_view, ToolEvent::KeyDown, code, CPoint{0, 0});
}

void EditSession::send(unsigned message, CVector2F at, unsigned flags)
{
    // Mouse events all pass through here, so plan points become device points in one place.
    m_document->GetToolManager()->Dispatch(&m_view, message, flags, deviceOf(at));
}
