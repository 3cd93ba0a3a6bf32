#include "CPlotDoc.h"

#include "ArchiveEncoding.h"
#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CCompoundFile.h"
#include "CFileException.h"
#include "CFileRefusedException.h"
#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CMemoryStream.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPropertyLink.h"
#include "CSketchBitmap.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "CWallEx.h"
#include "Cabinet.h"
#include "CommandIds.h"
#include "FaultDescription.h"
#include "IDocumentHost.h"
#include "IToolCommandUi.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "TextCase.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
// Commands the document posts to the main frame or handles itself.
constexpr int kFitStandardSize = 33001;
constexpr int kFitWholeDrawing = 33002;
constexpr int kWindowTileHorizontally = 57651;

constexpr unsigned kSaveAsTitle = 61441;
constexpr unsigned kSaveCopyAsTitle = 61444;
constexpr unsigned kSaveChangesPrompt = 61699;
constexpr unsigned kRedoText = 62000;
constexpr unsigned kRedoAccelerator = 62001;
constexpr unsigned kUndoText = 62002;
constexpr unsigned kUndoAccelerator = 62003;
// Said before why the background picture of a drawing just opened is missing.
constexpr const char* kPictureNotShown = "背景画像を表示できません。背景画像なしで開きます。";
constexpr const char* kFilterName = "Kalvento3（圧縮形式）(*.ZCH)";
constexpr const char* kPlainFilterName = "非圧縮形式 (*.ZCG)";
constexpr const char* kExtension = ".ZCH";
constexpr const char* kLinkedSaveQuestion =
    "編集中の物件が更新されています。\n＠ゼフラにデータを保存しますか？";

constexpr const char* kCabinetTag = "TAG_LZHFILE";
constexpr int32_t kCabinetTagLength = 11;

constexpr const char* kUnreadableDrawing =
    "図面ファイル %1 を読み込めませんでした。ファイルが壊れているか、図面ファイルではありません。";
constexpr const char* kUnopenableFile = "ファイル %1 を開けませんでした。";
constexpr const char* kNoSaveName = "図面を %1 として保存できませんでした。保存した名前がまだありません。";
constexpr const char* kChangedOnDiskQuestion =
    "図面ファイル %1 は、開いた後にほかで変更されています。\n"
    "上書きすると、ほかで加えた変更は失われます。上書き保存しますか?\n\n"
    "はい：上書き保存する  /  いいえ：保存しないで編集を続ける";
constexpr const char* kUnsavableFile =
    "図面を %1 に保存できませんでした。元のファイルはそのまま残っています。";

std::string formatMessage(const char* text, const std::string& path)
{
    std::string message = text;
    message.replace(message.find("%1"), 2, path);
    return message;
}

// The message with the fault named on a line of its own.
std::string withDetail(const std::string& message, const std::exception& error)
{
    return message + "\n(" + DescribeFault(error) + ")";
}

void writeUnsigned(CArchive& archive, uint32_t value)
{
    int32_t raw = static_cast<int32_t>(value);
    ArchiveWriteLong(archive, &raw);
}

uint32_t readUnsigned(CArchive& archive)
{
    int32_t raw = 0;
    ArchiveReadLong(archive, &raw);
    return static_cast<uint32_t>(raw);
}

// The fewest bytes `count` OLE items take: each is an object of the archive,
// the first with its class named in full (the tag, the schema, the length and
// "CPlotCntrItem"), every later one at least a 2-byte reference to that class.
uint64_t smallestOleItemsBytes(uint32_t count)
{
    constexpr uint64_t kFirstItemTagBytes = 2 + 2 + 2 + 13;
    constexpr uint64_t kLaterItemTagBytes = 2;
    return count == 0 ? 0 : kFirstItemTagBytes + (uint64_t(count) - 1) * kLaterItemTagBytes;
}

std::string withTrailingSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string joinFolder(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : withTrailingSeparator(folder) + name;
}

// A missing file counts as not writable, as a read-only one does.
bool isWritableFile(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) == 0;
}

CPlotDoc::PlanImageWriter& planImageWriter()
{
    static CPlotDoc::PlanImageWriter writer;
    return writer;
}
} // namespace

KV_IMPLEMENT_SERIAL(CPlotDoc, CObject, 1)

