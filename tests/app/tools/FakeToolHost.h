/*
 * Supplies the view, document and command state that tool tests use in place of real windows. The
 * view answers each query from a public field the test sets beforehand and records calls in
 * counters and vectors to be checked afterwards. Commands sent to the view go back into the
 * manager, so a tool can start another tool as it would in the program. The document passes pane
 * layouts and texts on to a real CPlotStatusBar, which lets tests read what a user would see.
 */
#pragma once

#include "CActProcManager.h"
#include "CPlotStatusBar.h"
#include "CViewTransform.h"
#include "IImageCanvas.h"
#include "IToolCommandUi.h"
#include "IToolDocument.h"
#include "IToolView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A view of scale 1 with the model origin at the device origin (device y = -y),
// a grid of `gridStep` and optional assist snapping, that routes commands back
// to the manager as the real view does.
class FakeToolView : public IToolView {
public:
    FakeToolView() { transform.Scale = 1.0; }

    CViewTransform& GetTransform() override { return transform; }
    CPlan* GetPlan() override { return plan; }
    // Records the id as sent, before MapRoomCommand translates it. Without a manager the command
    // is only recorded and no tool starts.
    void SendCommand(int commandId) override
    {
        commands.push_back(commandId);
        if (manager)
            manager->StartProc(this, manager->MapRoomCommand(commandId));
    }
    bool DeactivateInPlaceItems() override { return closesInPlaceItem; }
    void Invalidate() override { ++invalidations; }
    void DrawOverlay(CCellCompo&) override { ++overlays; }
    // Rounds each axis to the nearest multiple of the step. With 910, the point (1000, 400) gives
    // (910, 0), since 1000 / 910 rounds to 1 and 400 / 910 to 0. A step of zero or less means no
    // grid: the result is false, gridPoint stays untouched and nothing is divided by zero.
    bool NearestGridPoint(const CVector2F& point, CVector2F& gridPoint) override
    {
        if (gridStep <= 0)
            return false;
        gridPoint =
            CVector2F(std::round(point.x / gridStep) * gridStep, std::round(point.y / gridStep) * gridStep);
        return true;
    }
    bool IsSnapToGrid() override { return snapToGrid; }
    // Ignores the reference point; any input snaps to assistPoint when one is set, and stays as it
    // is otherwise.
    bool SnapToAssistLines(CVector2F& point, const CVector2F*) override
    {
        if (!assistPoint)
            return false;
        point = *assistPoint;
        return true;
    }
    double SumRoomAreas() override { return roomAreas; }
    // Returns at once with the preset choice, which holds for each later menu too until the test
    // changes it.
    int TrackPopupMenu(const ToolMenu& menu, const CVector2F& clientPoint) override
    {
        menus.push_back(menu);
        menuPoints.push_back(clientPoint);
        return menuChoice;
    }
    bool TrackRubberBand(CPoint clientStart, CRect& band) override
    {
        // The start is recorded even when no band is preset, so a test can tell a cancelled drag
        // from one that never began.
        bandStarts.push_back(clientStart);
        if (!rubberBand)
            return false;
        band = *rubberBand;
        return true;
    }
    CSize GetScrollExtent() override { return scrollExtent; }
    void SetScrollExtent(CSize extent) override { scrollExtent = extent; }
    // Takes the larger of the window and the scaled canvas on each axis. At scale 0.5 the default
    // canvas is 7500 by 6000, so a window of 8000 by 5000 gives an extent of 8000 by 6000. The
    // model point is recorded but does not affect the result.
    void FitExtent(const CVector2F& modelPoint) override
    {
        fittedPoints.push_back(modelPoint);
        scrollExtent = {
            std::max(static_cast<int>(transform.Extent.x), static_cast<int>(canvas.x * transform.Scale)),
            std::max(static_cast<int>(transform.Extent.y), static_cast<int>(canvas.y * transform.Scale))};
    }
    void ZoomAt(const CVector2F& a, const CVector2F& b, double factor) override
    {
        // The visible size in model units, divided by the zoom factor. A window of 800 by 600 at
        // scale 1 and factor 2 shows 400 by 300. With a = (0, 0) and b = (200, 100) the centre is
        // (100, 50), so the fitted rectangle runs from (-100, -100) to (300, 200).
        CVector2F size = transform.Extent / transform.Scale / factor;
        CVector2F centre = (a + b) / 2.0;
        transform.FitRect(centre - size / 2.0, centre + size / 2.0);
    }
    void RecomputeLayout() override { ++layouts; }
    std::string GetDocumentFileTitle() override { return fileTitle; }
    std::unique_ptr<IImageCanvas> CreateImageCanvas(int width, int height) override
    {
        // With no factory set the result is null, so a test sees how a tool copes when it gets no
        // canvas.
        return canvasFactory ? canvasFactory(width, height) : nullptr;
    }
    void SetPrintArea(const CVector2F& first, const CVector2F& second, bool areaGiven) override
    {
        printAreas.push_back({first, second});
        // Only the flag of the latest call is kept, while the areas pile up.
        printAreaGiven = areaGiven;
    }
    bool RunPrintDialog(bool preview) override
    {
        printDialogs.push_back(preview);
        // Runs after the call is recorded and before the answer is read, so the callback can
        // inspect the state during the dialog and still change the answer.
        if (whilePrintDialogOpen)
            whilePrintDialogOpen();
        return printDialogAnswer;
    }
    void ToggleViewFlag() override
    {
        // Any non-zero value goes to 0, so the flag is 0 or 1 after each call.
        transform.PictureInFront = transform.PictureInFront == 0 ? 1 : 0;
        ++viewFlagToggles;
    }
    void SetWaitCursor(bool on) override { waitCursor.push_back(on); }

