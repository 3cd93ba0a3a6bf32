/*
 * Stands between the views, the plan, the tool manager and the host window of one drawing.
 * Commands from a view go on to the tool manager, some of them first mapped to another command by
 * what is selected, while undo and redo captions are built from the step names the plan reports.
 * Pane, palette and refresh calls are handed to the host, and placement, flooring, clipboard and
 * view settings are read from the application. Either may be null: a call then does nothing or
 * answers false or 0.
 */
#include "CPlotDoc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CArchive.h"
#include "CCompoundFile.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CSketchBitmap.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "CWallEx.h"
#include "CommandIds.h"
#include "IDocumentHost.h"
#include "IToolCommandUi.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "StringTable.h"

#include <algorithm>

namespace {
// Commands the document posts to the main frame or handles itself.
constexpr int kFitStandardSize = 33001;
constexpr int kFitWholeDrawing = 33002;
constexpr int kWindowTileHorizontally = 57651;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
// Element type of walls.
constexpr int kWallType = 5;
// Element type of the plan options holder.
constexpr int kOptionsHolderType = 2;
} // namespace

KV_IMPLEMENT_SERIAL(CPlotDoc, CObject, 1)

CPlotDoc::CPlotDoc(IDocumentHost* host)
    : m_pHost(host), m_nFileVersion(CArchive::kCurrentFileVersion), m_pPlan(std::make_unique<CPlan>()),
      m_pToolManager(std::make_unique<CActProcManager>(this))
{
    // The plan is created without its document, so the link back is set here.
    m_pPlan->SetDocument(this);
}

// The tools refer to the plan's elements; the plan goes first all the same,
// as the tool manager holds nothing that outlives it.
CPlotDoc::~CPlotDoc()
{
    // The tool manager is destroyed while the plan still exists, so its destructor can still reach
    // plan elements its tools refer to.
    m_pToolManager.reset();
    m_pPlan.reset();
}

void CPlotDoc::BroadcastRefresh()
{
    if (m_pHost)
        m_pHost->BroadcastRefresh(*this);
}

void CPlotDoc::SetToolPanes(const CStatusPaneList* panes)
{
    if (m_pHost)
        m_pHost->SetToolPanes(panes);
}

CPoint CPlotDoc::GetPlanExtent() const
{
    return m_pPlan->GetSiteSize();
}

bool CPlotDoc::ShowToolContextMenu(IToolView* view, int x, int y)
{
    return m_pToolManager->ShowContextMenu(view, CVector2F(x, y));
}

bool CPlotDoc::SelectTool(IToolView* view, int commandId)
{
    // Only the plain move command depends on the selection; every other command reaches the tool
    // manager unchanged.
    if (commandId == CommandId::Move)
        commandId = mapMoveCommand();
    return m_pToolManager->StartProc(view, commandId);
}

// Chooses the move tool from the selection. A single fitting gets the fitting move; a single wall
// gets the wall move unless the same room lies on both its sides. No selection, or any other kind,
// keeps the plain move.
int CPlotDoc::mapMoveCommand() const
{
    CArchiSet* selection = m_pToolManager->GetSelection();
    if (!selection)
        return CommandId::Move;
    switch (selection->Classify()) {
    case CArchiSet::kOneFitting:
        return CommandId::MoveFitting;
    case CArchiSet::kOneWall:
        return firstWallHasSameRoomBothSides(*selection) ? CommandId::Move : CommandId::WallMove;
    default:
        return CommandId::Move;
    }
}

// The first wall that is not erased decides; erased elements and other types are skipped. With no
// such wall the answer is false, which mapMoveCommand turns into the wall move.
bool CPlotDoc::firstWallHasSameRoomBothSides(CArchiSet& selection)
{
    auto position = selection.GetHeadPosition();
    while (CArchiBase* element = selection.GetNext(position)) {
        if (element->IsErased() || element->GetType() != kWallType)
            continue;
        auto* wall = dynamic_cast<CWallEx*>(element);
        return wall && wall->HasSameRoomBothSides();
    }
    return false;
}

bool CPlotDoc::SelectRoomTool(IToolView* view, int commandId)
{
    return m_pToolManager->StartProc(view, m_pToolManager->MapRoomCommand(commandId));
}

void CPlotDoc::SelectTatamiPreset(IToolView*, int commandId)
{
    m_pToolManager->SetTatamiPreset(commandId);
}

// Returns null for an unknown story name, leaving view and tools as they were. The view may be
// null: the tool manager is then still told of the change.
CStoryData* CPlotDoc::SetCurrentStory(IToolView* view, const std::string& storyName)
{
    CStoryData* story = m_pPlan->GetHouse().FindStory(storyName);
    if (!story)
        return nullptr;
    if (view) {
        CViewTransform& transform = view->GetTransform();
        // The view's transform is switched before the tools are notified, so a tool that looks at
        // the view during the notification finds the new story.
        transform.Story = story;
        transform.SetStoryText(story->GetName());
    }
    m_pToolManager->NotifyStoryChange(view, storyName);
    return story;
}

