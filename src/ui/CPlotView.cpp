/*
 * Shows a plan in a scrollable viewport and feeds mouse, key and command input to the drawing
 * tools. The plan is rendered into an off-screen image that m_surfaceDirty marks as stale;
 * painting refreshes and copies it, and rubber bands are drawn on top of it. The transform's
 * device space covers the whole scrolled area, so after a change of scale or scroll range the
 * scroll position must be copied into it again. Printing goes through the same transform and the
 * stored print settings. Host, plan and tool manager may each be null and are tested before use.
 */
#include "CPlotView.h"

#include "CActProc.h"
#include "CActProcManager.h"
#include "CActProcTable.h"
#include "CCell.h"
#include "CCellCompo.h"
#include "CDlgPrint.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CPlanPrinter.h"
#include "CPlotApp.h"
#include "CPlotDocViewLink.h"
#include "CPlotMessageEvent.h"
#include "CQtDC.h"
#include "CQtImageCanvas.h"
#include "CRubberBandTracker.h"
#include "CSketchBitmap.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "CommandIds.h"
#include "FreshPrinter.h"
#include "IPlotViewHost.h"
#include "IToolCommandUi.h"
#include "IViewDocument.h"
#include "MessageBox.h"
#include "PlanSnapping.h"
#include "PrinterBlocks.h"
#include "StoryDisplayRecord.h"
#include "ToolCursors.h"
#include "ToolMessages.h"
#include "WindowsInput.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace WindowsInput;

// The time of each redraw of the plan, off unless asked for with
// QT_LOGGING_RULES="kalvento.view.paint.debug=true".
Q_LOGGING_CATEGORY(paintLog, "kalvento.view.paint", QtWarningMsg)

// Commands the view handles itself rather than through a tool.
namespace ViewCommand {
constexpr int CancelInPlaceContainer = 32768;
constexpr int CancelInPlaceServer = 32769;
constexpr int StepBack = 32811;
constexpr int FinishInput = 32815;
constexpr int FinishInputMenu = 32869;
constexpr int Rotate90 = 33146;
constexpr int PopupItemFirst = 32820;
constexpr int PopupItemLast = 32827;
constexpr int PropertyList = 32828;
constexpr int PrintFramework = 57607;
constexpr int PrintDirect = 57608;
constexpr int PrintPreview = 57609;
constexpr int PrintWhole = 33155;
constexpr int PrintArea = 33186;
constexpr int PrintPreviewTool = 33156;
constexpr int Undo = 57643;
constexpr int Redo = 57644;
constexpr int PictureLoad = 32880;
constexpr int PictureShow = 32881;
constexpr int PictureDelete = 33188;
constexpr int LinkSave = 33197;
constexpr int GridPriority = 33195;
} // namespace ViewCommand

// Picture commands usable only while a loaded picture is shown.
constexpr std::array kPictureEditCommands = {32883, 32885, 33108, 33152};

// Ids without a row in the command table that the view still claims: they
// start nothing.
constexpr std::array kCommandsWithoutRow = {
    1136,  32773, 32776, 32800, 32807, 32812, 32814, 32829, 32830, 32833, 32857, 32858, 32859,
    32862, 32875, 32878, 32887, 32888, 32889, 32917, 32923, 32956, 32957, 32958, 32992, 32993,
    33004, 33005, 33006, 33007, 33102, 33107, 33109, 33120, 33140, 33141, 33187, 57635};

template <class Range> bool Contains(const Range& range, int value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// Element types that a print has nothing to show for: embedded items, the
// house, the options holder and the reserved type 3.
bool IsPrintableType(int type)
{
    return type < 0 || type > 3;
}

// The scan codes of the space bar: the Windows one and the X keyboard's.
bool IsSpaceScanCode(unsigned scanCode)
{
    return scanCode == 0x39 || scanCode == 65;
}

// Keeps scroll steps usable when a length shrinks to no pixels at a small scale: 0 becomes 1,
// while 7 stays 7.
int AtLeastOne(int value)
{
    return std::max(1, value);
}

CVector2F ToVector(CPoint point)
{
    return CVector2F(point.x, point.y);
}

// The installed measure of the drawing's elements, shared by every view.
CPlotView::DrawingExtentsFunction& DrawingExtents()
{
    // Created at the first call, so it is ready whatever the order of static initialisation. It
    // stays empty until SetDrawingExtentsFunction fills it, and drawingExtents takes an empty
    // function as nothing drawn.
    static CPlotView::DrawingExtentsFunction function;
    return function;
}

} // namespace

