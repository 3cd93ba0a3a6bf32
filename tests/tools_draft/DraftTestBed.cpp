/*
 * Puts the drafting tools within reach of the inherited test bed and turns what they leave in the
 * plan into plain values a test can compare. A test clicks through the bed, asks for the figures
 * of a type, and from a figure reads its outline and its children.
 */
#include "DraftTestBed.h"

#include "CActProcManager.h"
#include "CArchiBaseEx.h"
#include "CDrawnFigure.h"
#include "CEntryGroupList.h"
#include "CHouseEditor.h"
#include "DraftToolRegistry.h"

void DraftTestBed::SetUp()
{
    ToolTestBed::SetUp();
    RegisterDraftTools();
}

void DraftTestBed::SetWidths(int right, int left)
{
    m_app->SetShapeWidthDefaults(right, left);
}

void DraftTestBed::ClickAll(const std::vector<CVector2F>& points)
{
    for (const CVector2F& p : points)
        Click(p.x, p.y);
}

std::vector<CDrawnFigure*> DraftTestBed::Figures(int type)
{
    std::vector<CDrawnFigure*> figures;
    for (CArchiBase* element : AliveOfType(type))
        figures.push_back(dynamic_cast<CDrawnFigure*>(element));
    return figures;
}

std::vector<CVector2F> DraftTestBed::Outline(CArchiBase* element)
{
    return element ? element->GetOutline()->Values() : std::vector<CVector2F>{};
}

std::vector<CArchiBase*> DraftTestBed::ChildrenOf(CArchiBase* element, int type)
{
    std::vector<CArchiBase*> children;
    auto* parent = dynamic_cast<CArchiBaseEx*>(element);
    // A null element fails the cast as well, so it gives an empty list just like an element that
    // can't hold children.
    if (!parent)
        return children;
    // GetNextChild moves position on, so the loop needs no step of its own.
    for (auto position = parent->GetHeadChildPosition(); position;)
        if (CArchiBase* child = parent->GetNextChild(position); child && child->GetType() == type)
            children.push_back(child);
    return children;
}

std::string DraftTestBed::UndoCaption()
{
    std::string caption;
    m_plan.GetHistory().GetUndoName(caption);
    return caption;
}

int DraftTestBed::Step()
{
    CActProc* tool = m_manager->GetCurrentProc();
    // With no current tool the answer is -1.
    return tool ? tool->GetStep() : -1;
}
