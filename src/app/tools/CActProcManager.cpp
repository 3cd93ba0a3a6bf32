/*
 * Runs a document's tools as a stack whose top receives the events. StartProc builds a tool from
 * its command's table row, adjusts the stack to the tool's kind, pushes the tool and sends it a
 * start event. Dispatch turns device points into snapped model points and acts on what Process
 * answers. A tool may change the stack from inside its own call, so removed tools wait in
 * m_retired until no call is in progress. The selection, the narrowed type and the room input
 * style kept here also decide how menu commands are enabled and checked.
 */
#include "CActProcManager.h"

#include "CArchiBase.h"
#include "CArchiSet.h"
#include "CRuntimeClass.h"
#include "CViewTransform.h"
#include "IToolCommandUi.h"
#include "IToolDocument.h"
#include "IToolView.h"
#include "StringTable.h"
#include "ToolMessages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

// Each row starts with its command id. The first row doubles as the fallback for an unknown
// command and for a preset index out of range.
constexpr CActProcManager::TatamiPreset kTatamiPresets[] = {
    {32896, 0, 0}, {32897, 2, 3}, {32898, 3, 3}, {32899, 3, 4},
    {32900, 3, 5}, {32901, 4, 4}, {32902, 4, 5}, {32903, 4, 6},
};

struct AreaUnit {
    double divisor;
    const char* text;
};
constexpr AreaUnit kAreaUnits[] = {{1.0, "㎡"}, {1.6562, "帖"}, {3.3124, "坪"}};

// Mode tools that keep the palette's pressed part: the creation tools the palette starts.
constexpr int kPaletteKeepingCommands[] = {32774, 32775, 32777, 32778, 32879, 33123, 33124, 33147, 33148,
                                           33149, 33150, 33151, 33160, 33162, 33163, 33169, 33170, 33171,
                                           33172, 33173, 33174, 33175, 33181, 33182, 33184, 33185};

// The commands that narrow the select tool to one kind of element.
struct NarrowingCommand {
    unsigned commandId;
    int type;
};
constexpr NarrowingCommand kNarrowingCommands[] = {
    {33111, kTypeRoom}, {33112, kTypeWall}, {33113, kTypePost}, {33114, kTypeFitting}, {33115, kTypeFixture}};

// Used as the grid distance when there is no grid point, so that an assist line that was found
// wins the comparison in SnapPoint.
constexpr double kFarAway = 16777216.0;
// A point nearer to its grid point than this, in model units, counts as lying on the grid.
constexpr double kOnGridDistance = 0.1;

// The kind decides what prepareStack does to the tools already running. StartProc refuses numbers
// outside 0 to 3, which includes the -1 a tool has before SetCommand.
enum ToolKind { kModeTool = 0, kOneShotTool = 1, kNestedViewTool = 2, kSelectionTool = 3 };

bool keepsPalette(int commandId)
{
    return std::find(std::begin(kPaletteKeepingCommands), std::end(kPaletteKeepingCommands), commandId) !=
           std::end(kPaletteKeepingCommands);
}

std::string captionOf(int commandId)
{
    std::string caption;
    LoadStringPair(static_cast<unsigned>(commandId), &caption, nullptr);
    return caption;
}

std::string formatCoordinate(const char* label, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s: %.0lf", label, value);
    return text;
}

} // namespace

// Counts the tool calls in progress, so that a tool taken off the stack during its own call lives
// until the outermost call returns. Calls nest: a tool that starts another from Process raises the
// depth from 1 to 2, and the end of the inner guard brings it back to 1, which leaves m_retired
// untouched.
class CActProcManager::ToolCallGuard {
public:
    explicit ToolCallGuard(CActProcManager& manager) : m_manager(manager) { ++m_manager.m_nToolCallDepth; }
    ~ToolCallGuard()
    {
        --m_manager.m_nToolCallDepth;
        m_manager.destroyRetiredWhenIdle();
    }
    ToolCallGuard(const ToolCallGuard&) = delete;
    ToolCallGuard& operator=(const ToolCallGuard&) = delete;

private:
    CActProcManager& m_manager;
};

