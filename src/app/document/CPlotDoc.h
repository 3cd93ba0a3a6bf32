#pragma once

#include "CDiskFileStamp.h"
#include "CObject.h"
#include "CPoint.h"
#include "IDocumentHost.h"
#include "IPlanView.h"
#include "IToolDocument.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CActProcManager;
class CArchiSet;
class CArchive;
class CCompoundFile;
class CPlan;
class CPropertyLink;
class CStatusPaneList;
class CStoryData;
class CVector2F;
class IToolCommandUi;
class IToolView;

// One open drawing: its plan, its tool manager, the file it came from and the
// name it is saved under. Reads and writes both drawing forms (the plain
// ".ZCG" and the cabinet-compressed ".ZCH") through the compound file's
// "Contents" stream, keeping the embedded items and every other storage of the
// file so that they are written back unchanged.
class CPlotDoc : public CObject, public IToolDocument, public IPlanDocument {
    KV_DECLARE_DYNCREATE(CPlotDoc)

public:
    // host null: the document runs without frame (batch conversion, tests).
    explicit CPlotDoc(IDocumentHost* host = nullptr);
    CPlotDoc(const CPlotDoc&) = delete;
    CPlotDoc& operator=(const CPlotDoc&) = delete;
    ~CPlotDoc() override;

    void SetHost(IDocumentHost* host) { m_pHost = host; }
    IDocumentHost* GetHost() const { return m_pHost; }

    // Operations the tools and the view call.
    virtual void BroadcastRefresh();
    void SetToolPanes(const CStatusPaneList* panes) override;
    virtual CPoint GetPlanExtent() const;
    virtual bool ShowToolContextMenu(IToolView* view, int x, int y);
    virtual bool SelectTool(IToolView* view, int commandId);
    virtual bool SelectRoomTool(IToolView* view, int commandId);
    virtual bool SelectRoomToolAgain(IToolView* view, int commandId)
    {
        return SelectRoomTool(view, commandId);
    }
    virtual void SelectTatamiPreset(IToolView* view, int commandId);
    // The story of that name becomes the view's shown story; null when there is none.
    virtual CStoryData* SetCurrentStory(IToolView* view, const std::string& storyName);
    virtual void OnUpdateRedo(IToolCommandUi& command);
    virtual void OnUpdateUndo(IToolCommandUi& command);
    virtual void OnUpdateFileSave(IToolCommandUi& command);
    // The format number of the drawing being read; 358 at every other time.
    virtual int GetFileVersion() const { return m_nFileVersion; }

    CPlan* GetPlan() const { return m_pPlan.get(); }
    CActProcManager* GetToolManager() const { return m_pToolManager.get(); }
    IToolView* GetFirstPlotView() const { return m_views.empty() ? nullptr : m_views.front(); }
    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    const std::vector<IToolView*>& GetViews() const { return m_views; }
    // The view calls these when it is created and when it goes.
    void AddView(IToolView* view);
    void RemoveView(IToolView* view);
    // The move command for the selection: fittings and walls have their own move tools.
    int MapMoveCommand() const;
    // Whether the wall move takes the selection; the move command decides by the same rule.
    bool CanMoveWall() const;
    // Not modified, and the house holds nothing but the plan options holder.
    bool IsUntouchedNew() const;
    // The Edit menu's undo and redo texts; enabled tells whether there is a step.
    std::string UndoMenuText(bool& enabled);
    std::string RedoMenuText(bool& enabled);