CPlotDoc::CPlotDoc(IDocumentHost* host)
    : m_pHost(host), m_nFileVersion(CArchive::kCurrentFileVersion), m_pPlan(std::make_unique<CPlan>()),
      m_pToolManager(std::make_unique<CActProcManager>(this))
{
    m_pPlan->SetDocument(this);
    if (CPlotApp* app = GetPlotApp(); app && app->Link().IsLinkedMode())
        TakeLink(app->Link());
}

// The tools and the selection refer to the plan's elements, so they go first.
CPlotDoc::~CPlotDoc()
{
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
    if (commandId == CommandId::Move)
        commandId = MapMoveCommand();
    else if (commandId == CommandId::WallMove && !CanMoveWall())
        return false;
    return m_pToolManager->StartProc(view, commandId);
}

int CPlotDoc::MapMoveCommand() const
{
    CArchiSet* selection = m_pToolManager->GetSelection();
    if (!selection)
        return CommandId::Move;
    if (selection->Classify() == CArchiSet::kOneFitting)
        return CommandId::MoveFitting;
    return isWallMoveSelection(*selection) ? CommandId::WallMove : CommandId::Move;
}

bool CPlotDoc::CanMoveWall() const
{
    CArchiSet* selection = m_pToolManager->GetSelection();
    return selection && isWallMoveSelection(*selection);
}

bool CPlotDoc::isWallMoveSelection(CArchiSet& selection)
{
    const int kind = selection.Classify();
    // Picking a wall picks the doors and windows in it too: they move with it.
    if (kind != CArchiSet::kOneWall && kind != CArchiSet::kWallsWithFittings)
        return false;
    return isOneWallWithItsFittings(selection) && !firstWallHasSameRoomBothSides(selection);
}

bool CPlotDoc::isOneWallWithItsFittings(CArchiSet& selection)
{
    std::vector<CArchiBase*> walls, fittings;
    for (auto position = selection.GetHeadPosition(); position;) {
        CArchiBase* element = selection.GetNext(position);
        if (element && !element->IsErased())
            (element->GetType() == kTypeWall ? walls : fittings).push_back(element);
    }
    if (walls.size() != 1)
        return false;
    return std::all_of(fittings.begin(), fittings.end(), [&](CArchiBase* element) {
        auto* fitting = dynamic_cast<CFittingEx*>(element);
        return fitting && fitting->LiesOnWall(walls.front());
    });
}

