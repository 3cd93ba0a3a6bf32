#pragma once

#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"
#include "CVector2F.h"
#include "CViewTransform.h"
#include "IImageCanvas.h"
#include "ToolPopupMenu.h"

#include <memory>
#include <string>

class CCellCompo;
class CPlan;

// What the tool framework needs of a drawing view and of the plan it shows.
// The view implements it; tests install a fake.
class IToolView {
public:
    virtual ~IToolView() = default;

    // The view's model <-> device mapping, with its snap switch.
    virtual CViewTransform& GetTransform() = 0;
    // The drawing the view shows (the document's plan); null in views without one.
    virtual CPlan* GetPlan() = 0;
    // Runs a command in the view at once (a tool may start before this returns).
    virtual void SendCommand(int commandId) = 0;
    // Closes in-place active embedded items; true when one was closed.
    virtual bool DeactivateInPlaceItems() = 0;
    virtual void Invalidate() = 0;
    // Draws a rubber band on every view of the plan, in colour.
    virtual void DrawOverlay(CCellCompo& cells) = 0;

    // The grid point nearest the point; false when the plan has no options holder.
    virtual bool NearestGridPoint(const CVector2F& point, CVector2F& gridPoint) = 0;
    // Whether the plan's guide settings snap to the grid.
    virtual bool IsSnapToGrid() = 0;
    // Snaps to the assist lines shown on the view's story, with the guide
    // settings' crossing and on-line switches, within the assist tolerance;
    // guided by the grid point when one is given. True when the point moved.
    virtual bool SnapToAssistLines(CVector2F& point, const CVector2F* gridPoint) = 0;

    // The summed area in mm² of the alive rooms of the view's current story.
    virtual double SumRoomAreas() = 0;

    // Shows a tool's popup menu at the client point; the chosen command then
    // reaches the view as an ordinary command. Answers the chosen id, 0 for none.
    virtual int TrackPopupMenu(const ToolMenu& /*menu*/, const CVector2F& /*clientPoint*/) { return 0; }
    // Lets the user drag a rubber rectangle from the client point while the
    // button is held. False when the track was cancelled; else the rectangle in
    // client pixels, possibly inverted.
    virtual bool TrackRubberBand(CPoint /*clientStart*/, CRect& /*band*/) { return false; }

    // The client area in device pixels. The transform's extent can be larger
    // (it spans the scrolled drawing), so tools ask the view.
    virtual CSize GetClientSize() const
    {
        const CVector2F& extent = const_cast<IToolView*>(this)->GetTransform().Extent;
        return {static_cast<int>(extent.x), static_cast<int>(extent.y)};
    }
    // The client point of a model point: its device point less the scroll position.
    CVector2F ClientPointOf(const CVector2F& modelPoint)
    {
        CPoint device;
        GetTransform().WorldToDevice(modelPoint, device);
        const CPoint scroll = GetTransform().GetScrollPosition();
        return CVector2F(device.x - scroll.x, device.y - scroll.y);
    }
    // The scrollable device size of the drawing.
    virtual CSize GetScrollExtent() { return {0, 0}; }
    virtual void SetScrollExtent(CSize /*extent*/) {}
    // Scrolls the view and copies the position into the transform.
    virtual void ScrollTo(CPoint position) { GetTransform().SetScrollPosition(position); }
    // Sets the scroll extent to the canvas at the current scale (at least the
    // client size) and centres the model point where the canvas is larger
    // than the client area.
    virtual void FitExtent(const CVector2F& /*modelPoint*/) {}
    // Divides the visible model size by the factor, centred between a and b.
    virtual void ZoomAt(const CVector2F& /*a*/, const CVector2F& /*b*/, double /*factor*/) {}
    // Recomputes the layout for the current client size (the size handler).
    virtual void RecomputeLayout() {}

    // The document's file name without folder and extension.
    virtual std::string GetDocumentFileTitle() { return {}; }
    // A white off-screen canvas of the size for an image export; null when the
    // view cannot make one.
    virtual std::unique_ptr<IImageCanvas> CreateImageCanvas(int /*width*/, int /*height*/) { return nullptr; }
    // The two corners of the area the next print shows, and whether it is
    // given (fitted to the paper) rather than taken from the drawing.
    virtual void SetPrintArea(const CVector2F& /*first*/, const CVector2F& /*second*/, bool /*areaGiven*/) {}
    // The program's print dialog, or its preview variant, over the view's
    // print settings; true when the user confirmed it.
    virtual bool RunPrintDialog(bool /*preview*/) { return false; }

    // Turns the grid display priority of the active view through the main
    // frame's display record, which copies it into the plan.
    virtual void ToggleViewFlag() {}
    // The wait cursor over the whole application while a long operation runs
    // inside one event.
    virtual void SetWaitCursor(bool /*on*/) {}
};
