#pragma once

#include "AreaCornerTool.h"
#include "CFilePlaneSaveProc.h"

// Exports a rectangle dragged over the plan as an image: two clicks give its
// corners, then the save dialog and the image settings page follow.
class CFilePlaneAreaSaveProc : public AreaCornerTool<CFilePlaneSaveProc> {
    KV_DECLARE_DYNCREATE(CFilePlaneAreaSaveProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;

private:
    int onLeftButton(IToolView* view, const CVector2F& point);
};
