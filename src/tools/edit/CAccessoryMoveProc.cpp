/*
 * Moves the selected elements by replacing them with shifted copies, and previews the move with a
 * clone of one reference element. TakeReference has to succeed first, because it makes the clone
 * that PlaceProbe uses without a check. The ghost and the commit both take their shift from target
 * minus base, so the preview and the result use the same displacement.
 */
#include "CAccessoryMoveProc.h"

#include "CArchiBaseAccessory.h"
#include "CArchiSet.h"
#include "CCellCompo.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "EditToolSupport.h"
#include "FeedbackCells.h"
#include "IToolView.h"

#include <vector>

KV_IMPLEMENT_DYNCREATE(CAccessoryMoveProc, CPointMoveProc)

bool CAccessoryMoveProc::TakeReference(int type)
{
    CArchiBase* reference = nullptr;
    // The loop stops at the first element of another type, which the check below then refuses. For
    // a wanted type A, a selection A, A yields the second element, while A, B, A stops at B and
    // fails; an empty selection leaves null and fails too.
    for (CArchiBase* element : EditTools::SelectedElements(Selection())) {
        reference = element;
        if (element->GetType() != type)
            break;
    }
    m_reference = reference && reference->GetType() == type && reference->IsAlive()
                      ? dynamic_cast<CArchiBaseAccessory*>(reference)
                      : nullptr;
    m_probe = m_reference ? m_reference->Clone() : nullptr;
    return m_probe != nullptr;
}

CArchiBaseAccessory& CAccessoryMoveProc::PlaceProbe(const CVector2F& point, double degrees)
{
    auto& probe = static_cast<CArchiBaseAccessory&>(*m_probe);
    probe.SetSinglePoint(&point);
    probe.SetAngle(degrees);
    return probe;
}

void CAccessoryMoveProc::MakeFeedback()
{
    CCellCompo& band = *GetFeedback();
    ResetFeedback(band);
    if (!m_probe)
        return;
    CVector2F delta = m_targetPoint - m_basePoint;
    CVector2F anchor = *m_reference->GetFirstPoint() + delta;
    // The clone is rebuilt at its new angle, whereas the other elements below only have their
    // existing drawing copied and its origin shifted.
    CArchiBaseAccessory& probe = PlaceProbe(anchor, GhostAngle());
    probe.BuildShape();
    AddXorCopy(band, probe.GetDisplayGroup());
    for (CArchiBase* element : EditTools::SelectedElements(Selection())) {
        if (element == m_reference || !element->GetDisplayGroup())
            continue;
        std::unique_ptr<CCellCompo> copy = MakeXorCopy(*element->GetDisplayGroup());
        if (!copy)
            continue;
        copy->SetOrigin(copy->GetOrigin() + delta);
        band.AddChild(std::move(copy));
    }
}

void CAccessoryMoveProc::CommitMove(IToolView* view, const char* caption, double degrees, bool turnAll)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CHouseEditor* history = History(view);
    CArchiSet* selection = Selection();
    // BeginStep is tested last so that no undo step is opened when the plan, history or selection
    // is absent.
    if (!plan || !history || !selection || !history->BeginStep(caption))
        return;
    CVector2F delta = m_targetPoint - m_basePoint;
    for (CArchiBase* element : EditTools::SelectedElements(selection)) {
        std::unique_ptr<CArchiBase> copy = element->Clone();
        if (!copy)
            continue;
        copy->Move(delta);
        if (element == m_reference || turnAll)
            if (auto* accessory = dynamic_cast<CArchiBaseAccessory*>(copy.get()))
                accessory->SetAngle(degrees);
        // The copy goes to the story shown in the view, even if the original stood on another.
        copy->SetStory(EditTools::ShownStory(view));
        copy->BuildShape();
        copy->AfterUpdate();
        // The plain pointer is taken before ownership passes to the house, since the unique_ptr is
        // empty afterwards and the history still needs the element.
        CArchiBase* moved = copy.get();
        plan->GetHouse().AddChild(std::move(copy));
        history->Record(moved, CObjectEntry::kCreated);
        // The original is marked erased rather than removed, and its record shares the step with
        // the copy's, so one undo covers both.
        element->SetErased(true);
        history->Record(element, CObjectEntry::kErased);
    }
    // The selection would otherwise go on holding the erased originals.
    selection->DeselectAll();
    history->EndStep();
    view->Invalidate();
}