bool CPlotDoc::firstWallHasSameRoomBothSides(CArchiSet& selection)
{
    auto position = selection.GetHeadPosition();
    while (CArchiBase* element = selection.GetNext(position)) {
        if (element->IsErased() || element->GetType() != kTypeWall)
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

CStoryData* CPlotDoc::SetCurrentStory(IToolView* view, const std::string& storyName)
{
    CStoryData* story = m_pPlan->GetHouse().FindStory(storyName);
    if (!story)
        return nullptr;
    if (view) {
        CViewTransform& transform = view->GetTransform();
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
    enabled = m_pPlan->GetUndoName(name);
    return menuText(StringTable::Load(kUndoText), name, StringTable::Load(kUndoAccelerator), enabled);
}

std::string CPlotDoc::RedoMenuText(bool& enabled)
{
    std::string name;
    enabled = m_pPlan->GetRedoName(name);
    return menuText(StringTable::Load(kRedoText), name, StringTable::Load(kRedoAccelerator), enabled);
}

std::string CPlotDoc::menuText(const std::string& verb, const std::string& stepName,
                               const std::string& accelerator, bool hasStep)
{
    return hasStep ? verb + " - " + stepName + accelerator : verb + accelerator;
}

void CPlotDoc::updateMenuText(IToolCommandUi& command, bool undo)
{
    bool enabled = false;
    std::string text = undo ? UndoMenuText(enabled) : RedoMenuText(enabled);
    command.SetText(text);
    command.Enable(enabled);
}

void CPlotDoc::OnUpdateFileSave(IToolCommandUi& command)
{
    command.Enable(!m_bLinkedMode);
}

void CPlotDoc::AddView(IToolView* view)
{
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CPlotDoc::RemoveView(IToolView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

bool CPlotDoc::IsUntouchedNew() const
{
    if (m_bModified)
        return false;
    CArchiList* children = m_pPlan->GetHouse().GetChildList();
    if (!children || children->GetCount() == 0)
        return true;
    if (children->GetCount() > 1)
        return false;
    auto position = children->GetHeadPosition();
    CArchiBase* only = children->GetNext(position);
    return only && only->GetType() == kTypeSketch;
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

void CPlotDoc::ShowRoomInputStyle(int style)
{
    if (m_pHost)
        m_pHost->ShowRoomInputStyle(style);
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

// --- new, open, close -------------------------------------------------------

bool CPlotDoc::OnNewDocument()
{
    preparePlanForNew();
    handPlanToTools();
    arrangeWindowsAfterNew();
    if (m_pHost) {
        std::string pendingName = m_pHost->TakePendingNewName();
        if (!pendingName.empty()) {
            SetPathName(pendingName, false);
            m_strRequestedPath = pendingName;
        }
    }
    SetModifiedFlag(false);
    return true;
}

// The drawing is read into a fresh plan; the one open before stays untouched
// until the whole file has been read, and comes back when reading fails.
bool CPlotDoc::OnOpenDocument(const std::string& path)
{
    m_strTransferPath = path;
    std::unique_ptr<CPlan> previousPlan = std::exchange(m_pPlan, std::make_unique<CPlan>());
    std::string previousOleItems = std::move(m_oleItems);
    m_oleItems.clear();
    m_pPlan->SetDocument(this);
    std::unique_ptr<CCompoundFile> file;
    // Taken before reading: a write while the file is read then counts as a
    // change made elsewhere, and the next save over it asks.
    CDiskFileStamp stamp = CDiskFileStamp::BeforeReading(path);
    // Reading takes a while for a large plan or background picture.
    setWaitCursor(true);
    std::string failure = readDrawingFile(path, file, stamp);
    setWaitCursor(false);
    m_nFileVersion = CArchive::kCurrentFileVersion;
    if (!failure.empty()) {
        m_pPlan = std::move(previousPlan);
        m_oleItems = std::move(previousOleItems);
        KvMessageBox(failure, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_pFile = std::move(file);
    // Nothing of the tools may point into the plan that goes.
    m_pToolManager->ClearProcs();
    m_pToolManager->GetSelection()->DeselectAll();
    for (IPlanView* view : previousPlan->GetViews())
        m_pPlan->RegisterView(view);
    previousPlan.reset();
    preparePlanAfterLoad();
    handPlanToTools();
    SetPathName(path, true);
    SetModifiedFlag(false);
    m_diskStamp = stamp;
    arrangeWindowsAfterOpen();
    // The drawing opens without the picture it could not load; the user learns why.
    const std::string& pictureProblem = m_pPlan->GetSketchBitmap().GetLoadProblem();
    if (!pictureProblem.empty())
        KvMessageBox(std::string(kPictureNotShown) + "\n" + pictureProblem, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

std::string CPlotDoc::readDrawingFile(const std::string& path, std::unique_ptr<CCompoundFile>& file,
                                      CDiskFileStamp& stamp)
{
    try {
        std::string bytes;
        file = std::make_unique<CCompoundFile>(CCompoundFile::ReadFile(path, &bytes));
        // The file's bytes are wanted for the digest only: they go before the
        // plan and its drawing are built.
        stamp.SetContentsRead(bytes);
        std::string().swap(bytes);
        const std::string* contents = file->FindStream(CCompoundFile::kContentsStream);
        if (!contents)
            throw CArchiveException(CArchiveException::badIndex, CCompoundFile::kContentsStream);
        CMemoryStream stream(*contents);
        CArchive archive(stream, CArchive::load, path);
        Serialize(archive);
        return {};
    } catch (const CFileRefusedException& error) {
        return error.UserMessage();
    } catch (const CFileException& error) {
        // A file that opens but is no sound compound file is a damaged drawing.
        const char* text =
            error.m_cause == CFileException::invalidFile ? kUnreadableDrawing : kUnopenableFile;
        return withDetail(formatMessage(text, path), error);
    } catch (const std::exception& error) {
        return withDetail(formatMessage(kUnreadableDrawing, path), error);
    }
}

void CPlotDoc::OnCloseDocument()
{
    releasePlanObjects();
}

// The tools edit through the plan's history and select in its house.
void CPlotDoc::handPlanToTools()
{
    m_pToolManager->SetHouseEditor(&m_pPlan->GetHistory());
    m_pToolManager->GetSelection()->SetHouse(&m_pPlan->GetHouse());
}

// --- window arrangement ---------------------------------------------------

void CPlotDoc::postFitCommands()
{
    if (!m_pHost->IsRestrictedMode())
        m_pHost->PostFrameCommand(kWindowTileHorizontally);
    m_pHost->PostFrameCommand(kFitStandardSize);
}

// A drawing being read or made joins the host's list only once it is ready,
// but it counts among the open drawings all the same: counted without it, a
// second drawing would think itself the only one and tile the first aside.
std::vector<CPlotDoc*> CPlotDoc::openDocumentsWithThis() const
{
    std::vector<CPlotDoc*> documents = m_pHost->GetOpenDocuments();
    if (std::find(documents.begin(), documents.end(), this) == documents.end())
        documents.push_back(const_cast<CPlotDoc*>(this));
    return documents;
}

void CPlotDoc::arrangeWindowsAfterNew()
{
    if (!m_pHost)
        return;
    if (openDocumentsWithThis().size() <= 1)
        postFitCommands();
    else
        m_pHost->PostFrameCommand(kFitStandardSize);
}

void CPlotDoc::arrangeWindowsAfterOpen()
{
    if (!m_pHost || m_pHost->IsBatchConversion())
        return;
    const std::vector<CPlotDoc*> documents = openDocumentsWithThis();
    if (documents.size() <= 1) {
        postFitCommands();
        m_pHost->PostFrameCommand(kFitWholeDrawing);
        return;
    }
    if (!m_pHost->IsFirstOpen()) {
        m_pHost->PostFrameCommand(kFitWholeDrawing);
        return;
    }
    m_pHost->ClearFirstOpen();
    if (documents.size() != 2)
        return;
    CPlotDoc* other = documents[0] == this ? documents[1] : documents[0];
    if (!other->IsUntouchedNew())
        return;
    if (other->GetViewCount() == 1)
        m_pHost->CloseDocumentWindow(*other);
    postFitCommands();
    m_pHost->PostFrameCommand(kFitWholeDrawing);
}

// --- saving -----------------------------------------------------------------

bool CPlotDoc::OnSaveDocument(const std::string& path)
{
    // The file's own name decides whether its contents are compressed.
    m_strTransferPath = path;
    try {
        CMemoryStream stream;
        CArchive archive(stream, CArchive::store, path);
        Serialize(archive);
        archive.Flush();
        CCompoundFile file = m_pFile ? *m_pFile : CCompoundFile();
        file.SetStream(CCompoundFile::kContentsStream, stream.Bytes());
        file.WriteFile(path);
    } catch (const std::exception& error) {
        m_nFileVersion = CArchive::kCurrentFileVersion;
        KvMessageBox(withDetail(formatMessage(kUnsavableFile, path), error), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    SetModifiedFlag(false);
    if (m_diskStamp.Names(path))
        m_diskStamp = CDiskFileStamp::Of(path);
    return true;
}

// The file is written whole through a temporary file and a rename, so a failed
// save leaves nothing behind to delete and the previous file as it was.
bool CPlotDoc::DoSave(const std::string& path, bool replace)
{
    if (m_bEmbedded)
        return true;
    bool cancelled = false;
    const std::string newName = chooseSaveName(path, replace, cancelled);
    if (cancelled)
        return false;
    if (newName.empty()) {
        // A name that refers to the last saved one when there is none.
        KvMessageBox(formatMessage(kNoSaveName, path), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!confirmOverwriteOfChangedFile(newName))
        return false;
    writeLinkedPlanImage();
    m_strTransferPath = newName;
    setWaitCursor(true);
    const bool saved = OnSaveDocument(newName);
    if (saved && replace) {
        SetPathName(newName, true);
        m_strLastSavedPath = newName;
        m_diskStamp = CDiskFileStamp::Of(newName);
    }
    setWaitCursor(false);
    return saved;
}

std::string CPlotDoc::chooseSaveName(const std::string& path, bool replace, bool& cancelled)
{
    cancelled = false;
    if (!path.empty())
        return applyExtensionRules(path);
    if (IsLinkValid())
        return LinkedDrawingPath();
    std::string name = m_strPathName;
    if (name.empty() && replace)
        name = DefaultFileName(m_strTitle);
    name = applyExtensionRules(name);
    return askSaveName(name, replace, cancelled);
}

std::string CPlotDoc::DefaultFileName(const std::string& title)
{
    return title.substr(0, title.find_first_of(" #%;/\\")) + ".ZCH";
}

std::string CPlotDoc::applyExtensionRules(const std::string& name) const
{
    const std::filesystem::path path(name);
    const std::string extension = TextCase::ToLowerAscii(path.extension().string());
    if (extension.find("zac") != std::string::npos)
        return (path.parent_path() / path.stem()).string() + ".ZCG";
    if (extension.find("rec") != std::string::npos)
        return m_strLastSavedPath;
    return name;
}

std::string CPlotDoc::askSaveName(const std::string& name, bool replace, bool& cancelled)
{
    IDocumentHost::SaveAsRequest request = SaveAsRequestFor(name, replace);
    std::string chosen;
    if (!m_pHost || !m_pHost->AskSavePath(request, chosen) || chosen.empty()) {
        cancelled = true;
        return {};
    }
    if (CPlotApp* app = GetPlotApp())
        app->GetEnvData().ImageOutput.ZacOutPath =
            withTrailingSeparator(std::filesystem::path(chosen).parent_path().string());
    return chosen;
}

IDocumentHost::SaveAsRequest CPlotDoc::SaveAsRequestFor(const std::string& name, bool replace) const
{
    IDocumentHost::SaveAsRequest request;
    request.title = StringTable::Load(replace ? kSaveAsTitle : kSaveCopyAsTitle);
    request.filter = std::string(kFilterName) + "|*" + kExtension + "|" + kPlainFilterName + "|*.ZCG||";
    const bool plain = TextCase::ToLowerAscii(std::filesystem::path(name).extension().string()) == ".zcg";
    request.defaultExtension = plain ? "ZCG" : "ZCH";
    request.filterIndex = plain ? 2 : 1;
    request.initialName = m_strPathName.empty() ? joinFolder(rememberedDrawingFolder(), name) : name;
    return request;
}

bool CPlotDoc::DoFileSave()
{
    if (!isWritableFile(m_strPathName)) {
        m_strPathName.clear();
        return DoSave(m_strRequestedPath, true);
    }
    if (IsLinkValid())
        return DoSave({}, true);
    return DoSave(m_strPathName, true);
}

bool CPlotDoc::OnFileSave()
{
    if (m_bEmbedded)
        return true;
    const bool saved = pathExtensionContains("zac") ? OnFileSaveAs() : DoFileSave();
    if (saved && m_pHost && m_pHost->RunsForEntry() && m_pHost->ShowEntryConfirmation() == IDOK)
        m_pHost->PostCloseMainFrame();
    return saved;
}

bool CPlotDoc::OnFileSaveAs()
{
    if (pathExtensionContains("zac")) {
        SetTitle(std::filesystem::path(m_strPathName).stem().string());
        SetModifiedFlag(true);
    }
    return DoSave({}, true);
}

bool CPlotDoc::SaveModified()
{
    if (!m_bLinkedMode)
        return askToSaveChanges();
    if (!m_bModified)
        return true;
    // Without a valid link there is nowhere to hand the drawing to, but the
    // user's changes still must not vanish unasked.
    if (!m_bLinkValid)
        return askToSaveChanges();
    switch (KvMessageBox(kLinkedSaveQuestion, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
        return false;
    case IDYES:
        return DoFileSave();
    default:
        return true;
    }
}

// Another program, or another window of this one, may have saved the file
// since it was read here: saving over it unasked would lose that work. Batch
// runs and the linked system's saves write files they own.
bool CPlotDoc::confirmOverwriteOfChangedFile(const std::string& path) const
{
    if (!m_pHost || m_pHost->IsBatchConversion() || IsLinkValid())
        return true;
    if (!m_diskStamp.Names(path) || !m_diskStamp.ChangedOnDisk())
        return true;
    return KvMessageBox(formatMessage(kChangedOnDiskQuestion, path),
                        MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

bool CPlotDoc::askToSaveChanges()
{
    if (!m_bModified)
        return true;
    std::string prompt = StringTable::Load(kSaveChangesPrompt);
    // The title is the file name: a long folder path would only hide it.
    if (size_t placeholder = prompt.find("%1"); placeholder != std::string::npos)
        prompt.replace(placeholder, 2, m_strTitle);
    switch (KvMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return false;
    case IDYES:
        return DoFileSave();
    default:
        return true;
    }
}

void CPlotDoc::SetPlanImageWriter(PlanImageWriter writer)
{
    planImageWriter() = std::move(writer);
}

// While the link is valid the property system gets the plan image with every save.
void CPlotDoc::writeLinkedPlanImage()
{
    if (IsLinkValid() && planImageWriter())
        planImageWriter()(*this, LinkedImageBasePath());
}

void CPlotDoc::TakeLink(const CPropertyLink& link)
{
    m_bLinkedMode = link.IsLinkedMode();
    m_bLinkValid = link.IsValid();
    m_strLinkedFolder = link.GetDrawingFolder();
    m_strLinkedImageFolder = link.GetImageFolder();
    m_strLinkedBaseName = link.GetBaseName();
    SetTitle(m_strPlainTitle);
}

void CPlotDoc::SetTitle(const std::string& title)
{
    m_strPlainTitle = title;
    m_strTitle = IsLinkValid() ? m_strLinkedBaseName + " : " + title : title;
    if (m_pHost)
        m_pHost->OnDocumentTitleChanged(*this);
}

void CPlotDoc::SetPathName(const std::string& path, bool addToRecent)
{
    m_strPathName = path;
    SetTitle(std::filesystem::path(path).filename().string());
    if (addToRecent && m_pHost)
        m_pHost->AddToRecentFiles(path);
}

bool CPlotDoc::pathExtensionContains(const char* text) const
{
    return TextCase::ToLowerAscii(std::filesystem::path(m_strPathName).extension().string()).find(text) !=
           std::string::npos;
}

void CPlotDoc::setWaitCursor(bool on)
{
    if (m_pHost)
        m_pHost->SetWaitCursor(on);
}

std::string CPlotDoc::rememberedDrawingFolder() const
{
    CPlotApp* app = GetPlotApp();
    if (!app)
        return {};
    std::string folder = app->GetEnvData().ImageOutput.ZacOutPath;
    // A relative folder is taken from the program folder.
    if (!folder.empty() && std::filesystem::path(folder).is_relative())
        folder = joinFolder(app->GetProgramFolder(), folder);
    return folder;
}

// --- plan set-up ----------------------------------------------------------

// A new drawing starts from the current settings.
void CPlotDoc::preparePlanForNew()
{
    if (CPlotApp* app = GetPlotApp())
        m_pPlan->CopySettingsFrom(app->GetEnvData());
    else
        m_pPlan->BuildNewPlan();
    m_pPlan->RefreshAppSetting();
}

void CPlotDoc::preparePlanAfterLoad()
{
    CPlotApp* app = GetPlotApp();
    m_pPlan->ConnectLibraries(app ? &app->GetEnvData() : nullptr);
    m_pPlan->RefreshAppSetting();
    m_pPlan->AttachHouse();
}

void CPlotDoc::releasePlanObjects()
{
    m_pPlan->ForEachOwnedObject();
}

// --- the "Contents" archive -------------------------------------------------

void CPlotDoc::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        storeContents(archive);
    else
        loadContents(archive);
    m_nFileVersion = CArchive::kCurrentFileVersion;
}

bool CPlotDoc::transferIsCompressed() const
{
    return !m_strTransferPath.empty() &&
           TextCase::ToLowerAscii(std::filesystem::path(m_strTransferPath).extension().string()) == ".zch";
}

void CPlotDoc::storeContents(CArchive& archive)
{
    m_nFileVersion = CArchive::kCurrentFileVersion;
    archive.SetFileVersion(m_nFileVersion);
    if (transferIsCompressed()) {
        const std::string cabinet = Cabinet::CompressToCabinet({{cabinetEntryName(), planBytes()}});
        ArchiveWriteString(archive, kCabinetTag);
        writeUnsigned(archive, static_cast<uint32_t>(cabinet.size()));
        archive.Write(cabinet.data(), cabinet.size());
    } else {
        int32_t version = m_nFileVersion;
        ArchiveWriteLong(archive, &version);
        m_pPlan->Serialize(archive);
    }
    updateFirstViewFromPlan();
    storeOleItems(archive);
}

// The format number and the plan, as the cabinet holds them.
std::string CPlotDoc::planBytes()
{
    CMemoryStream stream;
    CArchive inner(stream, CArchive::store, m_strTransferPath);
    inner.SetFileVersion(m_nFileVersion);
    int32_t version = m_nFileVersion;
    ArchiveWriteLong(inner, &version);
    m_pPlan->Serialize(inner);
    inner.Flush();
    return stream.Bytes();
}

std::string CPlotDoc::cabinetEntryName() const
{
    return std::filesystem::path(m_strTransferPath).stem().string() + ".__d";
}

void CPlotDoc::loadContents(CArchive& archive)
{
    if (transferIsCompressed()) {
        int32_t tagLength = 0;
        ArchiveReadLong(archive, &tagLength);
        readCabinetTag(archive, tagLength);
        loadCabinet(archive);
    } else {
        int32_t first = 0;
        ArchiveReadLong(archive, &first);
        if (first == kCabinetTagLength) {
            // Format 11 was never written: these are the tag's length and the tag.
            readCabinetTag(archive, first);
            loadCabinet(archive);
        } else {
            readPlan(archive, first);
        }
    }
    updateFirstViewFromPlan();
    loadOleItems(archive);
}

void CPlotDoc::readCabinetTag(CArchive& archive, int32_t tagLength)
{
    std::string tag(kCabinetTagLength, '\0');
    if (tagLength != kCabinetTagLength || archive.Read(tag.data(), tag.size()) != tag.size() ||
        tag != kCabinetTag)
        throw CArchiveException(CArchiveException::badIndex, kCabinetTag);
}

void CPlotDoc::loadCabinet(CArchive& archive)
{
    const uint32_t length = readUnsigned(archive);
    // The length comes from the file: it must fit what the file still holds.
    if (length > archive.Remaining())
        throw CArchiveException(CArchiveException::endOfFile, archive.GetName());
    std::string cabinet(length, '\0');
    archive.Read(cabinet.data(), cabinet.size());
    std::vector<Cabinet::Entry> entries = Cabinet::ExtractCabinet(cabinet);
    if (entries.empty())
        throw CFileException(CFileException::invalidFile, archive.GetName(), "empty cabinet");
    CMemoryStream stream(std::move(entries.front().bytes));
    CArchive inner(stream, CArchive::load, archive.GetName());
    int32_t version = 0;
    ArchiveReadLong(inner, &version);
    readPlan(inner, version);
}

void CPlotDoc::readPlan(CArchive& archive, int formatNumber)
{
    m_nFileVersion = formatNumber;
    archive.SetFileVersion(formatNumber);
    m_pPlan->Serialize(archive);
}

void CPlotDoc::storeOleItems(CArchive& archive)
{
    if (m_oleItems.empty())
        writeUnsigned(archive, 0);
    else
        archive.Write(m_oleItems.data(), m_oleItems.size());
}

// The embedded items (their count and records) are kept as read and written
// back unchanged; there is nothing here to show them with, nor to tell where
// one item's record ends. A count the remaining bytes cannot hold is damage:
// written back, it would make a file no reader can open. With no items,
// whatever follows the count is no part of the drawing and is dropped.
void CPlotDoc::loadOleItems(CArchive& archive)
{
    m_oleItems.clear();
    if (archive.Remaining() < sizeof(uint32_t))
        return;
    const uint32_t count = readUnsigned(archive);
    if (count == 0)
        return;
    const uint64_t itemBytes = archive.Remaining();
    if (itemBytes < smallestOleItemsBytes(count))
        throw CArchiveException(CArchiveException::endOfFile, archive.GetName());
    m_oleItems.resize(sizeof count + static_cast<size_t>(itemBytes));
    for (size_t i = 0; i < sizeof count; ++i)
        m_oleItems[i] = static_cast<char>(count >> (8 * i));
    if (archive.Read(m_oleItems.data() + sizeof count, static_cast<size_t>(itemBytes)) != itemBytes)
        throw CArchiveException(CArchiveException::endOfFile, archive.GetName());
}

void CPlotDoc::updateFirstViewFromPlan()
{
    IToolView* view = GetFirstPlotView();
    if (!view)
        return;
    m_pPlan->ApplyDisplaySwitches(view->GetTransform());
}
