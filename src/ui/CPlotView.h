#pragma once

#include "CPoint.h"
#include "CSize.h"
#include "IPaletteView.h"
#include "IPlanView.h"
#include "IToolView.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CActProc;
class CActProcManager;
class CDlgPrint;
class CPlanPrinter;
class CPlan;
class CPlotDoc;
class CViewTransform;
class IPlotViewHost;
class IToolCommandUi;
class IViewDocument;
class QPrinter;

// The scrolling window in which one document's plan is shown and edited. It
// paints the plan into an image surface through the drawing device; the
// tools' XOR rubber bands are drawn on the same surface, and the widget's paint
// event only copies the surface to the screen, so drawing a band twice erases
// it exactly. Mouse, key and paint events become tool events of the
// document's tool manager, with the point in device pixels of the whole
// scrolled drawing.
class CPlotView : public QAbstractScrollArea, public IToolView, public IPlanView, public IPaletteView {
    Q_OBJECT

public:
    // The bounding box of the drawing's elements on the view's story (with
    // its margins); false when the story holds none. Installed by the layer
    // that computes it; without one a drawing counts as empty.
    using DrawingExtentsFunction = std::function<bool(IToolView& view, CVector2F& low, CVector2F& high)>;

    // host null: nothing is sent to a main frame.
    explicit CPlotView(IViewDocument& document, IPlotViewHost* host = nullptr, QWidget* parent = nullptr);
    // A view of a drawing document.
    explicit CPlotView(CPlotDoc& document, IPlotViewHost* host = nullptr, QWidget* parent = nullptr);
    CPlotView(const CPlotView&) = delete;
    CPlotView& operator=(const CPlotView&) = delete;
    ~CPlotView() override;

    static void SetDrawingExtentsFunction(DrawingExtentsFunction function);

    // The framework's first and later updates.
    void OnInitialUpdate();
    void OnUpdate() { Invalidate(); }
    void OnActivateView(bool active);

    IViewDocument& GetDocument() const { return m_document; }
    CActProcManager* GetToolManager() const;
    CActProc* GetCurrentProc() const;
    CViewTransform* GetDisplay() const { return m_pTransform.get(); }
    void SetViewOption(int option) { m_nViewOption = option; }
    int GetViewOption() const { return m_nViewOption; }

    // Resets the scroll sizes to the plan's extent at the current scale and
    // adapts the transform to the client size; the callers scroll afterwards.
    void FitExtent(const CVector2F& point) override;
    // Divides the visible model size by the factor and centres the view on the
    // middle of the two points.
    void ZoomAt(const CVector2F& first, const CVector2F& second, double factor) override;
    // Moves to the story below (-1) or above (+1); 0, or -1 when there is no such story.
    int StepStory(int direction, std::string* storyName);

    // A command of a menu, tool bar or the palette; false when the view does not handle it.
    bool OnCommand(int commandId);
    // Enables and checks a command; false when the view has no rule for it.
    bool OnUpdateCommandUi(IToolCommandUi& command);
    // A private window message; its answer.
    std::intptr_t OnPlotMessage(unsigned message, std::intptr_t wParam, std::intptr_t lParam);
    // A key press with its virtual-key code, as the key handler gets it.
    void OnKeyDown(unsigned virtualKey, bool shift, unsigned scanCode = 0);

    // The surface as painted, brought up to date first.
    const QImage& Surface();
    // Draws the plan on a device at the view's current mapping (image export, tests).
    void DrawPlan(QPainter& painter, CViewTransform& transform);

    // Scrolling in device pixels of the whole drawing.
    CPoint GetScrollPosition() const;
    void ScrollToPosition(CPoint position);
    CSize GetTotalSize() const { return m_totalSize; }
    CSize GetLineSize() const { return m_lineSize; }
    CSize GetClientSize() const override;

    // Print settings kept between print runs.
    CPlanPrinter& Printer() const { return *m_pPrinter; }
    // Prints the plan on the printer with the view's print settings, one page.
    bool Print(QPrinter& printer);
    // The size (mm) of what a print shows: the given area, else the drawing's
    // extents (which then become the area), else the canvas.
    CVector2F PreparePrintArea();
    // The printer the print dialog chose and the prints go to.
    QPrinter& GetPrinter();
    // Prints on that printer, or shows the preview, with the print settings.
    bool RunPrintJob(bool preview);

