#pragma once

#include "CPartsPaletteBar.h"
#include "IDocumentHost.h"
#include "IPaletteOwner.h"
#include "IPlotViewHost.h"
#include "StoryDisplayRecord.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <string>

class CChildFrame;
class CPaletteBarSelection;
class CPlotApp;
class CPlotDoc;
class CPlotView;
class CPlotStatusBar;
class CPlotStatusBarWidget;
class CStatusPaneList;
class IFrameView;
class IToolCommandUi;
class QAction;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QTimer;
class QToolBar;

namespace FrameResources {
struct MenuItem;
}

// The program's main window: the drawing windows in an MDI area, the menus, the
// main tool bar, the parts palette bar and the status bar. Commands of menus,
// tool-bar buttons and accelerators go to the active drawing view (which hands
// them to its document and tool manager), then to the frame itself, then to the
// application's handler. Enable and check states are asked of the same chain.
class CMainFrame : public QMainWindow, public IPaletteOwner, public IDocumentHost, public IPlotViewHost {
    Q_OBJECT
public:
    // The application's restricted mode (started embedded, for automation or on
    // a named drawing) at creation chooses the tool bar without file buttons.
    explicit CMainFrame(CPlotApp& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CPlotApp& App() const { return m_app; }

    // --- drawing windows and documents ---
    // Shows a drawing view in a new child frame and activates it. The frame takes
    // the widget; frameView is the same view as the frame sees it. document: the
    // drawing the view shows, null for a view without one; it must be one the
    // frame holds (AddDocument).
    CChildFrame* OpenChildFrame(QWidget* view, IFrameView* frameView, const QString& title,
                                CPlotDoc* document = nullptr);
    // Shows a drawing of the frame's (AddDocument) in a new window with a new
    // drawing view, brought up to date. A window opens maximised when the
    // active one is, else at the next place of the cascade, of a size to work in.
    CChildFrame* OpenDocumentWindow(CPlotDoc& document);
    // The open drawing read from or saved to that file, whatever the path's
    // spelling; null when none is.
    CPlotDoc* FindOpenDocument(const std::string& path) const;
    // Brings the first window of an open drawing to the front, restored when
    // it was minimised.
    void ShowDocumentWindow(CPlotDoc& document);
    // The main window in front and active, restored to its size when minimised.
    void ComeForward();
    // Takes an open drawing; it lives until the last window that shows it closes.
    // The frame becomes its host.
    CPlotDoc& AddDocument(std::unique_ptr<CPlotDoc> document);
    // Closes every drawing window, asking to save changes; false when one stays.
    bool CloseAllDocuments();
    // A child frame asks whether it may close: the last window of a drawing
    // asks to save its changes.
    bool CanCloseChildFrame(CChildFrame& child);
    // A child frame has closed: it goes, and its drawing with it when no other
    // window shows the drawing.
    void OnChildFrameClosed(CChildFrame& child);
    CChildFrame* ActiveChildFrame() const;
    // The drawing view of the active child frame; null when there is none.
    CPlotView* ActivePlotView() const;
    QMdiArea& MdiArea() const { return *m_mdiArea; }
    // The ウィンドウ menu: its commands, then one item for each drawing
    // window, the active one checked (brought up to date as it opens).
    QMenu* WindowMenu() const { return m_windowMenu; }
    void ListDrawingWindows();
    // Shows the drawing windows overlapping, each of a size to work in.
    void CascadeDrawingWindows();
    // Lines the minimised drawing windows up along the bottom of the work area.
    void ArrangeMinimizedWindows();
    // A second window on the drawing of the active one; null without one.
    CChildFrame* OpenNewWindowOfActiveDrawing();
    // The drawing view that last received the focus or was activated; null when none.
    IFrameView* GetCurrentFrameView() const { return m_currentView; }
    void SetCurrentView(IFrameView* view);
    // A drawing view goes away: it stops being current.
    void ForgetView(IFrameView* view);
    // The number of drawing views alive; the views count themselves.
    int GetViewCount() const { return m_viewCount; }
    void AddViewCount(int delta) { m_viewCount += delta; }

    // --- commands ---
    // Carries out a command through the routing chain; false when nothing handled it.
    bool OnCommand(int commandId);
    // Queues a command; it runs once the current event is handled.
    void PostCommand(int commandId);
    // The application's handlers, asked after the view and the frame (new, open,
    // print setup, about ...): run gives false for a command it does not serve,
    // update false for a command whose state it does not decide.
    void SetAppCommandHandler(std::function<bool(int)> run, std::function<bool(IToolCommandUi&)> update)
    {
        m_appCommands = std::move(run);
        m_appUpdate = std::move(update);
    }
    // Brings the enable, check and text state of every command up to date.
    void UpdateCommandUi();
    // The action of a command id; null when the frame has none.
    QAction* FindAction(int commandId) const;
    // The menus of a program that runs for another one: no new or open, and the
    // drawing is saved back with "登録(&S)".
    void RestrictMenus();
    // Linked mode: the drawing's File menu offers the hand-over command
    // (33197) and a separator before Save.
    void AddLinkCommand();
    QToolBar& MainToolBar() const { return *m_toolBar; }
    // Puts "ｵﾝﾗｲﾝﾏﾆｭｱﾙ" into the help menus, before the about box.
    void OfferManual();

    // --- palette ---
    CPartsPaletteBar& PaletteBar() const { return *m_paletteBar; }
    int PaletteCall(PalettePart& part);
    std::uint32_t PaletteGetFitting(std::uint32_t* counterpart) const;
    std::uint32_t PaletteGetFixture(std::uint32_t* counterpart) const;
    std::uint32_t PaletteGetFittingFlag() const;

    // --- status bar ---
    CPlotStatusBar& StatusModel() const { return *m_statusModel; }
    // The framework shows a prompt (any id but the idle message) or goes back to idle.
    void OnSetMessageString(unsigned messageId, const QString& text = {});
    // The texts the status bar shows now, pane by pane.
    QStringList ShownPaneTexts() const;
    // The recently used drawings, newest first; kept in the registry.
    const std::vector<std::string>& RecentFiles() const { return m_recentFiles; }
    // Takes the recent files and the bar layout from the registry again, as
    // the window does when it is made, whatever the registry holds.
    void ReloadFromRegistry();
    // Opens a drawing chosen from the recent files of the File menu.
    void SetRecentFileOpener(std::function<bool(const std::string&)> opener)
    {
        m_openRecent = std::move(opener);
    }

    // --- batch conversion ---
    // Runs a batch conversion of the source folder into the destination folder:
    // message is WM_PLOT_BATCHIMAGE, WM_PLOT_BATCHTOZCH or WM_PLOT_BATCHTOZCG.
    using BatchRunner =
        std::function<void(int message, const std::string& source, const std::string& destination)>;
    void SetBatchRunner(BatchRunner runner) { m_batchRunner = std::move(runner); }
    // A batch request of start-up: the conversion runs to its end, then the
    // window closes, which ends the program. The image batch takes its folders
    // without the double quotes around them.
    void OnBatchRequest(int message, std::string source, std::string destination);

    // --- story record ---
    // A view reports its story and display record after its initial update.
    void OnGetStory(const StoryDisplayRecord& record) { m_storyRecord = record; }
    const StoryDisplayRecord& GetStoryRecord() const { return m_storyRecord; }
    // Turns the grid-over-elements switch of the active view.
    void ToggleViewFlag() override;

    // --- IDocumentHost ---
    void SetToolPanes(const CStatusPaneList* panes) override;
    void SetPaneText(int pane, const std::string& text) override;
    void ResetPalette() override;
    void ClearPaletteSelection() override;
    void ShowRoomInputStyle(int style) override;
    bool AreAssistLinesShown() override;
    void BroadcastRefresh(CPlotDoc& document) override;
    bool AskSavePath(const SaveAsRequest& request, std::string& chosenPath) override;
    void SetWaitCursor(bool on) override;
    void AddToRecentFiles(const std::string& path) override;
    void OnDocumentTitleChanged(CPlotDoc& document) override;
    std::vector<CPlotDoc*> GetOpenDocuments() override;
    void CloseDocumentWindow(CPlotDoc& document) override;
    void PostFrameCommand(int commandId) override { PostCommand(commandId); }
    void PostMenuCommand(int commandId) override { PostCommand(commandId); }
    void PostCloseMainFrame() override;
    bool IsBatchConversion() override;
    // While the application runs restricted, drawings open maximised.
    bool IsRestrictedMode() override;
    bool IsFirstOpen() override;
    void ClearFirstOpen() override;
    std::string TakePendingNewName() override;
    bool RunsForEntry() override { return IsRestrictedMode(); }
    int ShowEntryConfirmation() override;
    // The confirmation shown after a save while the program runs for another one.
    void SetEntryConfirmation(std::function<int()> confirmation)
    {
        m_entryConfirmation = std::move(confirmation);
    }

    // --- IPlotViewHost ---
    void OnViewCreated(CPlotView& view) override;
    void OnViewDestroyed(CPlotView& view) override;
    void SetCurrentView(CPlotView& view) override;
    void RefreshAreaPanes(CPlotView& view) override;
    std::intptr_t SendFrameMessage(unsigned message, std::intptr_t wParam, std::intptr_t lParam) override;
    bool IsPrinting() const override { return m_printing; }
    void SetPrinting(bool printing) override { m_printing = printing; }
    bool SelectRoomType(const std::string& name) override;
    void ForwardToTools(unsigned event, int commandId) override;
    int RunPropertyListDialog(CPlotView& view) override;
    void RunPrint(CPlotView& view, bool preview) override;
    int GetViewOption() const override;
    // The dialog layer's property list and printing; without them nothing opens.
    void SetPropertyListDialog(std::function<int(CPlotView&)> dialog) { m_propertyList = std::move(dialog); }
    void SetPrintRunner(std::function<void(CPlotView&, bool)> runner) { m_printRunner = std::move(runner); }

    // --- IPaletteOwner ---
    IPaletteView* GetCurrentView() override;
    void OnPaletteCommand(int controlId, PaletteEvent event) override;
    void ShowDefaultStatusLayout(bool show) override;
    bool IsContinuousPlacement() const override;
    void SetContinuousPlacement(bool on) override;
    int GetValue(PaletteValue value) const override;
    void SetValue(PaletteValue value, int number) override;
    bool ChooseColor(std::uint32_t& colour, const std::string& title) override;
    std::string LoadString(int id) const override;

    // After a dialog closed: the main window and its active drawing take the
    // keyboard back.
    void TakeFocusBack();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    QAction* createAction(int commandId);
    void buildMenuBar(bool documentMenu);
    void fillMenu(QMenu& menu, const std::vector<FrameResources::MenuItem>& items);
    void createToolBar();
    void createStatusBar();
    void createPaletteBar();
    void restorePlacement();
    void restoreBarState();
    void storePlacement();
    void saveBarState();
    bool onFrameCommand(int commandId);
    bool onUpdateFrameCommand(int commandId, IToolCommandUi& ui);
    void onSubWindowActivated(QMdiSubWindow* window);
    void showActiveDrawingInTitle();
    // A new window's place: maximised as the active one, else the cascade's next.
    void placeNewChildFrame(CChildFrame& child, bool maximised);
    void moveToNextCascadePlace(CChildFrame& child);
    // The cascade's step: the height of a drawing window's title bar.
    int cascadeStep(const QWidget& window) const;
    std::vector<QMdiSubWindow*> minimizedWindows() const;
    // The drawing view behind a window's frame view shows its story's totals.
    void activatePlotViewOf(IFrameView* frameView);
    void refreshStatusBar();
    void loadRecentFiles();
    void saveRecentFiles() const;
    void updateRecentFileItems();
    std::vector<CChildFrame*> childFrames() const;
    void destroyClosedChildren();
    void closeDocument(CPlotDoc& document);
    void closeDocumentAsked(CPlotDoc& document);
    int frameCountOf(const CPlotDoc& document) const;

    CPlotApp& m_app;
    bool m_menusRestricted = false;
    bool m_linkCommandShown = false;
    std::unique_ptr<CPlotStatusBar> m_statusModel;
    QMdiArea* m_mdiArea;                      // child of this window
    QToolBar* m_toolBar = nullptr;            // child of this window
    CPartsPaletteBar* m_paletteBar = nullptr; // child of this window
    // Answers the tools' questions about the pressed palette button.
    std::unique_ptr<CPaletteBarSelection> m_paletteSelection;
    CPlotStatusBarWidget* m_statusBar = nullptr;
    QTimer* m_updateTimer = nullptr;
    std::map<int, QAction*> m_actions; // children of this window
    bool m_documentMenuShown = false;
    // Set while the status bar lays its panes out again.
    bool m_refreshingStatusBar = false;
    QMenu* m_windowMenu = nullptr;           // child of the menu bar
    std::vector<QAction*> m_windowListItems; // children of the window menu
    int m_viewCount = 0;
    IFrameView* m_currentView = nullptr;
    StoryDisplayRecord m_storyRecord;
    bool m_printing = false;
    std::function<bool(int)> m_appCommands;
    std::function<bool(IToolCommandUi&)> m_appUpdate;
    std::function<int()> m_entryConfirmation;
    BatchRunner m_batchRunner;
    std::function<int(CPlotView&)> m_propertyList;
    std::function<void(CPlotView&, bool)> m_printRunner;
    // The frame's side of each drawing view; not owned (the child frames own them).
    std::map<CPlotView*, IFrameView*> m_viewLinks;
    std::vector<std::unique_ptr<CPlotDoc>> m_documents;
    std::vector<std::string> m_recentFiles;
    std::function<bool(const std::string&)> m_openRecent;
    QString m_message; // the prompt the default layout shows
};

// The program's main window; null while none exists.
CMainFrame* GetPlotMainFrame();
