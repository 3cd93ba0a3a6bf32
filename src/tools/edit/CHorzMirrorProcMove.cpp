/*
 * Turns the horizontal mirror copy into a move: the originals are hidden before the copies are
 * placed and recorded as erased afterwards, within the same undo step.
 */
#include "CHorzMirrorProcMove.h"

#include "CHouseEditor.h"
#include "MirrorOriginals.h"

KV_IMPLEMENT_DYNCREATE(CHorzMirrorProcMove, CHorzMirrorProc)

bool CHorzMirrorProcMove::BeginMirrorStep(CHouseEditor& history)
{
    return history.BeginStep("水平ミラー移動");
}

void CHorzMirrorProcMove::HideOriginals(CArchiSet& selection)
{
    MirrorOriginals::Hide(selection);
}

void CHorzMirrorProcMove::OnMirrored(CArchiSet& selection, CHouseEditor& history)
{
    MirrorOriginals::RecordErased(selection, history);
}