CPlotView::CPlotView(IViewDocument& document, IPlotViewHost* host, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_pHost(host),
      m_pTransform(std::make_unique<CViewTransform>()), m_pPrinter(std::make_unique<CPlanPrinter>())
{
    // No input method composition in the drawing: every key reaches the tools.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setAttribute(Qt::WA_InputMethodEnabled, false);
    // paintEvent covers the viewport with the surface image, so Qt need not clear the background
    // first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported without a pressed button too, so the tools can follow the cursor between
    // clicks.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    WindowsInput::InstallKeyboardState();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The document and the host receive a view whose transform and printer settings already exist.
    // The plan gets to know the view only later, in OnInitialUpdate.
    m_document.AddView(this);
    if (m_pHost)
        m_pHost->OnViewCreated(*this);
}

CPlotView::CPlotView(CPlotDoc& document, IPlotViewHost* host, QWidget* parent)
    : CPlotView(std::make_unique<CPlotDocViewLink>(document), host, parent)
{
}

// The parameter keeps the link alive while the delegated constructor stores a reference to it.
// Moving the pointer afterwards leaves the object at its address, so m_document stays valid.
CPlotView::CPlotView(std::unique_ptr<IViewDocument> link, IPlotViewHost* host, QWidget* parent)
    : CPlotView(*link, host, parent)
{
    m_pDocumentLink = std::move(link);
}

// The plan is fetched through the document, so the view leaves the plan before it leaves the
// document. A link owned by the view is a member and therefore outlives this body.
CPlotView::~CPlotView()
{
    if (m_registered)
        if (CPlan* plan = GetPlan())
            plan->UnregisterView(this);
    m_document.RemoveView(this);
    if (m_pHost)
        m_pHost->OnViewDestroyed(*this);
}

// Replaces the measure for every view at once, but refits none of them; the new one counts from
// the next measurement on.
void CPlotView::SetDrawingExtentsFunction(DrawingExtentsFunction function)
{
    DrawingExtents() = std::move(function);
}

CActProcManager* CPlotView::GetToolManager() const
{
    return m_document.GetToolManager();
}

CActProc* CPlotView::GetCurrentProc() const
{
    CActProcManager* manager = GetToolManager();
    return manager ? manager->GetCurrentProc() : nullptr;
}

CPlan* CPlotView::GetPlan()
{
    return m_document.GetPlan();
}

// --- set-up ------------------------------------------------------------------------

void CPlotView::OnInitialUpdate()
{
    CPlan* plan = GetPlan();
    if (!plan)
        return;
    // The plan holds a copy of this switch. setStoryRecord and ToggleViewFlag write it back there,
    // so a view opened later starts from the current state.
    m_pTransform->PictureInFront = static_cast<std::uint8_t>(plan->m_bGridOnTop);
    plan->ApplyDisplaySwitches(*m_pTransform);
    SetViewOption(plan->GetBackColor());
    // A repeated call must not enter the view in the plan twice. The flag also tells the
    // destructor whether there is anything to take out.
    if (!m_registered) {
        plan->RegisterView(this);
        m_registered = true;
    }
    showFirstStory();
    fitOpenedView(*plan);
    // Set only after the first fit: a resize caused by the relayout inside fitOpenedView then
    // takes the plain RecomputeLayout path instead of starting another fit.
    m_initialised = true;
    invalidateSurface();
}

void CPlotView::fitOpenedView(CPlan& plan)
{
    // Measured without scroll bars, as a new window is: the scroll area lays
    // out its viewport at once, even while it is not shown.
    setScrollSizes({0, 0}, m_pageSize, m_lineSize);
    QEvent relayout(QEvent::LayoutRequest);
    // sendEvent handles the layout request before it returns, so the client size read next is the
    // one without scroll bars.
    QCoreApplication::sendEvent(this, &relayout);
    const CSize client = GetClientSize();
    m_pTransform->SetExtent(CVector2F(client.cx, client.cy));
    m_pTransform->ZoomWindow(CVector2F(0.0, 0.0), plan.m_SiteSize, 1);
    // Page and line can be converted only now, because deviceLengths uses the scale that
    // ZoomWindow has just set.
    const CSize page = deviceLengths(10.0, 10.0);
    const CSize line = deviceLengths(plan.m_GridData.Step.x, plan.m_GridData.Step.y);
    setScrollSizes(planExtentInPixels(), {AtLeastOne(page.cx), AtLeastOne(page.cy)},
                   {AtLeastOne(line.cx), AtLeastOne(line.cy)});
    // A drawing with elements replaces the canvas fit made above by a fit to its own box; an empty
    // one is only centred.
    fitDrawingExtents();
}

void CPlotView::showFirstStory()
{
    // Relies on the plan check in OnInitialUpdate. The story is looked up by its exact name; if
    // there is none, Story is null and the story text empty.
    CHouse& house = GetPlan()->GetHouse();
    CStoryData* story = house.FindStory("1階");
    m_pTransform->Story = story;
    sendToFrame(WM_PLOT_VIEWINIT, 0, reinterpret_cast<std::intptr_t>(house.GetStoryList()));
    m_pTransform->SetStoryText(story ? story->GetName() : std::string());
    // A local passed by address: the receiver may use it during the call but must not keep the
    // pointer.
    StoryDisplayRecord record = StoryDisplayRecord::From(*m_pTransform);
    sendToFrame(WM_PLOT_GETSTORY, 0, reinterpret_cast<std::intptr_t>(&record));
}

// False means that no measure is installed or that the measure found nothing. Callers then leave
// both corners unused.
bool CPlotView::drawingExtents(CVector2F& low, CVector2F& high)
{
    const auto& extents = DrawingExtents();
    return extents && extents(*this, low, high);
}

bool CPlotView::hasDrawingExtents()
{
    CVector2F low;
    CVector2F high;
    return drawingExtents(low, high);
}

// Works in two passes. The box is first fitted to the bare client area, which fixes the scale;
// FitExtent then rebuilds the scroll ranges and moves the origin. The world point at the window's
// top-left corner is remembered across the second pass and scrolled back to, so the drawing stays
// framed.
void CPlotView::fitDrawingExtents()
{
    CVector2F low;
    CVector2F high;
    if (!drawingExtents(low, high)) {
        // An empty drawing: the canvas is centred as a resize would.
        adaptTransformToClient();
        return;
    }
    const CSize client = GetClientSize();
    setScrollSizes(client, m_pageSize, m_lineSize);
    m_pTransform->SetExtent(CVector2F(client.cx, client.cy));
    m_pTransform->FitRect(low, high);
    CVector2F topLeft;
    // Must be read before FitExtent, after which device (0, 0) stands for the corner of the whole
    // scrolled area.
    m_pTransform->DeviceToWorld(CVector2F(0.0, 0.0), topLeft);
    FitExtent((low + high) / 2.0);
    CPoint position;
    m_pTransform->WorldToDevice(topLeft, position);
    ScrollToPosition(position);
    copyScrollPositionToTransform();
}

void CPlotView::OnActivateView(bool active)
{
    if (!active || !m_pHost)
        return;
    m_pHost->SetCurrentView(*this);
    if (m_pTransform->Story)
        m_pHost->RefreshAreaPanes(*this);
}

void CPlotView::focusInEvent(QFocusEvent* event)
{
    if (m_pHost)
        m_pHost->SetCurrentView(*this);
    QAbstractScrollArea::focusInEvent(event);
}

// --- scrolling and zooming ------------------------------------------------------------

CSize CPlotView::GetClientSize() const
{
    return {viewport()->width(), viewport()->height()};
}

CPoint CPlotView::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// A scroll bar clamps its value to its range, so the position reached can differ from the one
// asked for. The transform therefore gets the values read back from the bars. Each bar that really
// changes also runs onScrolled through scrollContentsBy.
void CPlotView::ScrollToPosition(CPoint position)
{
    horizontalScrollBar()->setValue(position.x);
    verticalScrollBar()->setValue(position.y);
    copyScrollPositionToTransform();
}

void CPlotView::copyScrollPositionToTransform()
{
    m_pTransform->SetScrollPosition(GetScrollPosition());
}

void CPlotView::setScrollSizes(CSize total, CSize page, CSize line)
{
    m_totalSize = total;
    m_pageSize = page;
    m_lineSize = line;
    applyScrollRanges();
}

// The range ends at total minus client: a total of 1000 pixels in a client of 400 scrolls from 0
// to 600. A total that fits gives an empty range, and the bar disappears. Narrowing a range can
// clamp the current value and so run onScrolled at once, which is why setScrollSizes stores the
// sizes first.
void CPlotView::applyScrollRanges()
{
    const CSize client = GetClientSize();
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    horizontal->setRange(0, std::max(0, m_totalSize.cx - client.cx));
    vertical->setRange(0, std::max(0, m_totalSize.cy - client.cy));
    // The bars page by the client size. m_pageSize is not used here; it limits the wheel step in
    // wheelEvent.
    horizontal->setPageStep(std::max(1, client.cx));
    vertical->setPageStep(std::max(1, client.cy));
    horizontal->setSingleStep(m_lineSize.cx);
    vertical->setSingleStep(m_lineSize.cy);
}

CSize CPlotView::deviceLengths(double x, double y) const
{
    CSize device;
    // Lengths beyond the int range are broken data, not a size to scroll.
    const auto clamp = [](double value) { return std::isfinite(value) ? std::clamp(value, -1e9, 1e9) : 0.0; };
    // Fractions are cut off before scaling, so 909.9 goes in as 909. NaN and infinity become 0,
    // and the bound of 1e9 stays inside int, since converting a double beyond that range is
    // undefined.
    m_pTransform->ScaleLength({static_cast<int>(clamp(x)), static_cast<int>(clamp(y))}, device);
    return device;
}

CSize CPlotView::planExtentInPixels() const
{
    CVector2F low;
    CVector2F size;
    scrolledArea(low, size);
    return deviceLengths(size.x, size.y);
}

// Gives the union of the canvas, which starts at (0, 0), and the last measured box of the drawing.
// A canvas of 100 × 80 with a box from (-20, 10) to (50, 90) gives low (-20, 0) and size 120 × 90.
void CPlotView::scrolledArea(CVector2F& low, CVector2F& size) const
{
    const CVector2F canvas = ToVector(m_document.GetPlanExtent());
    low = CVector2F(0.0, 0.0);
    CVector2F high = canvas;
    if (m_hasDrawnBox) {
        low = CVector2F(std::min(low.x, m_drawnLow.x), std::min(low.y, m_drawnLow.y));
        high = CVector2F(std::max(high.x, m_drawnHigh.x), std::max(high.y, m_drawnHigh.y));
    }
    size = high - low;
}

// Measured when the view is fitted or zoomed, not at every resize: a copy
// mirrored left of the site, or a text far below it, can be scrolled to and
// framed like anything on the canvas.
void CPlotView::takeInDrawing()
{
    CVector2F low;
    CVector2F high;
    m_hasDrawnBox = drawingExtents(low, high);
    // The old corners keep their values but are not read, since scrolledArea looks at them only
    // while the flag is set.
    if (!m_hasDrawnBox)
        return;
    m_drawnLow = low;
    m_drawnHigh = high;
}

// The drawing's device coordinates span the larger of the client and the
// scrolled drawing, so that every scroll position shows a part of the canvas.
void CPlotView::adaptTransformToClient()
{
    const CSize client = GetClientSize();
    CVector2F low;
    CVector2F area;
    scrolledArea(low, area);
    // A drawing 300 pixels wide in a client of 800 spans 800 and one of 2000 spans 2000, so the
    // device space is never smaller than the window.
    const CVector2F size(std::max(client.cx, m_totalSize.cx), std::max(client.cy, m_totalSize.cy));
    // The origin is shifted by low only if the transform came in with a usable scale. With nothing
    // drawn left of or below the canvas, low is (0, 0) and the shift changes nothing.
    const double scaleBefore = m_pTransform->Scale;
    m_pTransform->ResizeClient(size, area);
    // Centred on an area from (0, 0); the area starts at its lower-left corner.
    if (std::isfinite(scaleBefore) && scaleBefore > 0.0)
        m_pTransform->SetOrigin(m_pTransform->Origin + low);
}

// The argument is ignored: the transform is laid over the whole scrolled area. A caller that wants
// a certain place in the window must scroll to it afterwards, as ZoomAt and fitDrawingExtents do.
void CPlotView::FitExtent(const CVector2F&)
{
    // The box comes first, because planExtentInPixels and adaptTransformToClient both build on it.
    takeInDrawing();
    const CSize total = planExtentInPixels();
    // The framework's default page and line: a tenth of the total and of the page.
    const CSize page{AtLeastOne(total.cx / 10), AtLeastOne(total.cy / 10)};
    // A total 1234 pixels wide gives a page of 123 and a line of 12.
    const CSize line{AtLeastOne(page.cx / 10), AtLeastOne(page.cy / 10)};
    setScrollSizes(total, page, line);
    adaptTransformToClient();
}

// Only the midpoint of the two points counts. The visible world size is divided by the factor and
// framed around that midpoint: a visible width of 1000 becomes 500 at factor 2, so factors above 1
// enlarge. A factor that is zero, negative or not finite changes nothing.
void CPlotView::ZoomAt(const CVector2F& first, const CVector2F& second, double factor)
{
    if (!std::isfinite(factor) || factor <= 0.0)
        return;
    const CVector2F centre = (first + second) / 2.0;
    const CSize client = GetClientSize();
    const CPoint scroll = GetScrollPosition();
    CVector2F topLeft;
    CVector2F bottomRight;
    // Device space covers the whole scrolled area, so the window's top-left corner lies at the
    // scroll position, not at (0, 0).
    m_pTransform->DeviceToWorld(ToVector(scroll), topLeft);
    m_pTransform->DeviceToWorld(CVector2F(scroll.x + client.cx, scroll.y + client.cy), bottomRight);
    const CVector2F visible(std::fabs(bottomRight.x - topLeft.x) / factor,
                            std::fabs(bottomRight.y - topLeft.y) / factor);
    if (visible.x <= 0.0 || visible.y <= 0.0)
        return;

    // The bare client is the extent while FitRect finds the scale. FitExtent then widens the
    // extent to the scrolled area, so the target corner may be converted to device pixels only
    // after it.
    m_pTransform->SetExtent(CVector2F(client.cx, client.cy));
    m_pTransform->FitRect(centre - visible / 2.0, centre + visible / 2.0);
    FitExtent(centre);
    CPoint position;
    // World y grows upwards, so the top-left corner has half the height added to the centre, not
    // taken off.
    m_pTransform->WorldToDevice(CVector2F(centre.x - visible.x / 2.0, centre.y + visible.y / 2.0), position);
    ScrollToPosition(position);
    invalidateSurface();
}

// With a plan, the result is true for all four arrows, even at the edge where nothing moves, so
// OnKeyDown does not pass them on to the tools. Other keys give false.
bool CPlotView::scrollByArrow(unsigned virtualKey, bool shift)
{
    CPlan* plan = GetPlan();
    if (!plan)
        return false;
    // The step is one grid cell at the current scale, so it grows and shrinks with the zoom.
    CSize step = deviceLengths(plan->m_GridData.Step.x, plan->m_GridData.Step.y);
    if (shift)
        step = {step.cx * 3, step.cy * 3};
    const CSize client = GetClientSize();
    CPoint position = GetScrollPosition();
    const CPoint before = position;
    switch (virtualKey) {
    case VK_LEFT:
        if (m_totalSize.cx > client.cx && position.x != 0)
            position.x = std::max(0, position.x - step.cx);
        break;
    case VK_UP:
        if (m_totalSize.cy > client.cy && position.y != 0)
            position.y = std::max(0, position.y - step.cy);
        break;
    case VK_RIGHT:
        // The limit lies one past the end of the range, and the scroll bar clamps it. With a total
        // of 1000 and a client of 400, a step of 50 from 590 is limited to 601 and ends at 600.
        if (m_totalSize.cx > client.cx && position.x + client.cx < m_totalSize.cx)
            position.x = std::min(position.x + step.cx, m_totalSize.cx - client.cx + 1);
        break;
    case VK_DOWN:
        if (m_totalSize.cy > client.cy && position.y + client.cy < m_totalSize.cy)
            position.y = std::min(position.y + step.cy, m_totalSize.cy - client.cy + 1);
        break;
    default:
        return false;
    }
    if (position == before)
        return true;
    ScrollToPosition(position);
    invalidateSurface();
    return true;
}

// Qt calls this when a scroll bar's value changes. The offsets are not needed, because the new
// position is read from the bars.
void CPlotView::scrollContentsBy(int, int)
{
    onScrolled();
}

// A scroll moves the drawing under the rubber band: it is taken off at its old
// place and drawn again over the drawing at the new position.
void CPlotView::onScrolled()
{
    CActProc* tool = GetCurrentProc();
    const bool bandShown = tool && tool->IsFeedbackShown();
    if (bandShown) {
        tool->DrawFeedback(this);
        tool->SetFeedbackShown(false);
    }
    copyScrollPositionToTransform();
    m_surfaceDirty = true;
    updateSurface();
    // updateSurface sends the tools a Repaint event, which runs tool code. The current tool is
    // therefore compared again before the pointer is used.
    if (bandShown && GetCurrentProc() == tool) {
        tool->DrawFeedback(this);
        tool->SetFeedbackShown(true);
    }
    viewport()->update();
}

void CPlotView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A window given its place only after it was opened, unseen (a drawing
    // opened at start-up, before the main window has its size), shows the
    // drawing fitted to that place, as a window opened there would. An empty
    // drawing keeps the canvas scale it opened with: there is nothing to fit.
    CPlan* plan = GetPlan();
    // m_fitting stops the resize that fitOpenedView can cause by its own relayout from fitting
    // once more. m_painted ends the refitting with the first paint.
    if (m_initialised && !m_painted && !m_fitting && plan && hasDrawingExtents()) {
        m_fitting = true;
        fitOpenedView(*plan);
        m_fitting = false;
        invalidateSurface();
        return;
    }
    RecomputeLayout();
}

void CPlotView::RecomputeLayout()
{
    applyScrollRanges();
    const CSize client = GetClientSize();
    // A collapsed view has no area to fit; its transform stays as it was until a resize brings a
    // real size.
    if (client.cx > 0 && client.cy > 0)
        adaptTransformToClient();
    // Comes after the new ranges, which may have clamped the bars to another position.
    copyScrollPositionToTransform();
    invalidateSurface();
}

// The tools fit a model rectangle into the client area after setting the
// scroll extent to it; the transform then spans the client area alone.
void CPlotView::SetScrollExtent(CSize extent)
{
    setScrollSizes(extent, m_pageSize, m_lineSize);
    adaptTransformToClient();
    copyScrollPositionToTransform();
}

// Scrolls up and down if the drawing is taller than the client, otherwise sideways. The event is
// accepted in every case, so that with Ctrl or Shift held, or when everything fits, no parent
// widget scrolls instead.
void CPlotView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
        return;
    const CSize client = GetClientSize();
    const bool vertical = m_totalSize.cy > client.cy;
    if (!vertical && m_totalSize.cx <= client.cx)
        return;
    const QPoint angle = event->angleDelta();
    // Qt reports 120 for an ordinary wheel notch, and finer devices report parts of it. An angle
    // of 60 is half a notch: with 3 lines per notch, a line of 12 and a page of 120, it moves 18
    // pixels towards the start.
    const double notches = (angle.y() != 0 ? angle.y() : angle.x()) / 120.0;
    const int line = vertical ? m_lineSize.cy : m_lineSize.cx;
    const int page = vertical ? m_pageSize.cy : m_pageSize.cx;
    const int perNotch = std::min(QApplication::wheelScrollLines() * line, page);
    const int delta = -static_cast<int>(std::lround(notches * perNotch));
    CPoint position = GetScrollPosition();
    (vertical ? position.y : position.x) += delta;
    ScrollToPosition(position);
}

