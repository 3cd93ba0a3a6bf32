/*
 * Runs the main window: it owns the open drawings, gives them child windows and routes the
 * commands of menus, tool bar and accelerators. A command goes to the active window's view, then
 * to the frame, then to the application's handler, until one takes it; enable and check states are
 * asked for along the same path. Closing a child window only marks it, and destroyClosedChildren
 * later deletes it and closes a drawing left without windows. m_viewLinks ties each drawing view
 * to its IFrameView, and m_currentView must be dropped before that object goes.
 */
#include "CMainFrame.h"

#include "CActProcManager.h"
#include "CActionCommandUi.h"
#include "CChildFrame.h"
#include "CPaletteBarSelection.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CPlotStatusBar.h"
#include "CPlotStatusBarWidget.h"
#include "CPlotView.h"
#include "CPlotViewFrameLink.h"
#include "CRoomDataList.h"
#include "CSaveFileDialog.h"
#include "CascadeLayout.h"
#include "CommandIds.h"
#include "FileIdentity.h"
#include "FramePlacement.h"
#include "FrameResources.h"
#include "IFrameView.h"
#include "MessageBox.h"
#include "MinimizedLayout.h"
#include "PaletteCommandRouting.h"
#include "PaletteSelection.h"
#include "ProgramIcon.h"
#include "StringTable.h"
#include "ToolBarIcons.h"
#include "ToolMessages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCryptographicHash>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace {

// Set by the constructor and cleared by the destructor, so GetPlotMainFrame gives null outside the
// frame's life.
CMainFrame* g_mainFrame = nullptr;

// The hand-over to the property system, offered in linked mode only.
constexpr int kLinkCommand = 33197;
constexpr const char* kLinkCommandText = "＠ゼフラにデータを保存";

// The name the bar layout is stored under, and the older name read when it is missing.
constexpr const char* kBarStateName = "ToolBar310";
constexpr const char* kOldBarStateName = "ToolBars";
// Enable and check states follow the drawing a few times a second, as an idle
// update would.
constexpr int kUpdateIntervalMs = 250;
constexpr int kRecentFileCount = 4;
constexpr const char* kRecentFileSection = "Recent File List";

// The recent-file commands are consecutive numbers: FileMru1 up to FileMru1 + 3, in the order of
// the list.
bool IsRecentFileCommand(int commandId)
{
    return commandId >= FrameResources::Id::FileMru1 &&
           commandId < FrameResources::Id::FileMru1 + kRecentFileCount;
}

std::string RecentFileEntry(int index)
{
    // Entries count from 1 while the list counts from 0: index 0 is "File1" and index 3 is
    // "File4".
    return "File" + std::to_string(index + 1);
}

std::string SummarySection(const char* name)
{
    // "ToolBar310" becomes the section "ToolBar310-Summary".
    return std::string(name) + "-Summary";
}

// The toolkit's reader of a bar layout trusts what it reads (a damaged dock
// area number sends it outside its arrays), so only a layout this program
// saved, as its check shows, is handed to it; any other is left unused.
QByteArray LayoutCheck(const QByteArray& layout)
{
    return QCryptographicHash::hash(layout, QCryptographicHash::Sha256);
}

QSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

QColor ToQColor(std::uint32_t colour)
{
    // Red is in the lowest byte: 0x00FF8000 is red 0, green 128, blue 255. ToColorref is the way
    // back and drops the alpha value.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

std::uint32_t ToColorref(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

void CollectIds(const std::vector<FrameResources::MenuItem>& items, std::vector<int>& ids)
{
    // Walks popups to any depth. Separators have id 0 and are passed over; the same number may be
    // collected twice, which createActions sorts out.
    for (const FrameResources::MenuItem& item : items) {
        if (item.id > 0)
            ids.push_back(item.id);
        CollectIds(item.children, ids);
    }
}

} // namespace

CMainFrame* GetPlotMainFrame()
{
    return g_mainFrame;
}

CMainFrame::CMainFrame(CPlotApp& app, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_statusModel(std::make_unique<CPlotStatusBar>()),
      m_mdiArea(new QMdiArea(this))
{
    g_mainFrame = this;
    setWindowTitle(QString::fromStdString(StringTable::Load(57344)));
    setObjectName(QStringLiteral("MainFrame"));
    // Every window and dialog of the program shows its icon, not the toolkit's.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(ProgramIcon::Make());
    setWindowIcon(QApplication::windowIcon());
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::onSubWindowActivated);

    // The order matters. The menus and the tool bar look up actions, so createActions comes before
    // them; restoreBarState finds bars by their object names, so the tool bar and the palette must
    // exist by then; UpdateCommandUi comes last because it reads the visibility of the palette,
    // tool bar and status bar.
    loadRecentFiles();
    createActions();
    buildMenuBar(false);
    createToolBar();
    restorePlacement();
    createStatusBar();
    createPaletteBar();
    restoreBarState();

    // Without a window manager to hand it back, the keyboard stays with
    // nobody once a dialog closes, and the accelerators go dead.
    qApp->installEventFilter(this);

    m_updateTimer = new QTimer(this);
    connect(m_updateTimer, &QTimer::timeout, this, &CMainFrame::UpdateCommandUi);
    m_updateTimer->start(kUpdateIntervalMs);
    UpdateCommandUi();
}

CMainFrame::~CMainFrame()
{
    // The children go before the members they call back into.
    m_updateTimer->stop();
    // Another selection may have been installed since; only this frame's own is withdrawn, before
    // the object behind it is destroyed.
    if (IPaletteSelection::Current() == m_paletteSelection.get())
        IPaletteSelection::Install(nullptr);
    // Windows going with the area report their state: nothing is there to show it.
    delete std::exchange(m_mdiArea, nullptr);
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
}

// --- creation ---

void CMainFrame::createActions()
{
    std::vector<int> ids;
    CollectIds(FrameResources::FrameMenu(), ids);
    CollectIds(FrameResources::DocumentMenu(), ids);
    for (int id : FrameResources::MainToolBar(false))
        if (id > 0)
            ids.push_back(id);
    // fillMenu adds these three itself when it meets FileMru1, so they need actions although they
    // are collected apart from the tables. updateRecentFileItems uses the actions of the whole
    // group without a null check, so FileMru1 must come from a table above.
    for (int i = 1; i < kRecentFileCount; ++i)
        ids.push_back(FrameResources::Id::FileMru1 + i);
    // Offered only once start-up has found the manual.
    ids.push_back(FrameResources::Id::Manual);
    // A command has one action, shared by the menus and the tool bar, so a change of its text,
    // check or enable state shows in both. Repeated numbers are dropped here.
    for (int id : ids)
        if (!m_actions.count(id))
            m_actions[id] = createAction(id);
    // A command may have several accelerators: each key is added to those the action already has.
    // Keys for numbers without an action are ignored.
    for (const FrameResources::Accelerator& accelerator : FrameResources::Accelerators())
        if (QAction* action = FindAction(accelerator.id))
            action->setShortcuts(action->shortcuts() << QKeySequence(QString::fromLatin1(accelerator.keys)));
}

QAction* CMainFrame::createAction(int commandId)
{
    auto* action = new QAction(this);
    std::string statusText;
    std::string toolTip;
    if (LoadStringPair(static_cast<unsigned>(commandId), &toolTip, &statusText)) {
        action->setStatusTip(QString::fromStdString(statusText));
        action->setToolTip(QString::fromStdString(toolTip));
    }
    action->setIcon(ToolBarIcon(commandId));
    action->setIconVisibleInMenu(false);
    action->setData(commandId);
    // Accelerators work while any drawing window has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    // A menu item, a tool button and a key press for the same command all end in OnCommand with
    // its number.
    connect(action, &QAction::triggered, this, [this, commandId] { OnCommand(commandId); });
    return action;
}

void CMainFrame::buildMenuBar(bool documentMenu)
{
    // The menus are rebuilt only when their kind changes, as this runs on each window activation.
    // Callers that need the same kind built anew, such as RestrictMenus, must clear the bar first
    // or this returns at once.
    if (m_documentMenuShown == documentMenu && !menuBar()->actions().isEmpty())
        return;
    m_documentMenuShown = documentMenu;
    menuBar()->clear();
    // These pointed at the menus just taken off the bar; ListDrawingWindows fills the list again
    // for the new window menu.
    m_windowMenu = nullptr;
    m_windowListItems.clear();
    for (const FrameResources::MenuItem& popup : documentMenu
                                                     ? FrameResources::DocumentMenu(m_menusRestricted)
                                                     : FrameResources::FrameMenu(m_menusRestricted)) {
        QMenu* menu = menuBar()->addMenu(QString::fromStdString(popup.text));
        fillMenu(*menu, popup.children);
        // The window menu is known by the cascade command it holds, not by its title or place, so
        // either of these can change freely.
        const bool windowMenu =
            std::any_of(popup.children.begin(), popup.children.end(),
                        [](const auto& item) { return item.id == FrameResources::Id::WindowCascade; });
        if (windowMenu) {
            m_windowMenu = menu;
            connect(menu, &QMenu::aboutToShow, this, &CMainFrame::ListDrawingWindows);
        }
    }
}

void CMainFrame::ListDrawingWindows()
{
    if (!m_windowMenu)
        return;
    // The list is made anew each time the menu opens. The separator and items of the last opening
    // are deleted first, otherwise they would pile up below each other.
    for (QAction* item : m_windowListItems) {
        m_windowMenu->removeAction(item);
        delete item;
    }
    m_windowListItems.clear();
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    if (windows.isEmpty())
        return;
    m_windowListItems.push_back(m_windowMenu->addSeparator());
    QMdiSubWindow* active = m_mdiArea->activeSubWindow();
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        ++number;
        QString title = window->windowTitle();
        // "[*]" is Qt's placeholder for the modified mark in a window title; a menu would show it
        // as it stands.
        title.remove(QStringLiteral("[*]"));
        // Only numbers of one digit can be a menu key: the third window is "&3 plan", the tenth
        // "10 plan".
        const QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                         : QStringLiteral("%1 %2").arg(number).arg(title);
        QAction* item = m_windowMenu->addAction(text);
        item->setCheckable(true);
        item->setChecked(window == active);
        // The item can outlive the window it names, so the window is held by a QPointer, which
        // turns null when the window is deleted.
        connect(item, &QAction::triggered, this, [this, shown = QPointer<QMdiSubWindow>(window)] {
            if (shown) {
                shown->showNormal();
                m_mdiArea->setActiveSubWindow(shown);
            }
        });
        m_windowListItems.push_back(item);
    }
}

