#pragma once

#include "CActProc.h"

// Zooms in about a clicked point, or onto a dragged rectangle kept in the
// window's proportions. Pushed over the current tool, which resumes after it.
class CZoomInProc : public CActProc {
    KV_DECLARE_DYNCREATE(CZoomInProc)

public:
    // A drag longer than this on both axes fits its rectangle.
    static constexpr double kMinimumDrag = 455.0;

    int GetCursorId() override { return 502; }
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    // The zoom rectangle.
    void MakeFeedback() override;
    std::string GetPrompt(int step) override;

private:
    // The second corner with the rectangle in the client area's proportions.
    CVector2F keepAspect(IToolView* view, const CVector2F& point) const;
    int onLeftUp(IToolView* view, const CVector2F& point);

    CVector2F m_first;
    CVector2F m_second;
};