// --- painting --------------------------------------------------------------------------

// A change of the drawing shows in every window of it.
void CPlotView::Invalidate()
{
    invalidateSurface();
    // A view that is not registered refreshes only itself. The plan lists its views by interface,
    // so the cast below skips those of another class.
    CPlan* plan = m_registered ? GetPlan() : nullptr;
    if (!plan)
        return;
    for (IPlanView* view : plan->GetViews())
        if (auto* other = dynamic_cast<CPlotView*>(view); other && other != this)
            other->invalidateSurface();
}

// Only marks the image and asks for a paint. Rendering waits for updateSurface, so several changes
// in a row cost one redraw.
void CPlotView::invalidateSurface()
{
    m_surfaceDirty = true;
    viewport()->update();
}

// The reference is to the live image, whose pixels the next rendering or rubber band overwrites; a
// caller that needs a lasting picture must copy it.
const QImage& CPlotView::Surface()
{
    updateSurface();
    return m_surface;
}

void CPlotView::updateSurface()
{
    // A call made while the plan is being rendered returns at once, with the image still
    // unfinished.
    if (m_inSurfaceUpdate)
        return;
    // At least 1 × 1, because a QImage without area is null and cannot be painted on.
    const QSize size = viewport()->size().expandedTo(QSize(1, 1));
    if (m_surface.size() != size)
        m_surfaceDirty = true;
    if (!m_surfaceDirty)
        return;
    m_inSurfaceUpdate = true;
    renderSurface();
    // Both flags are reset before the Repaint event goes out. A tool that asks for the surface
    // while it draws its band then gets the finished image and starts no second rendering.
    m_surfaceDirty = false;
    m_inSurfaceUpdate = false;
    // The tools draw their rubber band again over the fresh drawing, on this
    // window only: the other windows of the drawing still show theirs.
    const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
    // DrawOverlay(CCellCompo&) reads this flag and keeps the band on this window while it is set.
    m_redrawingOwnBand = true;
    dispatch(ToolEvent::Repaint, 0, {cursor.x(), cursor.y()});
    m_redrawingOwnBand = false;
}