int CMainFrame::cascadeStep(const QWidget& window) const
{
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    // The height of a title bar is the step handed to CascadeLayout for the distance between
    // windows.
    return window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window);
}

// The toolkit's own cascade gives each window its smallest useful size,
// hardly room for a drawing.
void CMainFrame::CascadeDrawingWindows()
{
    QList<QMdiSubWindow*> windows;
    // The stacking order runs from the bottom window to the top one. Raising the windows in that
    // order keeps it, and the last one, activated at the end, is the one that was on top. Hidden
    // and minimised windows are left out.
    for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::StackingOrder))
        if (window->isVisible() && !window->isMinimized())
            windows.push_back(window);
    if (windows.isEmpty())
        return;
    const std::vector<QRect> places = CascadeLayout::Layout(
        static_cast<int>(windows.size()), m_mdiArea->viewport()->size(), cascadeStep(*windows.front()));
    for (int i = 0; i < windows.size(); ++i) {
        // A maximised window is brought back to normal first, so that the place set next is the
        // one it shows.
        windows[i]->showNormal();
        windows[i]->setGeometry(places[static_cast<size_t>(i)]);
        windows[i]->raise();
    }
    m_mdiArea->setActiveSubWindow(windows.back());
}

std::vector<QMdiSubWindow*> CMainFrame::minimizedWindows() const
{
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList())
        if (window->isMinimized())
            windows.push_back(window);
    return windows;
}

void CMainFrame::ArrangeMinimizedWindows()
{
    const std::vector<QMdiSubWindow*> windows = minimizedWindows();
    std::vector<QSize> sizes;
    for (const QMdiSubWindow* window : windows)
        sizes.push_back(window->size());
    // Sizes and places go by the same index: one place is expected for each minimised window. The
    // windows are only moved, their sizes stay.
    const std::vector<QPoint> places = MinimizedLayout::Layout(sizes, m_mdiArea->viewport()->size());
    for (size_t i = 0; i < windows.size(); ++i)
        windows[i]->move(places[i]);
}

CChildFrame* CMainFrame::OpenNewWindowOfActiveDrawing()
{
    CChildFrame* active = ActiveChildFrame();
    CPlotDoc* document = active ? active->GetDocument() : nullptr;
    // The new window shows the same drawing object, not a copy; OpenDocumentWindow renumbers the
    // titles of its windows. Without an active drawing the answer is null.
    return document ? OpenDocumentWindow(*document) : nullptr;
}

void CMainFrame::OfferManual()
{
    FrameResources::OfferManual(true);
    // The kind of menu does not change here, so without the clearing buildMenuBar would return
    // early and the manual item would not appear.
    menuBar()->clear();
    buildMenuBar(m_documentMenuShown);
}