CActProcManager::CActProcManager(IToolDocument* document)
    : m_pTable(std::make_unique<CActProcTable>()), m_pDocument(document),
      m_pSelection(std::make_unique<CArchiSet>())
{
    BuildCommandTable();
}

CActProcManager::~CActProcManager()
{
    // The tools go first, while the table rows that own their prototypes and pane lists still
    // exist.
    m_stack.clear();
    m_retired.clear();
    if (m_pDocument)
        m_pDocument->ClearPaletteSelection();
}

void CActProcManager::BuildCommandTable()
{
    for (const ACTPROC_ENTRY& entry : CActProcTable::StaticRows())
        if (entry.reserved == 0)
            m_pTable->Add(entry);
    // One short-lived tool per row makes the prototype and the panes. CreateProc hands the same
    // objects to each later tool of that command, so a change made to a prototype is still there
    // the next time the command runs.
    for (int i = 0; i < m_pTable->GetSize(); ++i) {
        CActProcTableRow* row = m_pTable->GetAt(i);
        std::unique_ptr<CActProc> sample = row->CreateTool();
        if (sample)
            row->SetCaches(sample->CreatePrototype(), sample->CreateStatusPanes());
    }
}

std::unique_ptr<CActProc> CActProcManager::CreateProc(int commandId)
{
    CActProcTableRow* row = m_pTable->Find(static_cast<unsigned>(commandId));
    if (!row)
        return nullptr;
    std::unique_ptr<CActProc> tool = row->CreateTool();
    if (!tool)
        return nullptr;
    tool->SetCommand(commandId, row->GetEntry().kind);
    tool->SetPrototype(row->GetPrototype());
    tool->SetPaneList(row->GetPaneList());
    tool->SetManager(this);
    return tool;
}

bool CActProcManager::StartProc(IToolView* view, int commandId)
{
    std::unique_ptr<CActProc> tool = CreateProc(commandId);
    if (!tool)
        return false;
    int kind = tool->GetKind();
    if (kind < kModeTool || kind > kSelectionTool)
        return false;
    // The stack is prepared before the push; in the other order ClearProcs would remove the new
    // tool as well.
    prepareStack(view, *tool, commandId);
    tool->SetCaption(captionOf(commandId));
    // The push takes the ownership, so the tool is reached through this pointer afterwards. It
    // must not be used after Dispatch, which may already have ended and destroyed the tool.
    CActProc* started = tool.get();
    PushProc(std::move(tool));
    if (m_pDocument)
        m_pDocument->SetToolPanes(started->GetPaneList());
    // Until the tool asks for something the bar names it and asks nothing: a
    // dialog it opens first must not stand under the words of the tool before.
    SetPaneText(started->GetCaptionPane(), started->GetCaption());
    SetPaneText(started->GetPromptPane(), {});
    Dispatch(view, ToolEvent::Start, 0, CPoint{0, 0});
    return true;
}

void CActProcManager::prepareStack(IToolView* view, const CActProc& tool, int commandId)
{
    // Selection and mode tools replace the whole stack. A one-shot tool is pushed over what runs,
    // and so is a nested view tool, after a nested tool already on top has been sent a resume
    // event. Only the nested view tool leaves the room input style as it is, so zooming or the
    // like in the middle of room input does not reset it.
    switch (tool.GetKind()) {
    case kSelectionTool:
        m_nRoomInputStyle = 0;
        ClearProcs();
        if (view)
            view->Invalidate();
        break;
    case kNestedViewTool:
        if (GetCurrentKind() == kNestedViewTool)
            ResumeProc();
        break;
    case kOneShotTool:
        m_nRoomInputStyle = 0;
        break;
    case kModeTool:
        m_nRoomInputStyle = 0;
        if (!keepsPalette(commandId) && m_pDocument)
            m_pDocument->ResetPalette();
        ClearProcs();
        if (m_pSelection->DeselectAll() && view)
            view->Invalidate();
        if (view)
            view->Invalidate();
        break;
    default:
        break;
    }
}

