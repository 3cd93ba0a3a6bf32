#pragma once

#include "CMirrorProc.h"

// Mirror copy about the vertical line through the clicked point: the
// originals stay and mirrored copies join them.
class CVertMirrorProc : public CMirrorProc {
    KV_DECLARE_DYNCREATE(CVertMirrorProc)

public:
    void ComputeEnds(const CVector2F& point, const CVector2F& siteSize) override;
    bool BeginMirrorStep(CHouseEditor& history) override;

protected:
    void MirrorElement(CArchiBase& element, const CVector2F& axisPoint) const override;
    bool LiesOnAxis(const CVector2F& position, const CVector2F& axisPoint) const override;
};
