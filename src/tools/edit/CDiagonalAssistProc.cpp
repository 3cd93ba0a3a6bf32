/*
 * Takes two clicks for each line: the first is stored, the second sets the ends where the line
 * through both meets the site, and the base class commits it. The ends live in the base's m_first
 * and m_second, so ComputeLine must succeed before ShowLine or Commit uses them. After the second
 * click the tool is ready for another line.
 */
#include "CDiagonalAssistProc.h"

#include "IToolView.h"
#include "SiteLines.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CDiagonalAssistProc, CAssistProc)

namespace {
constexpr unsigned kKeyBack = 8;
constexpr unsigned kKeyEscape = 27;
constexpr int kStepBackCommand = 32811;
} // namespace

int CDiagonalAssistProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::MouseMove:
        if (GetStep() == 1) {
            // When the cursor gives no valid line the band is hidden, or the last valid one would
            // stay on screen.
            if (ComputeLine(point, SiteLines::SiteOf(view)))
                SiteLines::ShowLine(*this, view, m_first, m_second);
            else
                SiteLines::HideBand(*this, view);
        }
        return 0;
    case ToolEvent::LeftDown:
        return onLeftDown(view, point);
    case ToolEvent::KeyDown:
        // For a key message the flags carry the key code. Backspace steps back, while Escape sends
        // this tool's own command again.
        if (view && (flags == kKeyBack || flags == kKeyEscape))
            view->SendCommand(flags == kKeyBack ? kStepBackCommand : GetCommandId());
        return 0;
    default:
        return CAssistProc::Process(view, message, flags, point);
    }
}

int CDiagonalAssistProc::onLeftDown(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 0) {
        m_firstClick = point;
        NextStep();
        return 0;
    }
    SiteLines::HideBand(*this, view);
    if (ComputeLine(point, SiteLines::SiteOf(view)))
        Commit(view);
    // Done even when no line came out, so the next click is a first point again.
    ResetStep();
    return 0;
}

bool CDiagonalAssistProc::ComputeLine(const CVector2F& point, const CVector2F& siteSize)
{
    return SiteLines::Through(m_firstClick, point, siteSize, m_first, m_second);
}

std::string CDiagonalAssistProc::GetPrompt(int step)
{
    if (step == 0)
        return "基準点を指定してください。";
    if (step == 1)
        return "二つ目の基準点を指定してください。";
    return {};
}
