/*
 * Nudges or resizes the plan's background picture, one step per key press. On every event Process
 * first reloads the step from the plan's snap data, then acts on the message; a key goes on to
 * Nudge, which reads the picture's two corners, shifts them and writes them back. After a key the
 * view is repainted only if Nudge reports a change. The tool ends when Process returns kEnd.
 */
#include "CBmpPaintTrimProc.h"

#include "CPlan.h"
#include "CSketchBitmap.h"
#include "IToolView.h"
#include "KeyboardState.h"
#include "SketchToolSupport.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CBmpPaintTrimProc, CActProc)

using namespace SketchTool;

namespace {

// Shift nudges by a twentieth of the pitch.
constexpr double kFineDivisor = 20.0;

} // namespace

CBmpPaintTrimProc::CBmpPaintTrimProc()
    : m_pStep(std::make_unique<CVector2F>()), m_pCorner1(std::make_unique<CVector2F>()),
      m_pCorner2(std::make_unique<CVector2F>())
{
}

CBmpPaintTrimProc::~CBmpPaintTrimProc() = default;

std::string CBmpPaintTrimProc::GetPrompt(int step)
{
    return step == 0 ? "矢印キーで微調整を行います。画面を左クリックすると終了します。（拡張：SHIFT, CTRL）"
                     : std::string();
}

int CBmpPaintTrimProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F&)
{
    // Read anew each time, so a pitch changed while the tool runs counts from the next key.
    // Without a plan the last step stays.
    if (CPlan* plan = view ? view->GetPlan() : nullptr)
        *m_pStep = plan->m_SnapData.GetSecondPoint();
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        return 0;
    case ToolEvent::KeyDown:
        if (flags == kBackspace)
            return kEnd;
        if (Nudge(view, flags))
            view->Invalidate();
        return 0;
    case ToolEvent::LeftDown:
        if (view)
            view->Invalidate();
        return kEnd;
    default:
        return 0;
    }
}

bool CBmpPaintTrimProc::Nudge(IToolView* view, unsigned key)
{
    CSketchBitmap* picture = PictureOf(view);
    if (!picture)
        return false;
    const double divisor = KeyboardState::IsShiftHeld() ? kFineDivisor : 1.0;
    // With Ctrl the second corner goes the other way: the picture grows or shrinks.
    const double second = KeyboardState::IsCtrlHeld() ? -1.0 : 1.0;
    // A pitch of 100 with Shift held gives 100 / 20 = 5.
    const double dx = m_pStep->x / divisor, dy = m_pStep->y / divisor;
    CVector2F move1, move2;
    switch (key) {
    case kLeft:
        move1 = {-dx, 0.0};
        break;
    case kRight:
        move1 = {dx, 0.0};
        break;
    case kUp:
        move1 = {0.0, dy};
        break;
    case kDown:
        move1 = {0.0, -dy};
        break;
    default:
        return false;
    }
    // Right with Ctrl and dx = 5 moves corner 1 by +5 and corner 2 by -5, so the width changes by
    // 10 about a fixed centre.
    move2 = move1 * second;
    picture->GetCorners(*m_pCorner1, *m_pCorner2);
    // An edge nudged onto its opposite leaves no picture: the nudge is refused.
    if (!picture->SetCorners(*m_pCorner1 + move1, *m_pCorner2 + move2))
        return false;
    // Reached only once the corners are accepted, so a refused nudge does not mark the drawing
    // changed.
    MarkModified(view);
    return true;
}