void CPlotView::renderSurface()
{
    QElapsedTimer timer;
    timer.start();
    const QSize size = viewport()->size().expandedTo(QSize(1, 1));
    if (m_surface.size() != size)
        m_surface = QImage(size, QImage::Format_RGB32);
    m_surface.fill(Qt::white);
    CPlan* plan = GetPlan();
    if (!plan)
        return;
    copyScrollPositionToTransform();
    QPainter painter(&m_surface);
    // The surface shows the window only: elements wholly outside it are left out.
    const CPoint scroll = m_pTransform->GetScrollPosition();
    // The limits are in device space: a scroll position of (200, 100) and a window of 640 × 480
    // give 200, 100, 840, 580.
    m_pTransform->DrawnWindow = {scroll.x, scroll.y, scroll.x + size.width(), scroll.y + size.height()};
    DrawPlan(painter, *m_pTransform);
    // The limits belong to this rendering only; Print hands the same transform to the page
    // printer, which copies it.
    m_pTransform->DrawnWindow = CRect();
    qCDebug(paintLog, "redraw %dx%d at scale %g: %.2f ms", size.width(), size.height(), m_pTransform->Scale,
            static_cast<double>(timer.nsecsElapsed()) / 1e6);
}

// The transform gives positions in the whole scrolled area, so the painter is moved back by the
// scroll position. Device (500, 300) at scroll (200, 100) lands on pixel (300, 200).
void CPlotView::DrawPlan(QPainter& painter, CViewTransform& transform)
{
    CPlan* plan = GetPlan();
    if (!plan)
        return;
    const CPoint scroll = transform.GetScrollPosition();
    painter.save();
    painter.translate(-scroll.x, -scroll.y);
    {
        // The block destroys the device context before the painter it draws through gets its old
        // state back.
        CQtDC dc(&painter);
        transform.GridRelation = plan->GetScaleRelation();
        plan->Draw(&dc, &transform);
    }
    painter.restore();
}

