/*
 * Supplies the hooks that make the vertical mirror a move: one opens the captioned history step,
 * the others hide the selected originals and record their erasure.
 */
#include "CVertMirrorProcMove.h"

#include "CHouseEditor.h"
#include "MirrorOriginals.h"

KV_IMPLEMENT_DYNCREATE(CVertMirrorProcMove, CVertMirrorProc)

bool CVertMirrorProcMove::BeginMirrorStep(CHouseEditor& history)
{
    return history.BeginStep("垂直ミラー移動");
}

void CVertMirrorProcMove::HideOriginals(CArchiSet& selection)
{
    MirrorOriginals::Hide(selection);
}

void CVertMirrorProcMove::OnMirrored(CArchiSet& selection, CHouseEditor& history)
{
    MirrorOriginals::RecordErased(selection, history);
}