void CPlotDoc::OnUpdateUndo(IToolCommandUi& command)
{
    updateMenuText(command, true);
}

void CPlotDoc::OnUpdateRedo(IToolCommandUi& command)
{
    updateMenuText(command, false);
}

std::string CPlotDoc::UndoMenuText(bool& enabled)
{
    std::string name;
    // One call both fills in the step name and tells whether there is a step to undo.
    enabled = m_pPlan->GetUndoName(name);
    return menuText(StringTable::Load(62002), name, StringTable::Load(62003), enabled);
}

std::string CPlotDoc::RedoMenuText(bool& enabled)
{
    std::string name;
    enabled = m_pPlan->GetRedoName(name);
    return menuText(StringTable::Load(62000), name, StringTable::Load(62001), enabled);
}

// The accelerator is appended without a separator, so its string must bring its own. Verb "V",
// step "S" and accelerator "A" give "V - SA" with a step and "VA" without one.
std::string CPlotDoc::menuText(const std::string& verb, const std::string& stepName,
                               const std::string& accelerator, bool hasStep)
{
    return hasStep ? verb + " - " + stepName + accelerator : verb + accelerator;
}

void CPlotDoc::updateMenuText(IToolCommandUi& command, bool undo)
{
    bool enabled = false;
    // The text has to be fetched before Enable is called, because fetching it is what sets
    // enabled.
    std::string text = undo ? UndoMenuText(enabled) : RedoMenuText(enabled);
    command.SetText(text);
    command.Enable(enabled);
}

void CPlotDoc::OnUpdateFileSave(IToolCommandUi& command)
{
    command.Enable(!m_bLinkedMode);
}

// Null and already listed views are ignored, so a view is in the list at most once.
void CPlotDoc::AddView(IToolView* view)
{
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CPlotDoc::RemoveView(IToolView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

// An unmodified drawing counts as untouched when its house has no child list, an empty one, or
// exactly one child that is the plan options holder. A single wall, or the holder plus one more
// element, makes it false.
bool CPlotDoc::IsUntouchedNew() const
{
    if (m_bModified)
        return false;
    CArchiList* children = m_pPlan->GetHouse().GetChildList();
    if (!children || children->GetCount() == 0)
        return true;
    // Past this check exactly one child is left, so reading the head of the list is enough.
    if (children->GetCount() > 1)
        return false;
    auto position = children->GetHeadPosition();
    CArchiBase* only = children->GetNext(position);
    return only && only->GetType() == kOptionsHolderType;
}

// --- IToolDocument --------------------------------------------------------

void CPlotDoc::SetPaneText(int pane, const std::string& text)
{
    if (m_pHost)
        m_pHost->SetPaneText(pane, text);
}

void CPlotDoc::ResetPalette()
{
    if (m_pHost)
        m_pHost->ResetPalette();
}

void CPlotDoc::ClearPaletteSelection()
{
    if (m_pHost)
        m_pHost->ClearPaletteSelection();
}

bool CPlotDoc::IsContinuousPlacement()
{
    CPlotApp* app = GetPlotApp();
    return app && app->IsContinuousPlacement();
}

int CPlotDoc::GetDefaultFlooring()
{
    CPlotApp* app = GetPlotApp();
    return app ? app->GetFlooringPattern().Shown : 0;
}

// Without an application there is no clip buffer to ask, which counts as an empty one.
bool CPlotDoc::HasClipboardEntries()
{
    CPlotApp* app = GetPlotApp();
    return app && !app->GetClipBuffer().IsEmpty();
}

int CPlotDoc::GetViewOption()
{
    CPlotApp* app = GetPlotApp();
    return app ? app->GetViewOption() : 0;
}

bool CPlotDoc::AreAssistLinesShown()
{
    return m_pHost && m_pHost->AreAssistLinesShown();
}

// --- life of the document (filled in below) ---------------------------------

bool CPlotDoc::OnNewDocument()
{
    return true;
}

bool CPlotDoc::OnOpenDocument(const std::string&)
{
    return false;
}

bool CPlotDoc::OnSaveDocument(const std::string&)
{
    return false;
}

void CPlotDoc::OnCloseDocument() {}

void CPlotDoc::Serialize(CArchive&) {}

bool CPlotDoc::SaveModified()
{
    return true;
}

bool CPlotDoc::DoSave(const std::string&, bool)
{
    return false;
}

bool CPlotDoc::DoFileSave()
{
    return false;
}

void CPlotDoc::SetTitle(const std::string& title)
{
    m_strTitle = title;
}

void CPlotDoc::OnFileSave() {}

void CPlotDoc::OnFileSaveAs() {}

void CPlotDoc::SetPathName(const std::string& path, bool)
{
    m_strPathName = path;
}
