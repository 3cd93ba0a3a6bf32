#include "AreaRubberBand.h"

#include "CActProc.h"
#include "CCellCompo.h"

#include <algorithm>
#include <cmath>

AreaRubberBand::AreaRubberBand()
    : m_pFirst(std::make_unique<CVector2F>(0.0, 0.0)), m_pSecond(std::make_unique<CVector2F>(0.0, 0.0))
{
}

AreaRubberBand::~AreaRubberBand() = default;

void AreaRubberBand::Shape(CActProc& tool) const
{
    CCellCompo* band = tool.GetFeedback();
    if (!band)
        return;
    band->SetSizeXY(std::fabs(m_pSecond->x - m_pFirst->x), std::fabs(m_pSecond->y - m_pFirst->y), 0);
    band->SetOriginXY(std::min(m_pFirst->x, m_pSecond->x), std::min(m_pFirst->y, m_pSecond->y));
}

void AreaRubberBand::Follow(CActProc& tool, IToolView* view, const CVector2F& point)
{
    Erase(tool, view);
    *m_pSecond = point;
    tool.SetFeedbackShown(true);
    tool.MakeFeedback();
    tool.DrawFeedback(view);
}

void AreaRubberBand::Erase(CActProc& tool, IToolView* view)
{
    if (!tool.IsFeedbackShown())
        return;
    tool.DrawFeedback(view);
    tool.SetFeedbackShown(false);
}

ToolMenu AreaRubberBand::Menu()
{
    return {ToolMenuItems::StepBack(), ToolMenuItems::ViewSubMenu()};
}