void CMainFrame::fillMenu(QMenu& menu, const std::vector<FrameResources::MenuItem>& items)
{
    // Opening a menu brings the states up to date at once, instead of showing what the timer last
    // found up to 250 ms ago. Submenus are connected too, through the recursion.
    connect(&menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUi);
    for (const FrameResources::MenuItem& item : items) {
        if (!item.children.empty()) {
            fillMenu(*menu.addMenu(QString::fromStdString(item.text)), item.children);
        } else if (item.id == 0) {
            menu.addSeparator();
        } else if (QAction* action = FindAction(item.id)) {
            // The hand-over command goes right before the save command with a separator between
            // them. AddLinkCommand makes its action before it sets m_linkCommandShown, so the
            // look-up here finds it.
            if (item.id == FrameResources::Id::FileSave && m_linkCommandShown) {
                FindAction(kLinkCommand)->setText(QString::fromUtf8(kLinkCommandText));
                menu.addAction(FindAction(kLinkCommand));
                menu.addSeparator();
            }
            // The action is shared, so its text is that of the menu built last. A number without
            // an action never gets here and leaves no item.
            action->setText(QString::fromStdString(item.text));
            menu.addAction(action);
            // The recent files stand together.
            if (item.id == FrameResources::Id::FileMru1)
                for (int i = 1; i < kRecentFileCount; ++i)
                    menu.addAction(FindAction(FrameResources::Id::FileMru1 + i));
        }
    }
}

void CMainFrame::createToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_toolBar->setWindowTitle(QStringLiteral("メインﾂｰﾙﾊﾞｰ"));
    m_toolBar->setIconSize(ToolBarIconSize());
    m_toolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    // The mode is read once, while the frame is made: a later change of it leaves the tool bar as
    // it is, and RestrictMenus rebuilds the menus only.
    for (int id : FrameResources::MainToolBar(m_app.State().restrictedMode)) {
        if (id == 0)
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(FindAction(id));
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::createStatusBar()
{
    m_statusBar = new CPlotStatusBarWidget(this);
    setStatusBar(m_statusBar);
    refreshStatusBar();
}

void CMainFrame::createPaletteBar()
{
    m_paletteBar = new CPartsPaletteBar(*this, this);
    // Saving and restoring the bar layout finds a dock widget by its object name; one is given
    // only if the palette has not named itself.
    if (m_paletteBar->objectName().isEmpty())
        m_paletteBar->setObjectName(QStringLiteral("PartsPaletteBar"));
    m_paletteBar->InitButtons();
    m_paletteBar->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, m_paletteBar);
    // Installed only once the bar has its buttons, since users of the palette selection reach the
    // bar through this object.
    m_paletteSelection = std::make_unique<CPaletteBarSelection>(*m_paletteBar, *this);
    IPaletteSelection::Install(m_paletteSelection.get());
}

// --- window placement and bar layout ---

