#pragma once

#include "CHorzMirrorProc.h"

// Mirror move about the horizontal line through the clicked point: the
// mirrored copies replace the originals. A door or fixture on the axis gets
// its mirror image in place too, so nothing is lost.
class CHorzMirrorProcMove : public CHorzMirrorProc {
    KV_DECLARE_DYNCREATE(CHorzMirrorProcMove)

public:
    bool BeginMirrorStep(CHouseEditor& history) override;
    void HideOriginals(CArchiSet& selection) override;
    void OnMirrored(CArchiSet& selection, CHouseEditor& history) override;

protected:
    bool ReplacesOriginals() const override { return true; }
};