bool CActProcManager::Dispatch(IToolView* view, unsigned message, unsigned flags, CPoint point)
{
    bool keptFromTool = false;
    // When the view answers true, the press is used up: the panes and the tool's current point are
    // still updated, but Process is not called.
    if ((message == ToolEvent::LeftDown || message == ToolEvent::RightDown) && view)
        keptFromTool = view->DeactivateInPlaceItems();

    CActProc* tool = GetCurrentProc();
    // With an empty stack the event is spent on asking the view for the select command; it is not
    // passed on to the tool that command starts.
    if (!tool) {
        if (view)
            view->SendCommand(CommandId::Select);
        if (m_pDocument)
            m_nFlooring = m_pDocument->GetDefaultFlooring();
        return false;
    }

    // Added before SnapPoint runs, so a tool can switch snapping off with a flag of its own.
    flags |= tool->GetExtraFlags();
    CVector2F devicePoint(point.x, point.y);
    CVector2F model;
    if (view)
        view->GetTransform().DeviceToWorld(devicePoint, model);
    // The tool keeps the unsnapped point here and gets the snapped one through Process. For a
    // right press the two are the same.
    tool->SetCurrentPoint(model);
    CVector2F snapped = message == ToolEvent::RightDown ? model : SnapPoint(view, model, flags);

    if (message == ToolEvent::MouseMove) {
        SetPaneText(2, formatCoordinate("X", snapped.x));
        SetPaneText(3, formatCoordinate("Y", snapped.y));
    }
    // StartProc has just handed over the new tool's pane list, so the area texts have to be
    // written again.
    if (message == ToolEvent::Start) {
        ShowTotalArea(view);
        ShowSelectedArea(view);
    }
    if (keptFromTool)
        return false;
    return processAndHandleResult(view, tool, message, flags, snapped, point) != CActProc::kNotHandled;
}

int CActProcManager::processAndHandleResult(IToolView* view, CActProc* tool, unsigned message, unsigned flags,
                                            const CVector2F& snapped, CPoint devicePoint)
{
    // Covers the handling of the result as well as Process, since ending the tool still calls its
    // OnEnd.
    ToolCallGuard guard(*this);
    int result = tool->Process(view, message, flags, snapped);
    // The tool may have changed the stack meanwhile; what it holds now decides.
    if (result == CActProc::kEndToSelect) {
        // In continuous placement the select command is not sent, so the tool stays on the stack,
        // ready for the next placement.
        bool continuous = m_pDocument && m_pDocument->IsContinuousPlacement();
        IToolView* target = ownEventView(view);
        if (!continuous && target)
            target->SendCommand(CommandId::Select);
    } else if (result == CActProc::kEnd) {
        endCurrentTool(view, message, flags, devicePoint);
    }
    return result;
}

// Must be called with a ToolCallGuard in force: at call depth 0 retire would destroy the tool
// before OnEnd is reached.
void CActProcManager::endCurrentTool(IToolView* view, unsigned message, unsigned flags, CPoint devicePoint)
{
    // The stack is empty here when the tool cleared it from inside Process.
    if (m_stack.empty())
        return;
    std::unique_ptr<CActProc> ended = std::move(m_stack.back());
    // Removed before OnEnd runs, so that GetCurrentProc already gives the tool below and OnEnd may
    // start another tool on top of it.
    m_stack.pop_back();
    CActProc* endedTool = ended.get();
    const int captionPane = endedTool->GetCaptionPane();
    const int promptPane = endedTool->GetPromptPane();
    retire(std::move(ended));
    {
        ToolCallGuard guard(*this);
        endedTool->OnEnd(view, message, flags, CVector2F(devicePoint.x, devicePoint.y));
    }
    // The tool below takes the bar back as it stands now: a fit, a paste or
    // an undo above it may have changed what the areas read.
    if (CActProc* below = GetCurrentProc()) {
        below->ShowStatus();
        ShowTotalArea(view);
        ShowSelectedArea(view);
    } else {
        // No tool is current until the next event starts the select tool: the
        // ended tool's words must not stand as if it still asked for something.
        SetPaneText(captionPane, {});
        SetPaneText(promptPane, {});
    }
}