void CMainFrame::restorePlacement()
{
    const QSize screen = PrimaryScreenSize();
    const auto rect =
        FramePlacement::RestoredRect(m_app.GetEnvData().MainWindow, screen.width(), screen.height());
    // Without a usable stored rectangle the window keeps Qt's own placement. Right and bottom are
    // exclusive: left 100 and right 900 give a width of 800.
    if (rect)
        setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

void CMainFrame::storePlacement()
{
    using FramePlacement::WindowState;
    // Minimised is asked first, because a window minimised from the maximised state answers yes to
    // both questions.
    const WindowState state = isMinimized()   ? WindowState::Minimised
                              : isMaximized() ? WindowState::Maximised
                                              : WindowState::Normal;
    const QRect shown = geometry();
    // The far edges are written as x plus width, one more than QRect::right() gives, to match the
    // subtraction in restorePlacement: x 100 and width 800 are stored as 100 and 900 and come back
    // 800 wide.
    const FramePlacement::Rect rect{shown.x(), shown.y(), shown.x() + shown.width(),
                                    shown.y() + shown.height()};
    const QSize screen = PrimaryScreenSize();
    FramePlacement::StoreOnClose(m_app.GetEnvData().MainWindow, state, rect, screen.width(), screen.height());
}

void CMainFrame::restoreBarState()
{
    const CRegistryProfile& profile = m_app.GetProfile();
    // A missing "Bars" entry reads as -1. Any count above zero, such as the 2 that saveBarState
    // writes, selects the current name; otherwise the older one is tried.
    const char* name = profile.GetProfileInt(SummarySection(kBarStateName), "Bars", -1) > 0
                           ? kBarStateName
                           : kOldBarStateName;
    const auto state = profile.GetProfileBinary(SummarySection(name), "State");
    const auto check = profile.GetProfileBinary(SummarySection(name), "Check");
    // A state without its check entry is left unused as well, and the bars stay as they are.
    if (!state || state->empty() || !check)
        return;
    const QByteArray layout(reinterpret_cast<const char*>(state->data()),
                            static_cast<qsizetype>(state->size()));
    if (LayoutCheck(layout) !=
        QByteArray(reinterpret_cast<const char*>(check->data()), static_cast<qsizetype>(check->size())))
        return;
    restoreState(layout);
}

void CMainFrame::saveBarState()
{
    const CRegistryProfile& profile = m_app.GetProfile();
    const QByteArray state = saveState();
    // The check is taken over exactly the bytes stored as "State". Writing one without the other
    // makes restoreBarState ignore the layout at the next start.
    const QByteArray check = LayoutCheck(state);
    profile.WriteProfileInt(SummarySection(kBarStateName), "Bars", 2);
    profile.WriteProfileBinary(SummarySection(kBarStateName), "State",
                               std::vector<uint8_t>(state.begin(), state.end()));
    profile.WriteProfileBinary(SummarySection(kBarStateName), "Check",
                               std::vector<uint8_t>(check.begin(), check.end()));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Layout and placement are written before the drawings are asked about, so they are stored
    // even when a cancelled save prompt then keeps the window open.
    saveBarState();
    storePlacement();
    if (!CloseAllDocuments()) {
        // A drawing stays open (its save prompt was cancelled).
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// --- drawing windows ---

CChildFrame* CMainFrame::OpenChildFrame(QWidget* view, IFrameView* frameView, const QString& title,
                                        CPlotDoc* document)
{
    auto* child = new CChildFrame(*this, view, frameView, document);
    child->setWindowTitle(title);
    // Read before the new window is added and activated, since ActiveChildFrame would name the new
    // window afterwards. A new window opens maximised when the one worked in is maximised.
    const bool maximised = ActiveChildFrame() && ActiveChildFrame()->isMaximized();
    connect(child, &QWidget::windowTitleChanged, this, &CMainFrame::showActiveDrawingInTitle);
    connect(child, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::showActiveDrawingInTitle);
    m_mdiArea->addSubWindow(child);
    placeNewChildFrame(*child, maximised);
    m_mdiArea->setActiveSubWindow(child);
    // The current view, the drawing menu and the command states are set here directly, not left to
    // the activation signal alone.
    SetCurrentView(frameView);
    buildMenuBar(true);
    UpdateCommandUi();
    return child;
}

// Left to the toolkit, a new window gets the smallest size of its view, too
// small to draw in.
void CMainFrame::placeNewChildFrame(CChildFrame& child, bool maximised)
{
    if (maximised) {
        child.showMaximized();
        return;
    }
    child.show();
    // A drawing opened at start-up comes before the main window is shown: the
    // work area has its size once the window is up.
    if (!m_mdiArea->isVisible()) {
        // The child is the timer's context, so the call is dropped if the window goes first. A
        // window maximised meanwhile, as CChildFrame::showEvent does in restricted mode, keeps its
        // state and is not moved.
        QTimer::singleShot(0, &child, [this, shown = QPointer<CChildFrame>(&child)] {
            if (shown && !shown->isMaximized() && !shown->isMinimized())
                moveToNextCascadePlace(*shown);
        });
        return;
    }
    moveToNextCascadePlace(child);
}

void CMainFrame::moveToNextCascadePlace(CChildFrame& child)
{
    int others = 0;
    // Counts the other windows in view and asks for one place more: with two others, three places
    // are laid out and the new window takes the third. Minimised and hidden windows take no place
    // in the cascade.
    for (const QMdiSubWindow* window : m_mdiArea->subWindowList())
        others += window != &child && window->isVisible() && !window->isMinimized() ? 1 : 0;
    const std::vector<QRect> places =
        CascadeLayout::Layout(others + 1, m_mdiArea->viewport()->size(), cascadeStep(child));
    if (!places.empty())
        child.setGeometry(places.back());
}

CChildFrame* CMainFrame::OpenDocumentWindow(CPlotDoc& document)
{
    auto link = std::make_unique<CPlotViewFrameLink>(document);
    auto* view = new CPlotView(link->ViewDocument(), this);
    link->AttachView(*view);
    IFrameView* frameView = link.get();
    // Entered before the window is opened, because activating the window looks the view up here by
    // its link. The raw pointer stays good when the unique_ptr moves into the child: ownership
    // changes, the object does not.
    m_viewLinks[view] = frameView;
    CChildFrame* child =
        OpenChildFrame(view, frameView, QString::fromStdString(document.GetTitle()), &document);
    child->AdoptFrameView(std::move(link));
    // Several windows of one drawing are told apart by their number.
    OnDocumentTitleChanged(document);
    // The first update runs once the view stands in its window and both know each other; the focus
    // follows, so that keys go to the new drawing.
    view->OnInitialUpdate();
    view->setFocus();
    return child;
}

CPlotDoc* CMainFrame::FindOpenDocument(const std::string& path) const
{
    for (const auto& document : m_documents)
        if (FileIdentity::SameFile(document->GetPathName(), path))
            return document.get();
    return nullptr;
}

void CMainFrame::ShowDocumentWindow(CPlotDoc& document)
{
    // Only the first window found for the drawing is restored and activated, even when it has
    // several. The main window comes forward in any case, also when none was found.
    for (CChildFrame* child : childFrames()) {
        if (child->GetDocument() != &document)
            continue;
        if (child->isMinimized())
            child->showNormal();
        m_mdiArea->setActiveSubWindow(child);
        child->raise();
        if (IFrameView* view = child->GetFrameView())
            view->FocusView();
        break;
    }
    ComeForward();
}

void CMainFrame::ComeForward()
{
    // Unminimised, a maximised window stays maximised.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

CPlotDoc& CMainFrame::AddDocument(std::unique_ptr<CPlotDoc> document)
{
    // The drawing gets its host before it joins the list. The list holds pointers, so the
    // reference returned stays good when the list grows, until closeDocument removes the drawing.
    document->SetHost(this);
    m_documents.push_back(std::move(document));
    return *m_documents.back();
}

std::vector<CChildFrame*> CMainFrame::childFrames() const
{
    std::vector<CChildFrame*> children;
    // A closed window stays in the area until destroyClosedChildren runs. Leaving it out here
    // keeps it from being counted, titled or activated in the meantime.
    for (QMdiSubWindow* window : m_mdiArea->subWindowList())
        if (auto* child = qobject_cast<CChildFrame*>(window); child && !child->IsClosed())
            children.push_back(child);
    return children;
}

int CMainFrame::frameCountOf(const CPlotDoc& document) const
{
    int count = 0;
    for (const CChildFrame* child : childFrames())
        count += child->GetDocument() == &document ? 1 : 0;
    return count;
}

bool CMainFrame::CanCloseChildFrame(CChildFrame& child)
{
    CPlotDoc* document = child.GetDocument();
    // The child asking is not yet marked closed and so counts itself: more than one means another
    // window still shows the drawing, and no save question is needed. The last window asks, and a
    // false answer keeps it open.
    if (!document || frameCountOf(*document) > 1)
        return true;
    return document->SaveModified();
}

void CMainFrame::OnChildFrameClosed(CChildFrame& child)
{
    ForgetView(child.GetFrameView());
    // The window is inside its own close handling: it goes once that is over.
    QMetaObject::invokeMethod(this, &CMainFrame::destroyClosedChildren, Qt::QueuedConnection);
}

void CMainFrame::destroyClosedChildren()
{
    // All closed windows go first: two windows of one drawing must not each
    // close the drawing.
    std::vector<CPlotDoc*> shown;
    // The list is a copy, so windows can be deleted while walking it. This runs queued after a
    // close and also directly; a queued run after a direct one finds no closed window and merely
    // activates the remaining one again.
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        auto* child = qobject_cast<CChildFrame*>(window);
        if (!child || !child->IsClosed())
            continue;
        if (CPlotDoc* document = child->GetDocument();
            document && std::ranges::find(shown, document) == shown.end())
            shown.push_back(document);
        m_mdiArea->removeSubWindow(child);
        delete child;
    }
    for (CPlotDoc* document : shown) {
        if (frameCountOf(*document) == 0) {
            closeDocument(*document);
            continue;
        }
        // With one of two windows gone the other loses its number: "plan:2" becomes "plan".
        OnDocumentTitleChanged(*document);
        // A tool at work may have begun in the window that went: the drawing
        // goes on with the select tool in the windows left.
        for (CChildFrame* child : childFrames())
            if (child->GetDocument() == document && child->GetFrameView()) {
                child->GetFrameView()->OnFrameCommand(CommandId::Select);
                break;
            }
    }
    const std::vector<CChildFrame*> remaining = childFrames();
    if (remaining.empty()) {
        buildMenuBar(false);
        showActiveDrawingInTitle();
        return;
    }
    // A drawing left open becomes the active one: its tools, menus and totals.
    CChildFrame* next = ActiveChildFrame() ? ActiveChildFrame() : remaining.back();
    m_mdiArea->setActiveSubWindow(next);
    onSubWindowActivated(next);
    if (IFrameView* view = next->GetFrameView())
        view->FocusView();
}

void CMainFrame::activatePlotViewOf(IFrameView* frameView)
{
    for (const auto& [view, link] : m_viewLinks)
        if (link == frameView)
            view->OnActivateView(true);
}

void CMainFrame::closeDocument(CPlotDoc& document)
{
    // The drawing is told first, while it still exists; the erase then destroys it, so the
    // reference must not be used after this method.
    document.OnCloseDocument();
    std::erase_if(m_documents, [&document](const auto& held) { return held.get() == &document; });
}

// The drawing goes with all its windows once the user let its changes go:
// the question comes once, not again for its last window.
void CMainFrame::closeDocumentAsked(CPlotDoc& document)
{
    if (!document.SaveModified())
        return;
    document.SetModifiedFlag(false);
    CloseDocumentWindow(document);
}

bool CMainFrame::CloseAllDocuments()
{
    // The first window that refuses ends the attempt. Windows closed before it stay closed and are
    // deleted by the call that OnChildFrameClosed has queued.
    for (CChildFrame* child : childFrames())
        if (!child->close())
            return false;
    // Done at once rather than left to the queued call, so the drawings are closed before
    // closeEvent lets the main window go.
    destroyClosedChildren();
    return true;
}

CChildFrame* CMainFrame::ActiveChildFrame() const
{
    return qobject_cast<CChildFrame*>(m_mdiArea->activeSubWindow());
}

CPlotView* CMainFrame::ActivePlotView() const
{
    const CChildFrame* child = ActiveChildFrame();
    if (!child)
        return nullptr;
    // The map is keyed by view, so finding a view from its link takes a walk through it. Null is
    // given when the active window's view is not a CPlotView entered there.
    for (const auto& [view, link] : m_viewLinks)
        if (link == child->GetFrameView())
            return view;
    return nullptr;
}

void CMainFrame::SetCurrentView(IFrameView* view)
{
    m_currentView = view;
}

void CMainFrame::ForgetView(IFrameView* view)
{
    // Only the current view is dropped: a window closed in the background leaves the palette
    // working with the view that is current.
    if (m_currentView == view)
        m_currentView = nullptr;
}

// "Kalvento3 - plan.ZCH": the program's name, then the active drawing window's;
// "Kalvento3 - [plan.ZCH]" while that window is maximised and has no title bar
// of its own. The toolkit names a maximised window in the main title too, from
// the title it finds there: written in its own form, the name is not repeated.
void CMainFrame::showActiveDrawingInTitle()
{
    // The destructor sets the area to null before deleting it, and windows that go with it can
    // still report title and state changes to this method.
    if (!m_mdiArea)
        return;
    QString title = QString::fromStdString(StringTable::Load(57344));
    if (const CChildFrame* child = ActiveChildFrame(); child && !child->IsClosed()) {
        const QString name = child->windowTitle();
        title += child->isMaximized() ? QStringLiteral(" - [%1]").arg(name) : QStringLiteral(" - ") + name;
    }
    setWindowTitle(title);
}

void CMainFrame::onSubWindowActivated(QMdiSubWindow* window)
{
    // Qt passes null when no drawing window is active any more. The current view is then kept, and
    // only the title, menus and command states are brought up to date.
    if (auto* child = qobject_cast<CChildFrame*>(window)) {
        SetCurrentView(child->GetFrameView());
        activatePlotViewOf(child->GetFrameView());
    }
    showActiveDrawingInTitle();
    // The drawing menu stays while any drawing window is open.
    const bool anyDrawing = window != nullptr || !childFrames().empty();
    buildMenuBar(anyDrawing);
    UpdateCommandUi();
}

// --- commands ---

bool CMainFrame::OnCommand(int commandId)
{
    bool handled = false;
    // The view is asked first and can so take a number the frame also knows. The frame's own
    // commands come next and the application's handler, which may be unset, last; false means that
    // nobody took it.
    if (CChildFrame* child = ActiveChildFrame(); child && child->GetFrameView())
        handled = child->GetFrameView()->OnFrameCommand(commandId);
    if (!handled)
        handled = onFrameCommand(commandId);
    if (!handled && m_appCommands)
        handled = m_appCommands(commandId);
    UpdateCommandUi();
    return handled;
}

void CMainFrame::PostCommand(int commandId)
{
    // Runs after the event now being handled, and the active view is looked up then, not now.
    // Posted commands keep their order: CChildFrame::showEvent relies on the standard size coming
    // before the whole view.
    QMetaObject::invokeMethod(
        this, [this, commandId] { OnCommand(commandId); }, Qt::QueuedConnection);
}

void CMainFrame::RestrictMenus()
{
    m_menusRestricted = true;
    const bool documentMenu = m_documentMenuShown;
    // Cleared because the kind of menu stays the same and buildMenuBar would otherwise skip the
    // rebuild.
    menuBar()->clear();
    buildMenuBar(documentMenu);
}

void CMainFrame::AddLinkCommand()
{
    // Made on the first call only; a second call finds the action and just builds the menus again.
    if (!FindAction(kLinkCommand))
        m_actions[kLinkCommand] = createAction(kLinkCommand);
    m_linkCommandShown = true;
    menuBar()->clear();
    buildMenuBar(m_documentMenuShown);
}

bool CMainFrame::IsRestrictedMode()
{
    return m_app.State().restrictedMode;
}

QAction* CMainFrame::FindAction(int commandId) const
{
    const auto found = m_actions.find(commandId);
    return found == m_actions.end() ? nullptr : found->second;
}

void CMainFrame::UpdateCommandUi()
{
    IFrameView* view = nullptr;
    if (CChildFrame* child = ActiveChildFrame())
        view = child->GetFrameView();
    // Asks in the same order as OnCommand, so the one that would carry out a command also sets its
    // state. Besides menu openings and commands, the 250 ms timer leads here four times a second
    // for the whole action list, so slow work in an update handler slows the entire program. Apply
    // learns whether anybody answered.
    for (const auto& [id, action] : m_actions) {
        CActionCommandUi ui(static_cast<unsigned>(id), *action);
        bool handled = view && view->OnUpdateFrameCommand(ui);
        if (!handled)
            handled = onUpdateFrameCommand(id, ui);
        if (!handled && m_appUpdate)
            handled = m_appUpdate(ui);
        ui.Apply(handled);
    }
    updateRecentFileItems();
}

bool CMainFrame::onFrameCommand(int commandId)
{
    using namespace FrameResources::Id;
    if (IsRecentFileCommand(commandId)) {
        // FileMru1 + 2 is index 2, the third file. An index past the end of the list opens
        // nothing, yet the command counts as taken.
        const size_t index = static_cast<size_t>(commandId - FileMru1);
        if (index < m_recentFiles.size() && m_openRecent)
            // Opening adds the path to this list again: the opener gets a copy.
            m_openRecent(std::string(m_recentFiles[index]));
        return true;
    }
    switch (commandId) {
    case ViewPaletteBar:
        m_paletteBar->setVisible(!m_paletteBar->isVisible());
        return true;
    case ViewMainToolBar:
        m_toolBar->setVisible(!m_toolBar->isVisible());
        return true;
    case ViewStatusBar:
        m_statusBar->setVisible(!m_statusBar->isVisible());
        return true;
    // Closes the drawing with all its windows, not just the active one; closeDocumentAsked puts
    // the save question once.
    case FileClose:
        if (CChildFrame* child = ActiveChildFrame(); child && child->GetDocument())
            closeDocumentAsked(*child->GetDocument());
        return true;
    case WindowCascade:
        CascadeDrawingWindows();
        return true;
    case WindowTile:
        m_mdiArea->tileSubWindows();
        return true;
    case WindowArrange:
        ArrangeMinimizedWindows();
        return true;
    case WindowNew:
        OpenNewWindowOfActiveDrawing();
        return true;
    case AppExit:
        // Goes through closeEvent, so bar layout and placement are stored and the drawings can
        // still keep the program open.
        close();
        return true;
    default:
        return false;
    }
}

bool CMainFrame::onUpdateFrameCommand(int commandId, IToolCommandUi& ui)
{
    using namespace FrameResources::Id;
    if (IsRecentFileCommand(commandId)) {
        // With an empty list the first item, which updateRecentFileItems keeps visible as a label,
        // is disabled here.
        ui.Enable(static_cast<size_t>(commandId - FileMru1) < m_recentFiles.size());
        return true;
    }
    // Mirrors the cases of onFrameCommand. A command added there but not here has its state left
    // to the application's update handler, and counts as unhandled if that does not know it
    // either.
    switch (commandId) {
    case ViewPaletteBar:
        ui.SetCheck(m_paletteBar->isVisible());
        return true;
    case ViewMainToolBar:
        ui.SetCheck(m_toolBar->isVisible());
        return true;
    case ViewStatusBar:
        ui.SetCheck(m_statusBar->isVisible());
        return true;
    case FileClose:
        ui.Enable(ActiveChildFrame() && ActiveChildFrame()->GetDocument());
        return true;
    case WindowCascade:
    case WindowTile:
        ui.Enable(!m_mdiArea->subWindowList().isEmpty());
        return true;
    case WindowArrange:
        // Arranging concerns minimised windows only, while cascade and tile are offered as soon as
        // any drawing window is there.
        ui.Enable(!minimizedWindows().empty());
        return true;
    case WindowNew:
        ui.Enable(ActiveChildFrame() && ActiveChildFrame()->GetDocument());
        return true;
    case AppExit:
        // Counts as handled although no state is set: there is always something to leave.
        return true;
    default:
        return false;
    }
}

// --- palette ---

void CMainFrame::ResetPalette()
{
    m_paletteBar->ClearSelection(GetCurrentView());
}

void CMainFrame::ShowRoomInputStyle(int style)
{
    // Only style 1 brings up the free room input; any other value hides it.
    m_paletteBar->ShowFreeRoomInput(style == 1);
}

int CMainFrame::PaletteCall(PalettePart& part)
{
    return m_paletteBar->GetSelectedPart(GetCurrentView(), part);
}

std::uint32_t CMainFrame::PaletteGetFitting(std::uint32_t* counterpart) const
{
    return m_paletteBar->GetSelectedFitting(counterpart);
}

std::uint32_t CMainFrame::PaletteGetFixture(std::uint32_t* counterpart) const
{
    return m_paletteBar->GetSelectedFixture(counterpart);
}

std::uint32_t CMainFrame::PaletteGetFittingFlag() const
{
    return m_paletteBar->GetSelectedFittingFlag();
}

IPaletteView* CMainFrame::GetCurrentView()
{
    // Null while no drawing view is current, which the palette calls using this answer have to
    // expect.
    return m_currentView ? m_currentView->GetPaletteView() : nullptr;
}

void CMainFrame::OnPaletteCommand(int controlId, PaletteEvent event)
{
    RoutePaletteCommand(*m_paletteBar, *this, controlId, event);
}

void CMainFrame::ShowDefaultStatusLayout(bool show)
{
    m_statusModel->ShowDefaultLayout(show);
    refreshStatusBar();
}

bool CMainFrame::IsContinuousPlacement() const
{
    return m_app.IsContinuousPlacement();
}

void CMainFrame::SetContinuousPlacement(bool on)
{
    m_app.SetContinuousPlacement(on);
}

int CMainFrame::GetValue(PaletteValue value) const
{
    const CEnvData& env = m_app.GetEnvData();
    switch (value) {
    case PaletteValue::LineStyleType:
        return env.LineInfo.StyleType;
    case PaletteValue::LineWidthType:
        return env.LineInfo.WidthType;
    case PaletteValue::LineStartMark:
        return env.LineInfo.StartMark;
    case PaletteValue::LineEndMark:
        return env.LineInfo.EndMark;
    case PaletteValue::LineColor:
        return env.LineInfo.Color;
    case PaletteValue::WallThickL:
        return env.WallThickLeft;
    case PaletteValue::WallThickR:
        return env.WallThickRight;
    case PaletteValue::DrawWidthRight:
        return env.DrawWidthRight;
    case PaletteValue::DrawWidthLeft:
        return env.DrawWidthLeft;
    // The names starting with App are read through the application object's own getters, not from
    // the environment record. For the wall thickness the right side stands for both, as SetValue
    // sets them alike.
    case PaletteValue::AppWallThickness:
        return m_app.GetWallThicknessRight();
    case PaletteValue::AppShapeWidthRight:
        return m_app.GetDrawWidthRight();
    case PaletteValue::AppShapeWidthLeft:
        return m_app.GetDrawWidthLeft();
    }
    // Reached only by a value outside the cases above.
    return 0;
}

void CMainFrame::SetValue(PaletteValue value, int number)
{
    CEnvData& env = m_app.GetEnvData();
    switch (value) {
    case PaletteValue::LineStyleType:
        env.LineInfo.StyleType = number;
        break;
    case PaletteValue::LineWidthType:
        env.LineInfo.WidthType = number;
        break;
    case PaletteValue::LineStartMark:
        env.LineInfo.StartMark = number;
        break;
    case PaletteValue::LineEndMark:
        env.LineInfo.EndMark = number;
        break;
    case PaletteValue::LineColor:
        env.LineInfo.Color = number;
        break;
    case PaletteValue::WallThickL:
        env.WallThickLeft = number;
        break;
    case PaletteValue::WallThickR:
        env.WallThickRight = number;
        break;
    case PaletteValue::DrawWidthRight:
        env.DrawWidthRight = number;
        break;
    case PaletteValue::DrawWidthLeft:
        env.DrawWidthLeft = number;
        break;
    // One number sets both sides of the wall, so GetValue may read back either.
    case PaletteValue::AppWallThickness:
        m_app.SetWallThicknessDefaults(number, number);
        break;
    // The application takes both widths together. The side not being changed is read back and
    // passed along, otherwise setting one width would overwrite the other.
    case PaletteValue::AppShapeWidthRight:
        m_app.SetShapeWidthDefaults(number, m_app.GetDrawWidthLeft());
        break;
    case PaletteValue::AppShapeWidthLeft:
        m_app.SetShapeWidthDefaults(m_app.GetDrawWidthRight(), number);
        break;
    }
}

bool CMainFrame::ChooseColor(std::uint32_t& colour, const std::string& title)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(colour), this, QString::fromStdString(title));
    // A cancelled dialog gives an invalid colour: the caller's value stays as it was.
    if (!chosen.isValid())
        return false;
    colour = ToColorref(chosen);
    return true;
}

std::string CMainFrame::LoadString(int id) const
{
    return StringTable::Load(static_cast<unsigned>(id));
}

// --- status bar ---

void CMainFrame::SetToolPanes(const CStatusPaneList* panes)
{
    m_statusModel->SetPaneList(panes);
    m_statusModel->ApplyToolPanes();
    refreshStatusBar();
}

void CMainFrame::SetPaneText(int index, const std::string& text)
{
    m_statusModel->SetToolPaneText(index, text);
    refreshStatusBar();
}

void CMainFrame::OnSetMessageString(unsigned messageId, const QString& text)
{
    // The idle message switches the default layout off, empties the text and brings the tool's
    // panes back. Any other number shows its text in the default layout.
    const bool idle = messageId == CPlotStatusBar::kIdleMessage;
    m_statusModel->ShowDefaultLayout(!idle);
    m_message = idle ? QString() : text;
    if (idle)
        m_statusModel->ApplyToolPanes();
    refreshStatusBar();
}

void CMainFrame::refreshStatusBar()
{
    // The bar does not exist before createStatusBar, and laying it out can lead back here through
    // status tips. The flag makes such an inner call return, and event() swallows those tips while
    // it is set.
    if (!m_statusBar || m_refreshingStatusBar)
        return;
    m_refreshingStatusBar = true;
    m_statusBar->ShowPanes(m_statusModel->GetShownPanes(), m_message);
    m_refreshingStatusBar = false;
}

QStringList CMainFrame::ShownPaneTexts() const
{
    return m_statusBar->PaneTexts();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application and sees the events of every object, so it picks out the
    // hiding of modal top-level dialogs alone. The focus is taken back one turn of the event loop
    // later, when the dialog is done closing. The event itself is passed on.
    if (event->type() == QEvent::Hide)
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow() && dialog->isModal())
            QTimer::singleShot(0, this, &CMainFrame::TakeFocusBack);
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::TakeFocusBack()
{
    // With another modal dialog still open, as after closing one opened from it, the focus stays
    // there.
    if (!isVisible() || QApplication::activeModalWidget())
        return;
    activateWindow();
    if (CChildFrame* child = ActiveChildFrame(); child && child->widget())
        child->widget()->setFocus();
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // Panes shown under the pointer while the bar is laid out send
        // prompts of their own; taken, they would lay the bar out again
        // without end.
        if (m_refreshingStatusBar)
            return true;
        // A menu or tool-bar prompt comes up; an empty one means back to idle.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        OnSetMessageString(tip.isEmpty() ? CPlotStatusBar::kIdleMessage : 0, tip);
        return true;
    }
    return QMainWindow::event(event);
}

