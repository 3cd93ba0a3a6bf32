/*
 * Flips the visibility of the background picture on the start event, marks the drawing modified
 * and ends at once; without an image it ends with nothing changed.
 */
#include "CBmpPaintDrawProc.h"

#include "CSketchBitmap.h"
#include "IToolView.h"
#include "SketchToolSupport.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CBmpPaintDrawProc, CActProc)

using namespace SketchTool;

int CBmpPaintDrawProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    if (!HasImage(view))
        return kEnd;
    SetShown(view, !PictureOf(view)->IsVisible());
    MarkModified(view);
    view->Invalidate();
    return kEnd;
}