    // IToolView
    CViewTransform& GetTransform() override { return *m_pTransform; }
    CPlan* GetPlan() override;
    void SendCommand(int commandId) override { OnCommand(commandId); }
    bool DeactivateInPlaceItems() override { return false; }
    void Invalidate() override;
    void DrawOverlay(CCellCompo& cells) override;
    bool NearestGridPoint(const CVector2F& point, CVector2F& gridPoint) override;
    bool IsSnapToGrid() override;
    bool SnapToAssistLines(CVector2F& point, const CVector2F* gridPoint) override;
    double SumRoomAreas() override;
    int TrackPopupMenu(const ToolMenu& menu, const CVector2F& clientPoint) override;
    bool TrackRubberBand(CPoint clientStart, CRect& band) override;
    CSize GetScrollExtent() override { return m_totalSize; }
    void SetScrollExtent(CSize extent) override;
    void ScrollTo(CPoint position) override { ScrollToPosition(position); }
    void RecomputeLayout() override;
    std::string GetDocumentFileTitle() override;
    std::unique_ptr<IImageCanvas> CreateImageCanvas(int width, int height) override;
    void SetPrintArea(const CVector2F& first, const CVector2F& second, bool areaGiven) override;
    bool RunPrintDialog(bool preview) override;
    void ToggleViewFlag() override;
    void SetWaitCursor(bool on) override;

    // IPlanView
    void DrawWithDC(CObject* object) override;
    void DrawOverlay(CObject* object) override;

    // IPaletteView
    void PostCommand(int commandId) override;
    void SelectRoomType(const std::string& name) override;
    void SetRoomInputStyle(int style) override;
    void SetFocus() override { setFocus(); }
    CVector2F GetGridStep() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    CPlotView(std::unique_ptr<IViewDocument> link, IPlotViewHost* host, QWidget* parent);

    // Renders the plan into the surface when it is out of date, then lets the
    // tool draw its rubber band again (event 15).
    void updateSurface();
    // The print dialog on the application's printer, which then goes into the view's printer.
    bool runOnApplicationPrinter(CDlgPrint& dialog);
    void renderSurface();
    // Marks this window's surface out of date, for a change of this window only
    // (scrolling, zooming, its size).
    void invalidateSurface();
    // Draws a cell tree on the surface through the transform, at the scroll offset.
    void drawCellOnSurface(CObject* object);
    // Inverts a dotted rectangle in client pixels on the surface (twice erases).
    void invertBandOnSurface(const CRect& band);
    void dispatch(unsigned message, unsigned flags, CPoint point);
    // The current tool's cursor over the drawing, set only when it changes.
    void showToolCursor();
    void dispatchMouse(unsigned message, const QMouseEvent& event);
    CPoint clientToDrawing(const QPoint& client) const;
    void sendToFrame(unsigned message, std::intptr_t wParam, std::intptr_t lParam);

    void setScrollSizes(CSize total, CSize page, CSize line);
    void applyScrollRanges();
    void copyScrollPositionToTransform();
    CSize deviceLengths(double x, double y) const;
    CSize planExtentInPixels() const;
    // The model area the view scrolls over: its lower-left corner and size.
    void scrolledArea(CVector2F& low, CVector2F& size) const;
    // Takes the story's drawing as it stands into the scrolled area.
    void takeInDrawing();
    void adaptTransformToClient();
    bool scrollByArrow(unsigned virtualKey, bool shift);
    void onScrolled();

    bool runToolCommand(int commandId);
    void sendItemChoice(int item);
    void runPropertyList();
    bool hasPrintableElements();
    bool runPreview();
    bool updateCommandState(IToolCommandUi& command);
    void updatePictureCommand(IToolCommandUi& command);
    int setStoryRecord(const struct StoryDisplayRecord& record);
    void showFirstStory();
    bool drawingExtents(CVector2F& low, CVector2F& high);
    bool hasDrawingExtents();
    void fitDrawingExtents();
    // The view as a drawing opens: the canvas, then the drawing, fitted to the window.
    void fitOpenedView(CPlan& plan);

    std::unique_ptr<IViewDocument> m_pDocumentLink; // set when the view made its own
    IViewDocument& m_document;
    IPlotViewHost* m_pHost;
    std::unique_ptr<CViewTransform> m_pTransform;
    std::unique_ptr<CPlanPrinter> m_pPrinter;
    std::unique_ptr<QPrinter> m_pQPrinter;
    int m_nViewOption = 0;
    QImage m_surface;
    bool m_surfaceDirty = true;
    bool m_inSurfaceUpdate = false;
    // Set while the tool draws its rubber band again after this window's repaint.
    bool m_redrawingOwnBand = false;
    bool m_registered = false;
    bool m_initialised = false;
    // Set once the window has been painted, that is seen.
    bool m_painted = false;
    bool m_fitting = false;
    int m_nCursorId = 0;
    CSize m_totalSize{0, 0};
    CSize m_pageSize{1, 1};
    CSize m_lineSize{1, 1};
    // The drawing's box when the view was last fitted or zoomed: it may
    // reach beyond the canvas, on any side.
    bool m_hasDrawnBox = false;
    CVector2F m_drawnLow;
    CVector2F m_drawnHigh;
};