// --- batch conversion ---

namespace {

void TrimQuotes(std::string& text)
{
    // Quotes are stripped from both ends, those inside stay: "a b.ZCH" in quotes loses just the
    // outer pair. Text made of quotes alone, or empty text, ends empty.
    const size_t first = text.find_first_not_of('"');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text = text.substr(first, text.find_last_not_of('"') - first + 1);
}

} // namespace

void CMainFrame::OnBatchRequest(int message, std::string source, std::string destination)
{
    // Only the image conversion gets its names unquoted; for other messages they are passed on as
    // received.
    if (message == WM_PLOT_BATCHIMAGE) {
        TrimQuotes(source);
        TrimQuotes(destination);
    }
    if (m_batchRunner)
        m_batchRunner(message, source, destination);
    // The program ends after the one request, also when no runner is set. This goes through
    // closeEvent like any other closing.
    close();
}

// --- story record ---

void CMainFrame::ToggleViewFlag()
{
    CChildFrame* child = ActiveChildFrame();
    IFrameView* view = child ? child->GetFrameView() : nullptr;
    if (!view)
        return;
    // The active view's own record goes back with the switch turned: the frame's
    // copy may come from another drawing, whose story name this view must not take.
    StoryDisplayRecord record = view->GetStoryRecord();
    // Any value but 0 counts as on: 0 becomes 1, while 1 or 5 becomes 0. Only this one value is
    // copied to the frame's own record.
    m_storyRecord.gridPriority = record.gridPriority == 0 ? 1 : 0;
    record.gridPriority = m_storyRecord.gridPriority;
    view->SetStoryRecord(record);
    view->FocusView();
}