// Draws straight onto the image without marking it stale, so the next rendering wipes the cell out
// again. Objects that are not cells are ignored, and the caller has to ask for the paint.
void CPlotView::drawCellOnSurface(CObject* object)
{
    auto* cell = dynamic_cast<CCell*>(object);
    if (!cell)
        return;
    // A band drawn before the first paint goes onto a surface the paint keeps;
    // the tool is drawing it now, so no repaint event follows this rendering.
    if (m_surface.size() != viewport()->size().expandedTo(QSize(1, 1))) {
        renderSurface();
        m_surfaceDirty = false;
    }
    const CPoint scroll = m_pTransform->GetScrollPosition();
    QPainter painter(&m_surface);
    painter.translate(-scroll.x, -scroll.y);
    CQtDC dc(&painter);
    cell->Draw(dc, *m_pTransform, CVector2F(), 0);
}

// R2_NOT inverts the pixels under the outline, so drawing the same band a second time removes it.
// The band is in window pixels, and no scroll shift is applied.
void CPlotView::invertBandOnSurface(const CRect& band)
{
    // A stale image must be rendered first. A rendering between two inversions would wipe the band
    // out, and the second inversion would then draw it instead of removing it.
    updateSurface();
    QPainter painter(&m_surface);
    CQtDC dc(&painter);
    dc.SetROP2(R2_NOT);
    dc.SelectPen(LOGPEN{PS_DOT, {1, 1}, 0});
    dc.SelectStockBrush(NULL_BRUSH);
    // The corners may come in any order: a drag from (50, 40) to (10, 90) gives 10, 40, 51, 91.
    // The added 1 follows the GDI convention that the right and bottom edges lie outside a
    // rectangle.
    const CRect normal{std::min(band.left, band.right), std::min(band.top, band.bottom),
                       std::max(band.left, band.right) + 1, std::max(band.top, band.bottom) + 1};
    dc.Rectangle(normal);
    viewport()->update();
}

bool CPlotView::TrackRubberBand(CPoint clientStart, CRect& band)
{
    CRubberBandTracker tracker(*viewport(), [this](const CRect& shown) { invertBandOnSurface(shown); });
    return tracker.Track(clientStart, band);
}

namespace {

// Submenus of any depth are built by recursion. Only plain items carry a command id, stored as
// action data for TrackPopupMenu to read.
void addToolMenuItems(QMenu& menu, const ToolMenu& items)
{
    for (const ToolMenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.addSeparator();
        } else if (item.IsSubMenu()) {
            addToolMenuItems(*menu.addMenu(QString::fromStdString(item.text)), item.subItems);
        } else {
            menu.addAction(QString::fromStdString(item.text))->setData(item.commandId);
        }
    }
}

} // namespace

// Blocks until the menu closes and returns the chosen id, or 0 if it was dismissed. The command
// has then already been posted, so a caller must not run it again.
int CPlotView::TrackPopupMenu(const ToolMenu& items, const CVector2F& clientPoint)
{
    QMenu menu(this);
    // The click that closes the menu must not reach the tool as a point.
    menu.setAttribute(Qt::WA_NoMouseReplay);
    addToolMenuItems(menu, items);
    const QPoint client(static_cast<int>(std::lround(clientPoint.x)),
                        static_cast<int>(std::lround(clientPoint.y)));
    const QAction* chosen = menu.exec(viewport()->mapToGlobal(client));
    const int commandId = chosen ? chosen->data().toInt() : 0;
    // The command runs after the tool has finished its event, as a menu command.
    if (commandId != 0) {
        if (m_pHost)
            m_pHost->PostMenuCommand(commandId);
        else
            PostCommand(commandId);
    }
    return commandId;
}

// Unlike DrawOverlay, this keeps the transform's own colour switch.
void CPlotView::DrawWithDC(CObject* object)
{
    drawCellOnSurface(object);
    viewport()->update();
}

void CPlotView::DrawOverlay(CObject* object)
{
    // Rubber bands are always drawn in colour.
    const int monochrome = m_pTransform->ColourSwitch;
    m_pTransform->ColourSwitch = 0;
    drawCellOnSurface(object);
    m_pTransform->ColourSwitch = monochrome;
    viewport()->update();
}

// A registered view lets the plan draw the band on its views. While the view redraws its own band
// after a rendering, or without a plan or registration, the band goes onto this window alone.
void CPlotView::DrawOverlay(CCellCompo& cells)
{
    CPlan* plan = GetPlan();
    CObject* object = static_cast<CCell*>(&cells);
    if (plan && m_registered && !m_redrawingOwnBand)
        plan->DrawOverlayOnViews(object);
    else
        DrawOverlay(object);
}

void CPlotView::paintEvent(QPaintEvent*)
{
    // From here on a resize no longer refits the opened drawing. The viewport's painter is opened
    // only after updateSurface, whose Repaint event runs tool code.
    m_painted = true;
    updateSurface();
    QPainter painter(viewport());
    painter.drawImage(0, 0, m_surface);
}

// --- events to the tools -----------------------------------------------------------------

CPoint CPlotView::clientToDrawing(const QPoint& client) const
{
    // Undoes the shift made in DrawPlan: window pixel (300, 200) at scroll (200, 100) is device
    // (500, 300).
    const CPoint scroll = GetScrollPosition();
    return {client.x() + scroll.x, client.y() + scroll.y};
}

void CPlotView::dispatch(unsigned message, unsigned flags, CPoint point)
{
    CActProcManager* manager = GetToolManager();
    if (!manager)
        return;
    manager->Dispatch(this, message, flags, point);
    // Asked after each event, because the event may have changed the tool or its state.
    showToolCursor();
}

void CPlotView::showToolCursor()
{
    CActProcManager* manager = GetToolManager();
    const int cursorId = manager ? manager->OnSetCursor() : 0;
    // This runs after every mouse move, so a cursor that has not changed is left alone.
    if (cursorId == m_nCursorId)
        return;
    m_nCursorId = cursorId;
    if (cursorId == 0)
        viewport()->unsetCursor();
    else
        viewport()->setCursor(ToolCursors::ForId(cursorId));
}

