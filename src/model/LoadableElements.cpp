/*
 * Supplies the table of runtime class records for the drawing's element classes as a read-only
 * span. The table is the whole content: a class joins it through its include above and one
 * KV_RUNTIME_CLASS entry below.
 */
#include "LoadableElements.h"

#include "CArchiCompass.h"
#include "CAssist.h"
#include "CAssistFlock.h"
#include "CBound.h"
#include "CCamera.h"
#include "CCeiling.h"
#include "CDrawArc.h"
#include "CDrawLine.h"
#include "CDrawMark.h"
#include "CDrawMeasure.h"
#include "CDrawText.h"
#include "CFittingEx.h"
#include "CFixtureEx.h"
#include "CFloor.h"
#include "COleItemData.h"
#include "CPostEx.h"
#include "CRoofEx.h"
#include "CRoomEx.h"
#include "CSketch.h"
#include "CStairPolyEx.h"
#include "CStairRect.h"
#include "CWallEx.h"

std::span<const CRuntimeClass* const> LoadableElementClasses()
{
    // Static, because the span only points at the array; with a local one it would dangle after
    // the return. The span takes its length from the array, so adding an entry needs no count to
    // be changed.
    static const CRuntimeClass* const classes[] = {
        KV_RUNTIME_CLASS(CRoomEx),       KV_RUNTIME_CLASS(CWallEx),      KV_RUNTIME_CLASS(CPostEx),
        KV_RUNTIME_CLASS(CFittingEx),    KV_RUNTIME_CLASS(CFixtureEx),   KV_RUNTIME_CLASS(CFloor),
        KV_RUNTIME_CLASS(CCeiling),      KV_RUNTIME_CLASS(CCamera),      KV_RUNTIME_CLASS(CRoofEx),
        KV_RUNTIME_CLASS(CAssist),       KV_RUNTIME_CLASS(CAssistFlock), KV_RUNTIME_CLASS(CBound),
        KV_RUNTIME_CLASS(CArchiCompass), KV_RUNTIME_CLASS(CDrawText),    KV_RUNTIME_CLASS(CDrawLine),
        KV_RUNTIME_CLASS(CDrawMeasure),  KV_RUNTIME_CLASS(CDrawMark),    KV_RUNTIME_CLASS(CDrawArc),
        KV_RUNTIME_CLASS(CStairPolyEx),  KV_RUNTIME_CLASS(CStairRect),   KV_RUNTIME_CLASS(CSketch),
        KV_RUNTIME_CLASS(COleItemData),
    };
    return classes;
}
