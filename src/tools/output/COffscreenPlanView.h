#pragma once

#include "IToolView.h"

class CPlan;

// A plan shown in no window, as a drawing window first shows it: the story
// "1階" and the plan's grid priority. Exports draw through it when a drawing
// is converted or saved without any view (batch runs).
class COffscreenPlanView : public IToolView {
public:
    explicit COffscreenPlanView(CPlan& plan);

    CViewTransform& GetTransform() override { return m_transform; }
    CPlan* GetPlan() override { return &m_plan; }
    void SendCommand(int) override {}
    bool DeactivateInPlaceItems() override { return false; }
    void Invalidate() override {}
    void DrawOverlay(CCellCompo&) override {}
    bool NearestGridPoint(const CVector2F&, CVector2F&) override { return false; }
    bool IsSnapToGrid() override { return false; }
    bool SnapToAssistLines(CVector2F&, const CVector2F*) override { return false; }
    double SumRoomAreas() override { return 0.0; }
    std::unique_ptr<IImageCanvas> CreateImageCanvas(int width, int height) override;

private:
    CPlan& m_plan;
    CViewTransform m_transform;
};