int CActProcManager::GetCurrentCommand() const
{
    CActProc* tool = GetCurrentProc();
    return tool ? tool->GetCommandId() : 0;
}

int CActProcManager::GetCurrentKind() const
{
    CActProc* tool = GetCurrentProc();
    return tool ? tool->GetKind() : -1;
}

void CActProcManager::PushProc(std::unique_ptr<CActProc> tool)
{
    if (tool)
        m_stack.push_back(std::move(tool));
}

void CActProcManager::ClearProcs()
{
    // Moved out first, so that the stack is already empty when the tools are destroyed.
    std::vector<std::unique_ptr<CActProc>> removed = std::move(m_stack);
    m_stack.clear();
    for (auto& tool : removed)
        retire(std::move(tool));
}

void CActProcManager::retire(std::unique_ptr<CActProc> tool)
{
    m_retired.push_back(std::move(tool));
    destroyRetiredWhenIdle();
}

void CActProcManager::destroyRetiredWhenIdle()
{
    if (m_nToolCallDepth == 0)
        m_retired.clear();
}

void CActProcManager::ResumeProc()
{
    // A mode tool was not laid over another one, so it has nothing to resume from. With an empty
    // stack the kind is -1, and ResumeAfterNested returns without an event.
    if (GetCurrentKind() != kModeTool)
        ResumeAfterNested();
}

void CActProcManager::ResumeAfterNested()
{
    if (!GetCurrentProc())
        return;
    Dispatch(ownEventView(nullptr), WM_PLOT_RESUME, 0, CPoint{0, 0});
}

IToolView* CActProcManager::ownEventView(IToolView* fallback) const
{
    // The document's first view takes precedence over the fallback. With a null fallback and no
    // view, Dispatch runs without one and skips the conversion and the snapping.
    IToolView* first = m_pDocument ? m_pDocument->GetFirstView() : nullptr;
    return first ? first : fallback;
}

void CActProcManager::SetPaneText(int pane, const std::string& text)
{
    if (m_pDocument)
        m_pDocument->SetPaneText(pane, text);
}

void CActProcManager::RefreshStatus()
{
    CActProc* tool = GetCurrentProc();
    if (!tool)
        return;
    SetPaneText(tool->GetCaptionPane(), tool->GetCaption());
    // Setting the step to its present value rewrites the prompt without moving the input on.
    tool->SetStep(tool->GetStep());
}

bool CActProcManager::ShowContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    CActProc* tool = GetCurrentProc();
    if (!tool)
        return false;
    // A tool that is replaced from its own menu has to live until OnContextMenu returns.
    ToolCallGuard guard(*this);
    return tool->OnContextMenu(view, clientPoint);
}

int CActProcManager::OnSetCursor() const
{
    CActProc* tool = GetCurrentProc();
    return tool ? tool->GetCursorId() : 0;
}

int CActProcManager::MapRoomCommand(int commandId) const
{
    if (commandId == CommandId::Room && m_nRoomInputStyle == 1)
        return CommandId::RoomPolygon;
    return commandId;
}

void CActProcManager::ChangeRoomInputStyle(int style)
{
    m_nRoomInputStyle = style;
    if (m_pDocument)
        m_pDocument->ShowRoomInputStyle(style);
}

int CActProcManager::NarrowedTypeOf(unsigned commandId)
{
    for (const NarrowingCommand& narrowing : kNarrowingCommands)
        if (narrowing.commandId == commandId)
            return narrowing.type;
    return 0;
}

int CActProcManager::FindTatamiPreset(int commandId)
{
    for (size_t i = 0; i < std::size(kTatamiPresets); ++i)
        if (kTatamiPresets[i].commandId == commandId)
            return static_cast<int>(i);
    // Falling back to row 0 keeps the result usable as an index without a check, which
    // applyCommandRule relies on.
    return 0;
}

void CActProcManager::SetTatamiPreset(int commandId)
{
    m_nTatamiPreset = FindTatamiPreset(commandId);
}

