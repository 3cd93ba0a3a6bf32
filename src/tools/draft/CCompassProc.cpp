/*
 * Runs the compass tool as a small state machine over the step number. Start and step back both
 * clear the band and open the design dialog, then step 0 waits for the first corner and step 1 for
 * the far one. The raw cursor point is stored, and FarCorner squares it each time it is needed, so
 * the band and the placed compass agree. The second click erases the band, commits and ends the
 * tool.
 */
#include "CCompassProc.h"

#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CStoryData.h"
#include "CompassSettings.h"
#include "CreateToolSupport.h"
#include "FeedbackCells.h"
#include "IToolView.h"
#include "ToolMessages.h"

#include <cmath>

KV_IMPLEMENT_SERIAL(CCompassProc, CDraftProc, 0xFFFF)

namespace {

const char* const kPrompts[] = {"配置基準点を指定してください。", "方位計の大きさを指定してください。",
                                "方位計のデザインを選択してください。"};

// The sign of the value, or of the other one where the value is 0.
double signOr(double value, double other)
{
    // A drag straight along one axis has no sign on the other, so it borrows the sign of the axis
    // that moved; with both 0 the result is 1.
    const double basis = value != 0.0 ? value : other;
    return basis < 0.0 ? -1.0 : 1.0;
}

} // namespace

CCompassProc::CCompassProc()
    : m_pFirst(std::make_unique<CVector2F>(0.0, 0.0)), m_pSecond(std::make_unique<CVector2F>(0.0, 0.0))
{
}

CCompassProc::~CCompassProc() = default;

std::unique_ptr<CArchiBase> CCompassProc::CreatePrototype()
{
    return std::make_unique<CArchiCompass>();
}

std::string CCompassProc::GetPrompt(int step)
{
    if (step < 0 || step >= static_cast<int>(std::size(kPrompts)))
        return {};
    return kPrompts[step];
}

CVector2F CCompassProc::FarCorner(const CVector2F& first, const CVector2F& second)
{
    // The drag as the single-precision numbers the square was always measured in.
    const double dx = static_cast<float>(second.x - first.x);
    const double dy = static_cast<float>(second.y - first.y);
    // The longer component sets the side and the shorter gives only its sign: from (0,0), a drag
    // to (30,-50) gives (50,-50), and one to (-80,20) gives (-80,80). Straight down to (0,-50)
    // gives (-50,-50). Equal lengths take this branch.
    if (std::fabs(dy) >= std::fabs(dx))
        return CVector2F(first.x + signOr(dx, dy) * std::fabs(dy), second.y);
    return CVector2F(second.x, first.y + signOr(dy, dx) * std::fabs(dx));
}

int CCompassProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
    case WM_PLOT_STEPBACK:
        return restart(view);
    case ToolEvent::Repaint:
        if (IsFeedbackShown() && GetStep() < 2)
            DrawFeedback(view);
        return 0;
    case ToolEvent::KeyDown:
        return onKey(view, flags);
    case ToolEvent::MouseMove:
        if (GetStep() == 1) {
            *m_pSecond = point;
            RefreshFeedback(view);
        }
        return 0;
    case ToolEvent::LeftDown:
        return onLeftButton(view, point);
    case ToolEvent::RightDown:
        return OnRightButton(view, point);
    default:
        return 0;
    }
}

int CCompassProc::restart(IToolView* view)
{
    // The old band must go before the dialog opens, while its cells are still the ones on the
    // screen.
    EraseFeedback(view);
    ResetStep();
    // The dialog asks for no point: the first point is asked for once it has closed.
    writePane(GetPromptPane(), {});
    RunDesignDialog(view);
    writePrompt();
    return 0;
}

int CCompassProc::onKey(IToolView* view, unsigned key)
{
    // Backspace only sends the step-back command; this call then returns 0 rather than ending the
    // tool.
    if (key == ToolKey::Backspace && view)
        view->SendCommand(ToolCommand::StepBack);
    if (key != ToolKey::Escape)
        return 0;
    if (GetStep() == 1)
        EraseFeedback(view);
    return kEndToSelect;
}

int CCompassProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 0) {
        // No band is on the screen yet. A flag left set would make the first refresh draw old
        // cells as if erasing them, which leaves them visible.
        SetFeedbackShown(false);
        *m_pFirst = point;
        *m_pSecond = point;
        AdvanceStep(view, ToolEvent::LeftDown);
        return 0;
    }
    if (GetStep() != 1)
        return 0;
    // The click itself is the far point: a mouse move need not have come before it.
    *m_pSecond = point;
    // Without a drag both components are 0 and the far corner falls on the first point. The click
    // is then ignored and the tool stays in step 1.
    if (FarCorner(*m_pFirst, *m_pSecond) == *m_pFirst)
        return 0;
    EraseFeedback(view);
    NextStep();
    Commit(view);
    return kEndToSelect;
}

void CCompassProc::MakeFeedback()
{
    // The drag may run in any quadrant, so the corners are sorted before the outline is listed
    // from the low corner round to the low right one.
    const CVector2F far = FarCorner(*m_pFirst, *m_pSecond);
    const CVector2F low(std::min(m_pFirst->x, far.x), std::min(m_pFirst->y, far.y));
    const CVector2F high(std::max(m_pFirst->x, far.x), std::max(m_pFirst->y, far.y));
    ResetFeedback(*GetFeedback());
    GetFeedback()->AddChild(MakeXorPolyline({low, {low.x, high.y}, high, {high.x, low.y}}, true));
}

void CCompassProc::RunDesignDialog(IToolView* view)
{
    RunCompassSettings(view, *this, m_prototype);
}

void CCompassProc::Commit(IToolView* view)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    // Nothing is placed when one of these is null, yet the click still ends the tool, as its
    // caller does not look at the outcome.
    if (!plan || !history || !story)
        return;
    auto compass = std::make_unique<CArchiCompass>(m_prototype);
    // The prototype supplies the design, but the angle is read from the plan at commit time.
    compass->SetAngle(CArchiCompass::WholeDegrees(plan->m_GeoData.NorthAngle));
    compass->AddPoint(std::make_unique<CVector2F>(*m_pFirst));
    compass->AddPoint(std::make_unique<CVector2F>(FarCorner(*m_pFirst, *m_pSecond)));
    // If no step can be opened, the compass is still owned here and is freed on return, before the
    // house has seen it.
    if (!history->BeginStep(kStepCaption))
        return;
    CArchiBase* added = plan->GetHouse().AddChild(std::move(compass));
    // The outline is set first: the placement relates the compass to the story by it.
    history->PlaceOnStory(added, story, 0);
    added->Update();
    history->Record(added, CObjectEntry::kCreated);
    view->Invalidate();
    history->EndStep();
}
