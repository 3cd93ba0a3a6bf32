#pragma once

#include "CSketchPickProc.h"

#include <memory>

// Scales the background picture about a base point (command 32885): the
// from point goes to the to point, each axis by its own factor.
class CBmpPaintTransProc : public CSketchPickProc {
    KV_DECLARE_DYNCREATE(CBmpPaintTransProc)

public:
    CBmpPaintTransProc();
    ~CBmpPaintTransProc() override;

    void MakeFeedback() override;
    std::string GetPrompt(int step) override;

    // The factor of one axis: to ÷ from, both counted from the base. An axis
    // the user did not pick along (from or to lies on the base's line) keeps
    // its size.
    static double AxisFactor(double from, double to);

protected:
    int OnClick(IToolView* view, const CVector2F& point) override;
    void FollowCursor(const CVector2F& point) override;
    int LastStep() const override { return 2; }

private:
    void scalePicture(IToolView* view);

    std::unique_ptr<CVector2F> m_pBase;
    std::unique_ptr<CVector2F> m_pFrom;
    std::unique_ptr<CVector2F> m_pTo;
};