// --- document host ---

void CMainFrame::ClearPaletteSelection()
{
    // Clears without a view, unlike ResetPalette, which hands the current one to the palette.
    m_paletteBar->ClearSelection(nullptr);
}

bool CMainFrame::AreAssistLinesShown()
{
    CChildFrame* child = ActiveChildFrame();
    return child && child->GetFrameView() && child->GetFrameView()->AreAssistLinesShown();
}

void CMainFrame::BroadcastRefresh(CPlotDoc&)
{
    // The drawing views take no action on a document change; they repaint on
    // their own invalidation.
}

bool CMainFrame::AskSavePath(const SaveAsRequest& request, std::string& chosenPath)
{
    CSaveFileDialog dialog(false, request.defaultExtension, request.initialName,
                           OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, request.filter, this);
    dialog.Dialog().setWindowTitle(QString::fromStdString(request.title));
    dialog.SelectFilter(request.filterIndex);
    // On cancel chosenPath is left untouched and false is returned.
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    chosenPath = dialog.GetPathName();
    return true;
}

void CMainFrame::SetWaitCursor(bool on)
{
    // Qt keeps override cursors on a stack, so each call with true needs its own call with false
    // before the normal cursor returns.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CMainFrame::AddToRecentFiles(const std::string& recentPath)
{
    // The path may be one of the list's own entries (a drawing opened from the
    // list): a copy outlives the entry's removal.
    const std::string path = recentPath;
    // With A B C D in the list, adding C gives C A B D and adding E gives E A B C. The texts are
    // compared exactly, so one file written in two ways takes two places.
    std::erase(m_recentFiles, path);
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > static_cast<size_t>(kRecentFileCount))
        m_recentFiles.resize(kRecentFileCount);
    saveRecentFiles();
    updateRecentFileItems();
}

