/*
 * Empties the background picture once the user confirms on the start event; any other event, a
 * start without an image or an answer other than Yes leaves it alone.
 */
#include "CBmpDeleteProc.h"

#include "CSketchBitmap.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "SketchToolSupport.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CBmpDeleteProc, CActProc)

using namespace SketchTool;

namespace {

constexpr const char* kDiscardQuestion = "下絵情報の破棄を行います。宜しいですか？";

} // namespace

int CBmpDeleteProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start || !HasImage(view))
        return 0;
    // No is the default button, so a hasty Enter keeps the picture.
    if (KvMessageBox(kDiscardQuestion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return 0;
    SetShown(view, false);
    PictureOf(view)->Clear();
    MarkModified(view);
    view->Invalidate();
    return 0;
}
