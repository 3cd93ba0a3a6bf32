#pragma once

#include "CVertMirrorProc.h"

// Mirror move about the vertical line through the clicked point: the
// mirrored copies replace the originals. A door or fixture on the axis gets
// its mirror image in place too, so nothing is lost.
class CVertMirrorProcMove : public CVertMirrorProc {
    KV_DECLARE_DYNCREATE(CVertMirrorProcMove)

public:
    bool BeginMirrorStep(CHouseEditor& history) override;
    void HideOriginals(CArchiSet& selection) override;
    void OnMirrored(CArchiSet& selection, CHouseEditor& history) override;

protected:
    bool ReplacesOriginals() const override { return true; }
};
