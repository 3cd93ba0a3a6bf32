#pragma once

#include "AreaRubberBand.h"
#include "CFilePlaneSaveProc.h"

// Exports a rectangle dragged over the plan as an image: two clicks give its
// corners, then the save dialog and the image settings page follow.
class CFilePlaneAreaSaveProc : public CFilePlaneSaveProc {
    KV_DECLARE_DYNCREATE(CFilePlaneAreaSaveProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;
    void MakeFeedback() override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    // Advances the step while the corners are being taken.
    virtual int AdvanceCorner();

private:
    int onLeftButton(IToolView* view, const CVector2F& point);

    AreaRubberBand m_area;
};
