/*
 * Runs the base tool's transfer in copy mode, leaving the originals unerased.
 */
#include "CMoveProcCopy.h"

KV_IMPLEMENT_DYNCREATE(CMoveProcCopy, CMoveProc)

void CMoveProcCopy::CopySelection(IToolView* view)
{
    TransferSelection(view, true);
}