void CMainFrame::OnDocumentTitleChanged(CPlotDoc& document)
{
    std::vector<CChildFrame*> windows;
    for (CChildFrame* child : childFrames())
        if (child->GetDocument() == &document)
            windows.push_back(child);
    const QString title = QString::fromStdString(document.GetTitle());
    // Several windows of one drawing are told apart by their number.
    for (size_t i = 0; i < windows.size(); ++i)
        windows[i]->setWindowTitle(windows.size() == 1 ? title : title + QStringLiteral(":%1").arg(i + 1));
}

void CMainFrame::ReloadFromRegistry()
{
    loadRecentFiles();
    updateRecentFileItems();
    restoreBarState();
}

void CMainFrame::loadRecentFiles()
{
    m_recentFiles.clear();
    for (int i = 0; i < kRecentFileCount; ++i) {
        std::string path = m_app.GetProfile().GetProfileString(kRecentFileSection, RecentFileEntry(i));
        // Empty entries are passed over and the rest move up: with only File1 and File3 stored,
        // the list has two files.
        if (!path.empty())
            m_recentFiles.push_back(std::move(path));
    }
}

void CMainFrame::saveRecentFiles() const
{
    for (int i = 0; i < kRecentFileCount; ++i) {
        // Places beyond the list are deleted from the profile; old paths would otherwise come back
        // at the next loadRecentFiles.
        if (static_cast<size_t>(i) < m_recentFiles.size())
            m_app.GetProfile().WriteProfileString(kRecentFileSection, RecentFileEntry(i), m_recentFiles[i]);
        else
            m_app.GetProfile().DeleteEntry(kRecentFileSection, RecentFileEntry(i));
    }
}

