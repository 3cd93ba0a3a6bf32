#pragma once

#include "CVector2F.h"

class CCellCompo;
class CPlan;
class CViewTransform;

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
};