const CActProcManager::TatamiPreset& CActProcManager::GetTatamiPreset()
{
    if (m_nTatamiPreset < 0 || m_nTatamiPreset >= static_cast<int>(std::size(kTatamiPresets)))
        m_nTatamiPreset = 0;
    return kTatamiPresets[m_nTatamiPreset];
}

void CActProcManager::NotifyStoryChange(IToolView*, const std::string&) {}

void CActProcManager::ShowTotalArea(IToolView* view)
{
    if (view)
        writeArea(4, "総面積:", view->SumRoomAreas());
}

void CActProcManager::ShowSelectedArea(IToolView* view)
{
    if (view)
        writeArea(5, "選択面積:", selectedRoomArea());
}

double CActProcManager::selectedRoomArea() const
{
    double area = 0.0;
    auto position = m_pSelection->GetHeadPosition();
    while (position) {
        CArchiBase* element = m_pSelection->GetNext(position);
        // An erased room can still be in the selection, but its area no longer counts.
        if (element && element->GetType() == kTypeRoom && !element->IsErased())
            area += element->GetArea();
    }
    return area;
}

void CActProcManager::writeArea(int pane, const char* label, double squareMillimetres)
{
    // Areas arrive in square millimetres: 12345678 becomes 12.345678 and reads 12.35 in the first
    // unit, 7.45 in the second and 3.73 in the third. Below 0.1 square metres the label stands
    // alone, so an empty selection shows no zero.
    double squareMetres = squareMillimetres * 1e-6;
    if (std::fabs(squareMetres) < 0.1) {
        SetPaneText(pane, label);
        return;
    }
    const AreaUnit& unit = kAreaUnits[m_nAreaUnit];
    char text[96];
    std::snprintf(text, sizeof text, "%s %.2f %s", label, squareMetres / unit.divisor, unit.text);
    SetPaneText(pane, text);
}

// Chooses between the nearest grid point and a point on an assist line. With grid snapping on,
// assist lines are tried only when a grid point was found. The assist point wins when it is nearer
// than the grid point or when the input already lies on the grid. With the grid point 4 away, an
// assist point 3 away is taken, while one 5 away loses to the grid point.
CVector2F CActProcManager::SnapPoint(IToolView* view, const CVector2F& point, unsigned flags)
{
    if (!view || !view->GetTransform().SnapSwitch || (flags & ToolFlag::NoSnap))
        return point;

    bool snapToGrid = view->IsSnapToGrid();
    CVector2F gridPoint = point;
    bool hasGrid = snapToGrid && view->NearestGridPoint(point, gridPoint);

    CVector2F assist = point;
    bool assistFound = false;
    if (snapToGrid) {
        if (hasGrid)
            assistFound = view->SnapToAssistLines(assist, &gridPoint);
    } else {
        assistFound = view->SnapToAssistLines(assist, nullptr);
    }

    double assistDistance = (assist - point).Length();
    double gridDistance = hasGrid ? (gridPoint - point).Length() : kFarAway;
    bool onGrid = hasGrid && gridDistance < kOnGridDistance;
    if (assistFound)
        return (onGrid || assistDistance < gridDistance) ? assist : gridPoint;
    // Without an assist line, a point already on the grid keeps its exact coordinates. With grid
    // snapping off gridPoint still equals the input, so the point comes back unchanged.
    return onGrid ? point : gridPoint;
}

// Compares classes, not command ids: rows that share a class match together, and a tool of a
// derived class matches the row of its base.
bool CActProcManager::isCurrentToolOfRow(unsigned commandId) const
{
    CActProc* tool = GetCurrentProc();
    CActProcTableRow* row = m_pTable->Find(commandId);
    const CRuntimeClass* cls = row ? row->GetRuntimeClass() : nullptr;
    return tool && cls && tool->IsKindOf(cls);
}

// The class is looked up by name at run time, so renaming a tool class means changing the strings
// passed here too.
bool CActProcManager::isCurrentToolOfClass(const char* className) const
{
    CActProc* tool = GetCurrentProc();
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    return tool && cls && tool->IsKindOf(cls);
}

// The polygon room tool runs, or the room command would start it.
bool CActProcManager::isPolygonInput() const
{
    return m_nRoomInputStyle == 1 || isCurrentToolOfClass("CRoomPolyProc");
}