    // Document life.
    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const std::string& path);
    virtual bool OnSaveDocument(const std::string& path);
    virtual void OnCloseDocument();
    // Writes or reads the "Contents" archive in the form the transfer path chooses.
    void Serialize(CArchive& archive) override;
    // Asks before changes are lost; false keeps the document open.
    virtual bool SaveModified();
    // path empty: the name is chosen (link, Save As dialog). replace: the
    // document takes the new name.
    virtual bool DoSave(const std::string& path, bool replace = true);
    virtual bool DoFileSave();
    virtual void SetTitle(const std::string& title);
    // The Save and Save As commands; true when the drawing was saved.
    bool OnFileSave();
    bool OnFileSaveAs();
    // A new drawing's file name: the title cut at the first of " #%;/\\", with ".ZCH".
    static std::string DefaultFileName(const std::string& title);
    // The Save As dialog's settings for a starting name.
    IDocumentHost::SaveAsRequest SaveAsRequestFor(const std::string& name, bool replace) const;

    // The framework's names and flags.
    const std::string& GetTitle() const { return m_strTitle; }
    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& path, bool addToRecent = true);
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) override { m_bModified = modified; }
    bool IsEmbedded() const { return m_bEmbedded; }
    void SetEmbedded(bool embedded) { m_bEmbedded = embedded; }
    // The file being opened or saved; its extension chooses the drawing form.
    const std::string& GetTransferPath() const { return m_strTransferPath; }
    void SetTransferPath(const std::string& path) { m_strTransferPath = path; }
    const std::string& GetLastSavedPath() const { return m_strLastSavedPath; }
    const std::string& GetRequestedPath() const { return m_strRequestedPath; }
    void SetRequestedPath(const std::string& path) { m_strRequestedPath = path; }

    // Linked mode with the property system; a new document takes them from
    // the application's link (TakeLink).
    bool m_bLinkedMode = false;
    bool m_bLinkValid = false;
    std::string m_strLinkedFolder;      // drawing folder of the link, trailing separator
    std::string m_strLinkedImageFolder; // image folder of the link, trailing separator
    std::string m_strLinkedBaseName;    // base name of the linked drawing
    bool IsLinkValid() const { return m_bLinkedMode && m_bLinkValid; }
    // The linked drawing (compressed) and the plan image's path without extension.
    std::string LinkedDrawingPath() const { return m_strLinkedFolder + m_strLinkedBaseName + ".ZCH"; }
    std::string LinkedImageBasePath() const { return m_strLinkedImageFolder + m_strLinkedBaseName; }
    // Takes the application's link state and shows the title it gives.
    void TakeLink(const CPropertyLink& link);

    // Writes the plan image of a document under a base path (the linked save);
    // the output layer installs it. False when an image was due and failed.
    using PlanImageWriter = std::function<bool(CPlotDoc& document, const std::string& basePath)>;
    static void SetPlanImageWriter(PlanImageWriter writer);

    // IToolDocument
    IToolView* GetFirstView() override { return GetFirstPlotView(); }
    void SetPaneText(int pane, const std::string& text) override;
    void ResetPalette() override;
    void ClearPaletteSelection() override;
    void ShowRoomInputStyle(int style) override;
    bool IsContinuousPlacement() override;
    int GetDefaultFlooring() override;
    bool HasClipboardEntries() override;
    int GetViewOption() override;
    bool AreAssistLinesShown() override;

private:
    // The plan's set-up for a new, an opened and a closed drawing.
    void preparePlanForNew();
    void preparePlanAfterLoad();
    void releasePlanObjects();

    void handPlanToTools();
    // Reads the drawing, and gives the stamp the digest of the file's bytes.
    std::string readDrawingFile(const std::string& path, std::unique_ptr<CCompoundFile>& file,
                                CDiskFileStamp& stamp);
    void arrangeWindowsAfterNew();
    void arrangeWindowsAfterOpen();
    void postFitCommands();
    std::vector<CPlotDoc*> openDocumentsWithThis() const;

    std::string chooseSaveName(const std::string& path, bool replace, bool& cancelled);
    std::string applyExtensionRules(const std::string& name) const;
    std::string askSaveName(const std::string& name, bool replace, bool& cancelled);
    bool askToSaveChanges();
    // False when the file changed on disk since it was read or saved here and
    // the user keeps it rather than saving over it.
    bool confirmOverwriteOfChangedFile(const std::string& path) const;
    bool pathExtensionContains(const char* text) const;
    void setWaitCursor(bool on);
    void writeLinkedPlanImage();
    std::string rememberedDrawingFolder() const;

    bool transferIsCompressed() const;
    void storeContents(CArchive& archive);
    std::string planBytes();
    std::string cabinetEntryName() const;
    void loadContents(CArchive& archive);
    static void readCabinetTag(CArchive& archive, int32_t tagLength);
    void loadCabinet(CArchive& archive);
    void readPlan(CArchive& archive, int formatNumber);
    void storeOleItems(CArchive& archive);
    void loadOleItems(CArchive& archive);
    void updateFirstViewFromPlan();

    void updateMenuText(IToolCommandUi& command, bool undo);
    static std::string menuText(const std::string& verb, const std::string& stepName,
                                const std::string& accelerator, bool hasStep);
    // One wall, alone or with doors and windows that lie on it, between two
    // different rooms (or a room and the outside).
    static bool isWallMoveSelection(CArchiSet& selection);
    static bool firstWallHasSameRoomBothSides(CArchiSet& selection);
    static bool isOneWallWithItsFittings(CArchiSet& selection);

    IDocumentHost* m_pHost;
    int m_nFileVersion;
    std::string m_strLastSavedPath;
    std::unique_ptr<CPlan> m_pPlan;
    std::unique_ptr<CActProcManager> m_pToolManager;
    std::string m_strTransferPath;
    std::string m_strRequestedPath;

    std::string m_strTitle;
    std::string m_strPlainTitle; // the title without the link's base name
    std::string m_strPathName;
    bool m_bModified = false;
    bool m_bEmbedded = false;
    std::vector<IToolView*> m_views;
    // The file as read: other streams and storages, written back unchanged.
    std::unique_ptr<CCompoundFile> m_pFile;
    // The drawing's file as this document last read or wrote it.
    CDiskFileStamp m_diskStamp;
    // The embedded items after the plan ("Contents" tail: count and items), kept as read.
    std::string m_oleItems;
};
