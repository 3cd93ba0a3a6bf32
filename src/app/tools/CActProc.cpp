/*
 * Supplies the behaviour that tools inherit: a step counter that rewrites the status panes as it
 * moves, and a feedback group that is drawn over the view. Status text goes through the manager
 * and is dropped when there is none. Since drawing the feedback a second time takes it off the
 * screen, the shown flag has to follow the drawing, and a shown band must be erased before the
 * group is rebuilt.
 */
#include "CActProc.h"

#include "CActProcManager.h"
#include "CArchiBaseEx.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CStatusPaneList.h"
#include "IToolView.h"

KV_IMPLEMENT_DYNCREATE(CActProc, CObject)

namespace {

constexpr int kXorPen = 7;
constexpr COLORREF kFeedbackPen = 0x0000FF00;   // green
constexpr COLORREF kFeedbackBrush = 0x000000FF; // red

} // namespace

CActProc::CActProc()
    : m_pFeedback(std::make_unique<CCellCompo>()), m_pSparePoint(std::make_unique<CVector2F>(0.0, 0.0))
{
}

CActProc::~CActProc() = default;

// A tool that does not override this ends at its first event, and the manager then takes it off
// the stack.
int CActProc::Process(IToolView*, unsigned, unsigned, const CVector2F&)
{
    return kEnd;
}

int CActProc::AdvanceStep(IToolView*, unsigned)
{
    return NextStep();
}

void CActProc::MakeFeedback()
{
    makeSquareFeedback(0.0, 1.0);
}

void CActProc::MakeMarkFeedback()
{
    makeSquareFeedback(-0.5, 0.5);
}

void CActProc::makeSquareFeedback(double low, double high)
{
    // Drops what an earlier build or AddToFeedback left. For -0.5 and 0.5 the corners then run
    // (-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5), and Close joins the last to the first.
    m_pFeedback->RemoveAll();
    m_pFeedback->SetSizeXY(1.0, 1.0, 0);
    m_pFeedback->SetOriginXY(0.0, 0.0);
    auto square = std::make_unique<CCellPoly>();
    square->Points.Add(std::make_unique<CVector2F>(low, low));
    square->Points.Add(std::make_unique<CVector2F>(high, low));
    square->Points.Add(std::make_unique<CVector2F>(high, high));
    square->Points.Add(std::make_unique<CVector2F>(low, high));
    square->Close = true;
    square->SetRop(kXorPen);
    m_pFeedback->AddChild(std::move(square));
}

int CActProc::SetStep(int step)
{
    m_nStep = step;
    writePrompt();
    return m_nStep;
}

int CActProc::NextStep()
{
    // The step moves before the texts are written, because writePrompt asks for the prompt of the
    // current m_nStep.
    ++m_nStep;
    writeCaption();
    writePrompt();
    return m_nStep;
}

int CActProc::PrevStep()
{
    --m_nStep;
    writePrompt();
    return m_nStep;
}

int CActProc::ResetStep()
{
    m_nStep = 0;
    writeCaption();
    writePrompt();
    return 0;
}

bool CActProc::OnContextMenu(IToolView*, const CVector2F&)
{
    return false;
}

void CActProc::ContextMenuAt(IToolView* view, const CVector2F& modelPoint)
{
    // Tools receive model points, but the menu handler takes a client point, so the point is
    // converted back.
    if (view)
        OnContextMenu(view, view->ClientPointOf(modelPoint));
}

std::unique_ptr<CArchiBase> CActProc::CreatePrototype()
{
    return nullptr;
}

std::unique_ptr<CStatusPaneList> CActProc::CreateStatusPanes()
{
    return CStatusPaneList::CreateStandard();
}

std::string CActProc::GetPrompt(int)
{
    return {};
}

void CActProc::OnEnd(IToolView*, unsigned, unsigned, const CVector2F&) {}

void CActProc::ShowStatus()
{
    writeCaption();
    writePrompt();
}

void CActProc::AddToFeedback(CArchiBase* element)
{
    auto* parent = dynamic_cast<CArchiBaseEx*>(element);
    if (!parent)
        return;
    auto position = parent->GetHeadChildPosition();
    while (position) {
        CArchiBase* child = parent->GetNextChild(position);
        if (!child)
            continue;
        if (CCellCompo* group = child->GetDisplayGroup()) {
            std::unique_ptr<CCell> copy = group->Clone();
            copy->SetPenColor(kFeedbackPen, false);
            copy->SetBrushColor(kFeedbackBrush, false);
            copy->SetOwnColorFlag(1);
            m_pFeedback->AddChild(std::move(copy));
        }
        // Descends even when the child has no drawing of its own, so that drawings nested below it
        // are still copied.
        AddToFeedback(child);
    }
}

void CActProc::SetCommand(int commandId, int kind)
{
    m_nCommandId = commandId;
    m_nKind = kind;
}

void CActProc::DrawFeedback(IToolView* view)
{
    if (view)
        view->DrawOverlay(*m_pFeedback);
}

void CActProc::EraseFeedback(IToolView* view)
{
    // Drawing while nothing is shown would put the band on the screen instead of removing it.
    if (!m_bFeedbackShown)
        return;
    DrawFeedback(view);
    m_bFeedbackShown = false;
}

void CActProc::ShowBuiltFeedback(IToolView* view)
{
    DrawFeedback(view);
    m_bFeedbackShown = true;
}

void CActProc::writePane(int pane, const std::string& text)
{
    if (m_pManager)
        m_pManager->SetPaneText(pane, text);
}