bool CActProcManager::firstSelectedIsAliveRoom() const
{
    // Only the head of the selection is examined; a room further down does not enable the
    // commands.
    auto position = m_pSelection->GetHeadPosition();
    CArchiBase* first = position ? m_pSelection->GetNext(position) : nullptr;
    return first && first->GetType() == kTypeRoom && first->IsAlive();
}

void CActProcManager::OnUpdateCmdUI(IToolCommandUi& command)
{
    applyCommandRule(command);
    // Comes after the rule, so that it overrides an Enable(true) given to a command whose row has
    // no tool class.
    if (IsCommandWithoutTool(command.GetId()))
        command.Enable(false);
}

bool CActProcManager::IsCommandWithoutTool(unsigned commandId) const
{
    const CActProcTableRow* row = m_pTable->Find(commandId);
    // A command with no row at all answers false, so commands handled outside the tool table are
    // not disabled by this.
    return row && !row->GetRuntimeClass();
}

// Cases that only set the check leave the enabled state as it was. An id without a case is left
// alone unless it lies in the tatami range at the end.
void CActProcManager::applyCommandRule(IToolCommandUi& command)
{
    unsigned id = command.GetId();
    bool hasSelection = !m_pSelection->IsEmpty();
    switch (id) {
    case 32774:
        command.Enable(true);
        command.SetCheck(isCurrentToolOfRow(id) || isCurrentToolOfClass("CRoomPolyProc"));
        return;
    case 32775:
    case 32776:
    case 32777:
    case 32778:
    case 33147:
    case 33182:
    case 33184:
        command.Enable(true);
        command.SetCheck(isCurrentToolOfRow(id));
        return;
    case 32788:
    case 32789:
    case 32805:
    case 32817:
    case 32819:
    case 32860:
    case 32921:
    case 33122:
    case 33162:
        command.SetCheck(isCurrentToolOfRow(id));
        return;
    case 1002:
        command.Enable(isCurrentToolOfClass("CWallProc"));
        return;
    case 32809:
    case 32832:
    case 33159:
    case 57634:
    case 33153:
    case 33154:
    case 33157:
    case 33158:
    case 33004:
        command.Enable(hasSelection);
        return;
    case 32811:
        // Available only while the current tool stands at a step other than 0.
        command.Enable(GetCurrentProc() && GetCurrentProc()->GetStep() != 0);
        return;
    case 32829:
    case 32830:
        command.Enable(true);
        return;
    case 32857:
    case 57635:
        command.Enable(false);
        return;
    case 32864:
    case 32865:
        command.Enable(true);
        // The two ids work as a pair: in polygon input 32865 is checked and 32864 is not,
        // otherwise the other way round.
        command.SetCheck(isPolygonInput() == (id == 32865));
        return;
    case 33111:
    case 33112:
    case 33113:
    case 33114:
    case 33115:
        command.Enable(true);
        command.SetCheck(m_nNarrowedType == NarrowedTypeOf(id));
        return;
    case 32922:
        command.SetCheck(m_pDocument && m_pDocument->AreAssistLinesShown());
        return;
    case 33103:
    case 33161:
        command.Enable(firstSelectedIsAliveRoom());
        return;
    case CommandId::Flooring:
        command.Enable(true);
        command.SetCheck(m_nFlooring != 0);
        return;
    case 33167:
        command.Enable(m_pSelection->ContainsType(kTypeWall));
        return;
    case 33193:
        command.SetCheck(m_pDocument && m_pDocument->GetViewOption() == 0);
        return;
    case 57637:
        command.Enable(m_pDocument && m_pDocument->HasClipboardEntries());
        return;
    default:
        break;
    }
    // Both sides are command ids read from the table, so an id in the range that has no row is
    // checked together with the first preset, 32896.
    if (id >= CommandId::TatamiFirst && id <= CommandId::TatamiLast)
        command.SetCheck(kTatamiPresets[FindTatamiPreset(static_cast<int>(id))].commandId ==
                         GetTatamiPreset().commandId);
}