void CPlotView::dispatchMouse(unsigned message, const QMouseEvent& event)
{
    const QPoint client = event.position().toPoint();
    HandleWithModifiersOf(event, [&] {
        dispatch(message, MouseFlags(event.buttons(), event.modifiers()), clientToDrawing(client));
    });
}

void CPlotView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dispatchMouse(ToolEvent::LeftDown, *event);
    else if (event->button() == Qt::RightButton)
        dispatchMouse(ToolEvent::RightDown, *event);
    // Accepted for the other buttons too, although no tool hears of them, so that the press does
    // not travel on to the parent widget.
    event->accept();
}

// The right button acts on the press alone; its release is not reported to the tools.
void CPlotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dispatchMouse(ToolEvent::LeftUp, *event);
    event->accept();
}

// Qt sends this in place of the second press, so a tool sees LeftDown, LeftUp, LeftDoubleClick and
// LeftUp in turn.
void CPlotView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second right click in quick succession is a double click, which the tools do not take.
    if (event->button() == Qt::LeftButton)
        dispatchMouse(ToolEvent::LeftDoubleClick, *event);
    event->accept();
}

void CPlotView::mouseMoveEvent(QMouseEvent* event)
{
    dispatchMouse(ToolEvent::MouseMove, *event);
    event->accept();
}

void CPlotView::keyPressEvent(QKeyEvent* event)
{
    HandleWithModifiersOf(*event, [&] {
        OnKeyDown(VirtualKey(*event), event->modifiers() & Qt::ShiftModifier, event->nativeScanCode());
    });
    event->accept();
}

// Tab and Backtab are keys of the tools, not focus moves.
bool CPlotView::focusNextPrevChild(bool)
{
    return false;
}

// The order decides who gets a key: first the nudge tool, then scrolling by arrows, then the
// current tool. A key without a virtual key code is dropped at the end.
void CPlotView::OnKeyDown(unsigned virtualKey, bool shift, unsigned scanCode)
{
    CActProcManager* manager = GetToolManager();
    // The picture nudge tool takes every key, the arrows included. There are
    // no in-place items whose editing Escape would end.
    if (manager && manager->GetCurrentCommand() == CommandId::BackgroundNudge) {
        dispatch(ToolEvent::KeyDown, virtualKey, {0, 0});
        return;
    }
    if (scrollByArrow(virtualKey, shift))
        return;
    // Windows reports a key taken by an input method as VK_PROCESSKEY. The scan code still
    // identifies the space bar, which the tools then get as an ordinary space.
    if (virtualKey == VK_PROCESSKEY && IsSpaceScanCode(scanCode))
        virtualKey = VK_SPACE;
    if (virtualKey != 0)
        dispatch(ToolEvent::KeyDown, virtualKey, {0, 0});
}

// --- commands ----------------------------------------------------------------------------

void CPlotView::PostCommand(int commandId)
{
    // Runs once control is back in the event loop. The view is the timer's context, so the call is
    // dropped if the view has been destroyed by then.
    QTimer::singleShot(0, this, [this, commandId] { OnCommand(commandId); });
}

// True means that the view claims the command, even one that starts nothing. Single ids are tested
// first, then the two id ranges, and whatever is left is looked up among the tool commands.
bool CPlotView::OnCommand(int commandId)
{
    using namespace ViewCommand;
    switch (commandId) {
    case CommandId::Room:
        m_document.SelectRoomTool(this, commandId);
        return true;
    case StepBack:
        dispatch(WM_PLOT_STEPBACK, 0, {0, 0});
        return true;
    case FinishInput:
    case FinishInputMenu:
        dispatch(WM_PLOT_FINISHINPUT, 0, {0, 0});
        return true;
    case Rotate90:
        dispatch(WM_PLOT_ROTATE90, 0, {0, 0});
        return true;
    case PropertyList:
        runPropertyList();
        return true;
    case PrintFramework:
    case PrintDirect:
    case PrintPreview:
        // The settings the print dialog chose (area or scale) stay as they are.
        if (m_pHost)
            m_pHost->RunPrint(*this, commandId == PrintPreview);
        else
            RunPrintJob(commandId == PrintPreview);
        return true;
    case CancelInPlaceContainer:
    case CancelInPlaceServer:
        return true; // no embedded item is ever edited in place here
    default:
        break;
    }
    if (commandId >= CommandId::TatamiFirst && commandId <= CommandId::TatamiLast) {
        m_document.SelectTatamiPreset(this, commandId);
        return true;
    }
    if (commandId >= PopupItemFirst && commandId <= PopupItemLast) {
        // Ids 32820 to 32827 become items 1 to 8, so 32822 chooses item 3.
        sendItemChoice(commandId - PopupItemFirst + 1);
        return true;
    }
    return runToolCommand(commandId);
}

bool CPlotView::runToolCommand(int commandId)
{
    CActProcManager* manager = GetToolManager();
    // Without a tool manager no id has a row, and only those listed in kCommandsWithoutRow are
    // still claimed.
    const bool hasRow = manager && manager->GetCommandTable()->Find(static_cast<unsigned>(commandId));
    if (!hasRow && !Contains(kCommandsWithoutRow, commandId))
        return false;
    m_document.SelectTool(this, commandId);
    return true;
}

void CPlotView::sendItemChoice(int item)
{
    // The choice is sent before the property tool is selected, so it reaches the tool that was
    // current when it was made.
    dispatch(WM_PLOT_SELECTITEM, static_cast<unsigned>(item), {0, 0});
    m_document.SelectTool(this, CommandId::Property);
}

void CPlotView::runPropertyList()
{
    // A negative answer means that nothing was chosen, which is also the case without a host. The
    // view is redrawn either way.
    const int chosen = m_pHost ? m_pHost->RunPropertyListDialog(*this) : -1;
    if (chosen >= 0) {
        Invalidate();
        sendItemChoice(chosen);
    }
    Invalidate();
}

void CPlotView::SetRoomInputStyle(int style)
{
    if (CActProcManager* manager = GetToolManager())
        manager->SetRoomInputStyle(style);
}

void CPlotView::SelectRoomType(const std::string& name)
{
    if (!m_pHost || !m_pHost->SelectRoomType(name))
        return;
    // The frame receives the address of the caller's string and may use it only during this call.
    // Nothing is sent if the host refuses the name.
    sendToFrame(WM_PLOT_ITEMCHOSEN, 1001, reinterpret_cast<std::intptr_t>(&name));
    m_pHost->ForwardToTools(WM_PLOT_SETROOMTYPE, CommandId::Room);
}

bool CPlotView::hasPrintableElements()
{
    CPlan* plan = GetPlan();
    if (!plan)
        return false;
    CHouse& house = plan->GetHouse();
    // GetNextChild moves the position on by itself, so the loop has no step of its own. It ends at
    // the first living element of a printable type.
    for (auto position = house.GetHeadChildPosition(); position;) {
        CArchiBase* element = house.GetNextChild(position);
        if (element->IsAlive() && IsPrintableType(element->GetType()))
            return true;
    }
    return false;
}

