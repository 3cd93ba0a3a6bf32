/*
 * Refers to the runtime classes of the listed editing tools, so that linking this one object file
 * pulls theirs in as well. The table holds the references and the loop after it reads them. No
 * tool is created here, the order of the entries has no effect, and a second call would only read
 * the table again.
 */
#include "EditToolRegistry.h"

#include "CAllMoveProc.h"
#include "CAllRotateProc.h"
#include "CCopyProc.h"
#include "CDeleteProc.h"
#include "CDiagonalAssistProc.h"
#include "CDispPdfProc.h"
#include "CHatchingModeProc.h"
#include "CHatchingSetProc.h"
#include "CHorzAssistProc.h"
#include "CHorzMirrorProcMove.h"
#include "CIndicateAssistProc.h"
#include "CModePolygonStyle.h"
#include "CModeRectStyle.h"
#include "CMoveFittingProc.h"
#include "CMoveFixtureProc.h"
#include "CMoveProcCopy.h"
#include "COLEColorSetProc.h"
#include "COptionSnapSetProc.h"
#include "CPasteProc.h"
#include "CPlanOptionProc.h"
#include "CPriorSetProc.h"
#include "CPropertyProc.h"
#include "CRedoProc.h"
#include "CRedrawProc.h"
#include "CRemoveAssistProc.h"
#include "CRoomNameChangeProc.h"
#include "CRoomNameProc.h"
#include "CSelectProc.h"
#include "CSelectSqueeze.h"
#include "CVertAssistProc.h"
#include "CVertMirrorProcMove.h"
#include "CViewAllProc.h"
#include "CViewHoleProc.h"
#include "CWallMoveTransformProc.h"
#include "CZoomInProc.h"
#include "CZoomOutProc.h"

// Makes no registration call itself: a tool such as CZoomInProc carries its KV_IMPLEMENT_DYNCREATE
// line in its own source file, and that line comes into the program with the object file.
void RegisterEditTools()
{
    // A tool that nothing else refers to needs an entry here and its declaration above. CMoveProc,
    // CUndoProc, CHorzMirrorProc and CVertMirrorProc have no include under their own names, so
    // they are declared through the other headers, and removing one of those can break their
    // entries.
    static const CRuntimeClass* const tools[] = {
        KV_RUNTIME_CLASS(CSelectProc),
        KV_RUNTIME_CLASS(CMoveProc),
        KV_RUNTIME_CLASS(CMoveProcCopy),
        KV_RUNTIME_CLASS(CDeleteProc),
        KV_RUNTIME_CLASS(CUndoProc),
        KV_RUNTIME_CLASS(CRedoProc),
        KV_RUNTIME_CLASS(CZoomInProc),
        KV_RUNTIME_CLASS(CZoomOutProc),
        KV_RUNTIME_CLASS(CRedrawProc),
        KV_RUNTIME_CLASS(CViewHoleProc),
        KV_RUNTIME_CLASS(CViewAllProc),
        KV_RUNTIME_CLASS(CModePolygonStyle),
        KV_RUNTIME_CLASS(CModeRectStyle),
        KV_RUNTIME_CLASS(CSelectSqueeze),
        // Copy and paste, and the mirror tools.
        KV_RUNTIME_CLASS(CCopyProc),
        KV_RUNTIME_CLASS(CPasteProc),
        KV_RUNTIME_CLASS(CHorzMirrorProc),
        KV_RUNTIME_CLASS(CVertMirrorProc),
        KV_RUNTIME_CLASS(CHorzMirrorProcMove),
        KV_RUNTIME_CLASS(CVertMirrorProcMove),
        // Moving room names, fixtures and fittings.
        KV_RUNTIME_CLASS(CRoomNameProc),
        KV_RUNTIME_CLASS(CMoveFixtureProc),
        KV_RUNTIME_CLASS(CMoveFittingProc),
        KV_RUNTIME_CLASS(CRoomNameChangeProc),
        // The auxiliary-line tools.
        KV_RUNTIME_CLASS(CHorzAssistProc),
        KV_RUNTIME_CLASS(CVertAssistProc),
        KV_RUNTIME_CLASS(CDiagonalAssistProc),
        KV_RUNTIME_CLASS(CIndicateAssistProc),
        KV_RUNTIME_CLASS(CRemoveAssistProc),
        // Moving and turning the whole plan.
        KV_RUNTIME_CLASS(CAllMoveProc),
        KV_RUNTIME_CLASS(CAllRotateProc),
        // The property, display and grid commands.
        KV_RUNTIME_CLASS(CPropertyProc),
        KV_RUNTIME_CLASS(COLEColorSetProc),
        KV_RUNTIME_CLASS(CPriorSetProc),
        KV_RUNTIME_CLASS(COptionSnapSetProc),
        KV_RUNTIME_CLASS(CPlanOptionProc),
        KV_RUNTIME_CLASS(CWallMoveTransformProc),
        KV_RUNTIME_CLASS(CDispPdfProc),
        // Flooring for new rooms.
        KV_RUNTIME_CLASS(CHatchingModeProc),
        KV_RUNTIME_CLASS(CHatchingSetProc),
    };
    // An optimising build drops a table nobody reads, and with it the references
    // that keep the tools linked: read it through a volatile.
    for (const CRuntimeClass* tool : tools) {
        // The volatile stands after the star, so it is the pointer variable that is volatile and
        // each store to it must be carried out. Before the star it would qualify the class object
        // instead, and the store could be dropped.
        const CRuntimeClass* volatile kept = tool;
        (void)kept;
    }
}
