#pragma once

#include "CPlan.h"
#include "CViewTransform.h"
#include "IToolView.h"

// A view of a plan of its own, for dialogs that work for a view.
class FakeDialogView : public IToolView {
public:
    CViewTransform& GetTransform() override { return transform; }
    CPlan* GetPlan() override { return &plan; }
    void SendCommand(int) override {}
    bool DeactivateInPlaceItems() override { return false; }
    void Invalidate() override {}
    void DrawOverlay(CCellCompo&) override {}
    bool NearestGridPoint(const CVector2F&, CVector2F&) override { return false; }
    bool IsSnapToGrid() override { return false; }
    bool SnapToAssistLines(CVector2F&, const CVector2F*) override { return false; }
    double SumRoomAreas() override { return 0.0; }

    CViewTransform transform;
    CPlan plan;
};