// Showing and deleting need only a loaded picture; the other picture commands need it to be
// visible as well. Without a plan all of them are disabled.
void CPlotView::updatePictureCommand(IToolCommandUi& command)
{
    CPlan* plan = GetPlan();
    const bool loaded = plan && plan->GetSketchBitmap().GetBitmap();
    const bool shown = loaded && plan->GetSketchBitmap().IsVisible();
    const int id = static_cast<int>(command.GetId());
    if (id == ViewCommand::PictureShow) {
        command.Enable(loaded);
        command.SetCheck(shown);
    } else if (id == ViewCommand::PictureDelete) {
        command.Enable(loaded);
    } else {
        command.Enable(shown);
    }
}

bool CPlotView::OnUpdateCommandUi(IToolCommandUi& command)
{
    // The ordinary state is set first, so that the test below has the last word and can disable a
    // command that was just enabled.
    if (!updateCommandState(command))
        return false;
    // A command that starts nothing here is shown disabled rather than doing nothing.
    const int id = static_cast<int>(command.GetId());
    CActProcManager* manager = GetToolManager();
    if (Contains(kCommandsWithoutRow, id) || (manager && manager->IsCommandWithoutTool(command.GetId())))
        command.Enable(false);
    return true;
}

bool CPlotView::updateCommandState(IToolCommandUi& command)
{
    using namespace ViewCommand;
    const int id = static_cast<int>(command.GetId());
    switch (id) {
    case PrintWhole:
    case PrintArea:
        command.Enable(hasPrintableElements());
        return true;
    case PrintPreviewTool:
        // runPreview reports printing to the host while its dialog is open, which keeps a second
        // preview from being started meanwhile.
        command.Enable(hasPrintableElements() && !(m_pHost && m_pHost->IsPrinting()));
        return true;
    case Undo:
        m_document.OnUpdateUndo(command);
        return true;
    case Redo:
        m_document.OnUpdateRedo(command);
        return true;
    case PictureLoad:
        command.Enable(true);
        return true;
    case PictureShow:
    case PictureDelete:
        updatePictureCommand(command);
        return true;
    case LinkSave:
        command.Enable(m_document.IsLinkValid());
        return true;
    case GridPriority:
        command.SetCheck(m_pTransform->PictureInFront == 0);
        return true;
    case CommandId::SnapSwitch:
        command.SetCheck(m_pTransform->SnapSwitch != 0);
        return true;
    case CommandId::WallMove:
        command.Enable(m_document.CanMoveWall());
        return true;
    default:
        break;
    }
    if (Contains(kPictureEditCommands, id)) {
        updatePictureCommand(command);
        return true;
    }
    CActProcManager* manager = GetToolManager();
    if (!manager)
        return false;
    // The manager may set the state of any id that gets this far; the result then tells whether
    // the view knows the command at all.
    manager->OnUpdateCmdUI(command);
    return manager->GetCommandTable()->Find(static_cast<unsigned>(id)) || Contains(kCommandsWithoutRow, id);
}

// --- private messages and stories ----------------------------------------------------------

bool CPlotView::event(QEvent* event)
{
    if (event->type() == CPlotMessageEvent::EventType()) {
        auto* message = static_cast<CPlotMessageEvent*>(event);
        // The sender reads the answer from the event, so the message has to be handled before this
        // returns.
        message->SetResult(OnPlotMessage(message->Message(), message->WParam(), message->LParam()));
        return true;
    }
    return QAbstractScrollArea::event(event);
}

std::intptr_t CPlotView::OnPlotMessage(unsigned message, std::intptr_t wParam, std::intptr_t lParam)
{
    // Some arguments are addresses, and the casts check nothing: the sender must pass the type
    // each case expects and keep the object alive for the call.
    switch (message) {
    case WM_PLOT_SETSTORY:
        if (lParam)
            setStoryRecord(*reinterpret_cast<const StoryDisplayRecord*>(lParam));
        return 0;
    case WM_PLOT_STEPSTORY:
        return StepStory(static_cast<int>(wParam), reinterpret_cast<std::string*>(lParam));
    case WM_PLOT_POINTINPUT:
        if (wParam) {
            // Two ints, x and then y. They go to the tools as they are, without the scroll
            // position that mouse events have added.
            const auto* point = reinterpret_cast<const int*>(wParam);
            dispatch(WM_PLOT_POINTINPUT, 0, {point[0], point[1]});
        }
        return 0;
    default:
        // The embedded-item notices and broadcasts need nothing of this view.
        return 0;
    }
}

int CPlotView::setStoryRecord(const StoryDisplayRecord& record)
{
    // Copied before ApplyTo overwrites it, so that the document is told only of a real change of
    // story.
    const std::string previous = m_pTransform->StoryText;
    record.ApplyTo(*m_pTransform);
    if (m_pTransform->StoryText != previous)
        m_document.SetCurrentStory(this, m_pTransform->StoryText);
    if (CPlan* plan = GetPlan())
        plan->m_bGridOnTop = record.gridPriority;
    return 0;
}

// Returns 0 after a step and -1 if nothing was changed. From story 2 a step up looks for 3; from 1
// a step down looks for -1; from -1 a step up gives 1 and a step down fails. The name is handed
// back only if storyName is not null.
int CPlotView::StepStory(int direction, std::string* storyName)
{
    CPlan* plan = GetPlan();
    const CStoryData* current = m_pTransform->Story;
    if (!plan || !current || (direction != -1 && direction != 1))
        return -1;
    const int number = current->m_nNumber;
    int target = number + direction;
    // Story 0 is the site: stepping goes from the basement straight to the first story.
    if (number == -1)
        target = direction < 0 ? number : 1;
    else if (number == 1 && direction < 0)
        target = -1;
    if (target == number)
        return -1;
    CStoryData* story = plan->GetHouse().FindStoryByNumber(target);
    if (!story)
        return -1;
    const std::string name = story->GetName();
    m_pTransform->SetStoryText(name);
    if (storyName)
        *storyName = name;
    m_document.SetCurrentStory(this, name);
    return 0;
}

void CPlotView::sendToFrame(unsigned message, std::intptr_t wParam, std::intptr_t lParam)
{
    if (m_pHost)
        m_pHost->SendFrameMessage(message, wParam, lParam);
}

// --- what the tools and the palette ask ------------------------------------------------------

bool CPlotView::NearestGridPoint(const CVector2F& point, CVector2F& gridPoint)
{
    CPlan* plan = GetPlan();
    return plan && PlanSnapping::NearestGridPoint(*plan, point, gridPoint);
}

bool CPlotView::IsSnapToGrid()
{
    CPlan* plan = GetPlan();
    return plan && plan->m_GuideData.SnapGrid != 0;
}

bool CPlotView::SnapToAssistLines(CVector2F& point, const CVector2F* gridPoint)
{
    CPlan* plan = GetPlan();
    return plan && PlanSnapping::SnapToAssistLines(*plan, m_pTransform->Story, point, gridPoint);
}