void CMainFrame::updateRecentFileItems()
{
    // "&1 path" for each file; without any, the first item says what the place is for.
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = FindAction(FrameResources::Id::FileMru1 + i);
        const bool used = static_cast<size_t>(i) < m_recentFiles.size();
        const QString text =
            used ? QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(m_recentFiles[i]))
                 : QStringLiteral("最近使ったファイル");
        // This runs on every state update, so the text is written only when it differs, which
        // spares needless change signals.
        if (action->text() != text)
            action->setText(text);
        action->setVisible(used || i == 0);
    }
}

std::vector<CPlotDoc*> CMainFrame::GetOpenDocuments()
{
    std::vector<CPlotDoc*> documents;
    // The pointers are lent: the frame goes on owning the drawings, and each pointer ends with
    // closeDocument.
    for (const auto& document : m_documents)
        documents.push_back(document.get());
    return documents;
}

void CMainFrame::CloseDocumentWindow(CPlotDoc& document)
{
    // Each window closes on its own terms, so the last one may still put the save question and
    // stay open. closeDocumentAsked has cleared the modified flag before it comes here.
    for (CChildFrame* child : childFrames())
        if (child->GetDocument() == &document)
            child->close();
    destroyClosedChildren();
}

void CMainFrame::PostCloseMainFrame()
{
    // Queued, so the caller finishes its work before the window begins to close.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool CMainFrame::IsBatchConversion()
{
    return m_app.State().batchRunning;
}

bool CMainFrame::IsFirstOpen()
{
    return m_app.State().firstOpen;
}

void CMainFrame::ClearFirstOpen()
{
    m_app.State().firstOpen = false;
}

std::string CMainFrame::TakePendingNewName()
{
    CPlotApp::RunState& state = m_app.State();
    if (!state.pendingNewName)
        return {};
    // The flag is cleared on taking: the path is handed out once, and the next call gives an empty
    // string.
    state.pendingNewName = false;
    return state.pendingPath;
}

int CMainFrame::ShowEntryConfirmation()
{
    // Without a confirmation function the answer is the same as a cancelled one.
    return m_entryConfirmation ? m_entryConfirmation() : IDCANCEL;
}

// --- drawing view host ---

void CMainFrame::OnViewCreated(CPlotView&)
{
    ++m_viewCount;
}

void CMainFrame::OnViewDestroyed(CPlotView& view)
{
    --m_viewCount;
    // Only the pointers are compared: the view is half gone.
    const auto found = m_viewLinks.find(&view);
    if (found == m_viewLinks.end())
        return;
    // Closing has usually cleared this through ForgetView already. A view destroyed without its
    // window being closed first, as when the whole area is deleted, is caught here, before its
    // link leaves the map.
    if (m_currentView == found->second)
        m_currentView = nullptr;
    m_viewLinks.erase(found);
}

void CMainFrame::SetCurrentView(CPlotView& view)
{
    const auto found = m_viewLinks.find(&view);
    // A view that is not in the map, because its window is not opened or it is already gone,
    // changes nothing.
    if (found != m_viewLinks.end())
        SetCurrentView(found->second);
}

void CMainFrame::RefreshAreaPanes(CPlotView& view)
{
    if (CActProcManager* manager = view.GetToolManager()) {
        manager->ShowTotalArea(&view);
        manager->ShowSelectedArea(&view);
    }
}

std::intptr_t CMainFrame::SendFrameMessage(unsigned message, std::intptr_t wParam, std::intptr_t lParam)
{
    switch (message) {
    case WM_PLOT_GETSTORY:
        // lParam carries the address of the sender's record, read during this call; a null one is
        // ignored.
        if (lParam)
            OnGetStory(*reinterpret_cast<const StoryDisplayRecord*>(lParam));
        return 0;
    case WM_PLOT_BROADCAST: {
        CChildFrame* child = ActiveChildFrame();
        CPlotDoc* document = child ? child->GetDocument() : nullptr;
        if (!document)
            return 0;
        // The message reaches each plot view of the active drawing, so all its windows follow,
        // while other drawings hear nothing. The answer is 1 as soon as there is a drawing,
        // whatever the views make of it.
        for (IToolView* toolView : document->GetViews())
            if (auto* view = dynamic_cast<CPlotView*>(toolView))
                view->OnPlotMessage(message, wParam, lParam);
        return 1;
    }
    default:
        // The story list and chosen items need no answer.
        return 0;
    }
}

bool CMainFrame::SelectRoomType(const std::string& name)
{
    CRoomDataList& types = m_app.GetRoomInfo();
    // An unknown name leaves the current type alone and returns false.
    CRoomData* type = types.FindByName(name);
    if (!type)
        return false;
    // The room tools give every new room the current type.
    types.SetDefault(type);
    return true;
}

void CMainFrame::ForwardToTools(unsigned event, int commandId)
{
    for (const auto& document : m_documents) {
        CActProcManager* manager = document->GetToolManager();
        IToolView* view = document->GetFirstView();
        if (!manager || !view)
            continue;
        const int current = manager->GetCurrentCommand();
        // A drawing gets the event only while its current tool is the given command or the room
        // polygon. It is sent once, through the drawing's first view and at point 0, 0, because
        // the tool manager belongs to the drawing and not to a window.
        if (current == commandId || current == CommandId::RoomPolygon)
            manager->Dispatch(view, event, 0, CPoint{0, 0});
    }
}

int CMainFrame::RunPropertyListDialog(CPlotView& view)
{
    // Without a dialog function the answer is -1.
    return m_propertyList ? m_propertyList(view) : -1;
}

void CMainFrame::RunPrint(CPlotView& view, bool preview)
{
    // The runner set from outside takes the whole job; without one the view prints or previews by
    // itself.
    if (m_printRunner)
        m_printRunner(view, preview);
    else
        view.RunPrintJob(preview);
}

int CMainFrame::GetViewOption() const
{
    return m_app.GetViewOption();
}