    // Not owned. The test sets it after building the manager, which must live as long as commands
    // are sent.
    CActProcManager* manager = nullptr;
    CPlan* plan = nullptr;
    CViewTransform transform;
    std::vector<int> commands;
    bool closesInPlaceItem = false;
    int invalidations = 0;
    int overlays = 0;
    // Grid snapping is on by default, so points a test passes in may be moved to multiples of 910.
    // Set the step to 0 to take the grid away.
    double gridStep = 910.0;
    bool snapToGrid = true;
    std::optional<CVector2F> assistPoint;
    double roomAreas = 0.0;
    std::vector<ToolMenu> menus;
    std::vector<CVector2F> menuPoints;
    int menuChoice = 0;
    std::vector<CPoint> bandStarts;
    std::optional<CRect> rubberBand;
    CSize scrollExtent;
    CVector2F canvas{15000.0, 12000.0};
    std::vector<CVector2F> fittedPoints;
    int layouts = 0;
    std::string fileTitle = "plan";
    std::function<std::unique_ptr<IImageCanvas>(int, int)> canvasFactory;
    std::vector<std::pair<CVector2F, CVector2F>> printAreas;
    bool printAreaGiven = false;
    std::vector<bool> printDialogs; // the preview flag of each run
    bool printDialogAnswer = false;
    std::function<void()> whilePrintDialogOpen;
    int viewFlagToggles = 0;
    std::vector<bool> waitCursor; // each change of the wait cursor
};

// A document that shows the tool panes in a status bar model.
class FakeToolDocument : public IToolDocument {
public:
    IToolView* GetFirstView() override { return firstView; }
    void SetToolPanes(const CStatusPaneList* panes) override
    {
        // The list goes in first; applying before that would show the previous tool's panes.
        statusBar.SetPaneList(panes);
        statusBar.ApplyToolPanes();
        ++paneLayouts;
    }
    void SetPaneText(int pane, const std::string& text) override { statusBar.SetToolPaneText(pane, text); }
    void ResetPalette() override { ++paletteResets; }
    void ClearPaletteSelection() override {}
    void ShowRoomInputStyle(int style) override { shownRoomInputStyles.push_back(style); }
    bool IsContinuousPlacement() override { return continuousPlacement; }
    int GetDefaultFlooring() override { return defaultFlooring; }
    bool HasClipboardEntries() override { return clipboardEntries; }
    int GetViewOption() override { return viewOption; }
    bool AreAssistLinesShown() override { return assistLinesShown; }

    std::string Pane(int index) const
    {
        const auto& panes = statusBar.GetShownPanes();
        return index < static_cast<int>(panes.size()) ? panes[static_cast<size_t>(index)].GetText()
                                                      : "<none>";
    }

    IToolView* firstView = nullptr;
    CPlotStatusBar statusBar;
    int paneLayouts = 0;
    int paletteResets = 0;
    std::vector<int> shownRoomInputStyles;
    bool continuousPlacement = false;
    int defaultFlooring = 0;
    bool clipboardEntries = false;
    int viewOption = 0;
    bool assistLinesShown = false;
};

// The enable and check state a command update leaves; unset when untouched.
struct ToolCommandState : IToolCommandUi {
    explicit ToolCommandState(unsigned id) : id(id) {}
    unsigned GetId() const override { return id; }
    void Enable(bool on) override { enabled = on; }
    void SetCheck(bool on) override { checked = on; }
    unsigned id;
    // Unset differs from false: it shows that the update rules left the command alone rather than
    // disabling it.
    std::optional<bool> enabled;
    std::optional<bool> checked;
};

// The state the manager's update rules give the command.
inline ToolCommandState CommandStateOf(CActProcManager& manager, unsigned id)
{
    ToolCommandState state(id);
    manager.OnUpdateCmdUI(state);
    return state;
}