double CPlotView::SumRoomAreas()
{
    CPlan* plan = GetPlan();
    return plan ? PlanSnapping::SumRoomAreas(*plan, m_pTransform->Story) : 0.0;
}

CVector2F CPlotView::GetGridStep() const
{
    CPlan* plan = m_document.GetPlan();
    return plan ? plan->m_GridData.Step : CVector2F(0.0, 0.0);
}

// --- printing ----------------------------------------------------------------------------------

CVector2F CPlotView::PreparePrintArea()
{
    CPlan* plan = GetPlan();
    if (m_pHost)
        m_pPrinter->monochrome = m_pHost->GetViewOption();
    // An area already given wins, then the measured drawing, then the site. A measured drawing is
    // stored as the given area, so later calls return it without measuring again until areaGiven
    // is cleared.
    if (m_pPrinter->areaGiven && m_pPrinter->HasArea())
        return m_pPrinter->AreaSize();
    CVector2F low;
    CVector2F high;
    if (drawingExtents(low, high)) {
        m_pPrinter->SetPrintArea(low, high);
        m_pPrinter->areaGiven = 1;
        return m_pPrinter->AreaSize();
    }
    return plan ? plan->m_SiteSize : CVector2F(0.0, 0.0);
}

QPrinter& CPlotView::GetPrinter()
{
    // Created at first use and then kept, so that the chosen printer setup lasts from one print
    // run to the next.
    if (!m_pQPrinter)
        m_pQPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pQPrinter;
}

void CPlotView::SetPrintArea(const CVector2F& first, const CVector2F& second, bool areaGiven)
{
    m_pPrinter->SetPrintArea(first, second);
    m_pPrinter->areaGiven = areaGiven ? 1 : 0;
}

// Fills the dialog from the stored settings and copies them back only when it is confirmed. A
// cancelled dialog still leaves behind what PreparePrintArea has set.
bool CPlotView::RunPrintDialog(bool preview)
{
    const CVector2F area = PreparePrintArea();
    CDlgPrint dialog(GetPrinter(), this);
    CPlanPrinter& settings = *m_pPrinter;
    dialog.preview = preview ? 1 : 0;
    dialog.grid = settings.grid;
    dialog.backgroundColour = settings.backgroundColour;
    dialog.monochrome = settings.monochrome;
    dialog.atScale = settings.atScale;
    dialog.SetScale(settings.scale);
    dialog.areaWidth = static_cast<int>(area.x);
    dialog.areaHeight = static_cast<int>(area.y);
    dialog.printPicture = settings.backgroundPicture;
    CPlan* plan = GetPlan();
    dialog.pictureAvailable =
        plan && plan->GetSketchBitmap().GetBitmap() && plan->GetSketchBitmap().IsVisible();
    // The stored paper is offered again only if both sides are known and it was chosen for an area
    // of the same whole-number size.
    if (settings.paperWidth > 0 && settings.paperHeight > 0 && settings.paperAreaWidth == dialog.areaWidth &&
        settings.paperAreaHeight == dialog.areaHeight) {
        dialog.paperWidth = settings.paperWidth;
        dialog.paperHeight = settings.paperHeight;
        dialog.knownPaper = 1;
    }
    if (!runOnApplicationPrinter(dialog))
        return false;
    settings.grid = dialog.grid;
    settings.backgroundColour = dialog.backgroundColour;
    settings.monochrome = dialog.monochrome;
    settings.atScale = dialog.atScale;
    // MapToPage tests areaGiven before atScale, so the area must be switched off for the scale to
    // take effect. The corners are kept, and their centre is then put in the middle of the page.
    settings.areaGiven = dialog.atScale ? 0 : 1;
    settings.scale = dialog.GetScale();
    settings.paperWidth = dialog.paperWidth;
    settings.paperHeight = dialog.paperHeight;
    settings.paperAreaWidth = dialog.areaWidth;
    settings.paperAreaHeight = dialog.areaHeight;
    settings.backgroundPicture = dialog.printPicture;
    return true;
}

void CPlotView::ToggleViewFlag()
{
    if (m_pHost) {
        m_pHost->ToggleViewFlag();
        return;
    }
    // A view without a frame keeps the switch itself.
    m_pTransform->PictureInFront = m_pTransform->PictureInFront == 0 ? 1 : 0;
    // The plan's copy has to follow, because OnInitialUpdate reads it for each new view.
    if (CPlan* plan = GetPlan())
        plan->m_bGridOnTop = m_pTransform->PictureInFront;
    Invalidate();
}

// Qt stacks override cursors, so each call with true needs a matching one with false.
void CPlotView::SetWaitCursor(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool CPlotView::runOnApplicationPrinter(CDlgPrint& dialog)
{
    CPlotApp* app = GetPlotApp();
    if (!app)
        return dialog.DoModal() == IDOK;
    if (app->DoPrintDialog(dialog) != IDOK)
        return false;
    // The application holds the choice as its own device blocks. RunPrintJob and runPreview copy
    // this view's printer, so the choice must be applied to it here.
    PrinterBlocks::ApplyTo(GetPrinter(), app->PrinterDevNames(), app->PrinterDevMode());
    return true;
}

bool CPlotView::RunPrintJob(bool preview)
{
    if (preview)
        return runPreview();
    // The view's printer serves only as the pattern for the settings; the job draws on a fresh one
    // that lives until Print returns.
    const std::unique_ptr<QPrinter> printer = FreshPrinterLike(GetPrinter());
    return Print(*printer);
}

bool CPlotView::runPreview()
{
    const std::unique_ptr<QPrinter> printer = FreshPrinterLike(GetPrinter());
    QPrintPreviewDialog dialog(printer.get(), this);
    // The dialog emits paintRequested whenever it needs its pages, so Print can run several times
    // before exec returns.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* page) { Print(*page); });
    m_pPrinter->previewRunning = true;
    if (m_pHost)
        m_pHost->SetPrinting(true);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (m_pHost)
        m_pHost->SetPrinting(false);
    m_pPrinter->previewRunning = false;
    return accepted;
}

std::string CPlotView::GetDocumentFileTitle()
{
    return m_document.GetFileTitle();
}

std::unique_ptr<IImageCanvas> CPlotView::CreateImageCanvas(int width, int height)
{
    // A canvas that did not become valid is dropped and null returned, so callers have to test the
    // result.
    auto canvas = std::make_unique<CQtImageCanvas>(width, height);
    if (!canvas->IsValid())
        return nullptr;
    return canvas;
}

bool CPlotView::Print(QPrinter& printer)
{
    CPlan* plan = GetPlan();
    if (!plan)
        return false;
    // logicalDpiY() is the screen's resolution here, from which PrintPage derives the pen factor:
    // a printer at 1200 dpi and a screen at 96 give 12.
    return m_pPrinter->PrintPage(printer, *plan, *m_pTransform, logicalDpiY());
}
