/*
 * Places a free-standing fixture with three clicks and previews it between them. The step counter
 * decides what a click or move means: the first two points fix the back edge and scale the
 * prototype, the third sets side and depth. The preview and the final click both go through
 * CreateFixture, so what is shown is what gets placed. It works on a copy, and the prototype
 * carries the unshortened sizes from one move to the next.
 */
#include "CFixtureProc.h"

#include "AccessoryPlacement.h"
#include "CCellCompo.h"
#include "CCellPrim.h"
#include "CFixtureEx.h"
#include "CSceneItem.h"
#include "CreateToolSupport.h"
#include "FeedbackCells.h"
#include "GeometryFunctions.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "PaletteSelection.h"
#include "StringTable.h"
#include "ToolMessages.h"

KV_IMPLEMENT_SERIAL(CFixtureProc, CActProc, 0xFFFF)

using namespace AccessoryPlacement;

namespace {
constexpr unsigned kPrompts[] = {10147, 10148, 10149};
} // namespace

std::span<const unsigned> CFixtureProc::PromptIds() const
{
    return kPrompts;
}

CFixtureEx* CFixtureProc::prototype() const
{
    return dynamic_cast<CFixtureEx*>(GetPrototype());
}

int CFixtureProc::OnMouseMove(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 0)
        return 0;
    // The old band goes before its points change, because buildFeedback refills the same group.
    EraseFeedback(view);
    if (GetStep() == 1)
        m_second = point;
    else
        takeThirdPoint(point);
    buildFeedback(view);
    ShowBuiltFeedback(view);
    return 0;
}

int CFixtureProc::OnLeftButton(IToolView* view, const CVector2F& point)
{
    switch (GetStep()) {
    case 0:
        m_first = point;
        NextStep();
        return 0;
    case 1:
        return onBackEdgeEnd(view, point);
    default:
        return onThirdPoint(view, point);
    }
}

int CFixtureProc::onBackEdgeEnd(IToolView* view, const CVector2F& point)
{
    // An edge without length has no direction for the normal, so the click is ignored and the step
    // stays.
    if (point == m_first)
        return 0;
    EraseFeedback(view);
    m_second = point;
    const CSceneItem* item = FindPart(GetPaletteSelectedFixture(nullptr));
    if (!item) {
        KvMessageBox(kMissingPartMessage, MB_OK);
        ResetStep();
        return kEndToSelect;
    }
    CFixtureEx& fixture = *prototype();
    fixture.m_dWidth = (m_second - m_first).Length();
    // A catalogue part without width cannot give a scale: it keeps its sizes.
    const double scale = item->GetWidth() > 0.0 ? fixture.m_dWidth / item->GetWidth() : 1.0;
    // Height and depth grow with the drawn edge: a part 900 wide and 600 deep on an 1800 edge gets
    // scale 2 and depth 1200.
    fixture.m_dHeight = scale * item->GetHeight();
    fixture.m_dDepth = scale * item->GetDepth();
    m_middle = (m_first + m_second) / 2.0;
    // With part code 0 the tool stays at step 1, and the next click sets the edge's end again.
    if (fixture.m_nPartCode != 0)
        NextStep();
    return 0;
}

int CFixtureProc::onThirdPoint(IToolView* view, const CVector2F& point)
{
    if (point == m_second)
        return 0;
    EraseFeedback(view);
    takeThirdPoint(point);
    std::unique_ptr<CFixtureEx> fixture = CreateFixture(view);
    // Crossing walls may cover the whole back edge, and the same fixture
    // twice on one spot would hide the first.
    if (fixture->m_dWidth <= 0.0 || IsPlacedAlready(view, *fixture))
        return 0;
    AddAsOneStep(*this, view, std::move(fixture), kStepCaption);
    ResetStep();
    return kEndToSelect;
}

void CFixtureProc::takeThirdPoint(const CVector2F& point)
{
    m_third = point;
    // Only the distance square to the back edge counts: for an edge from (0, 0) to (1000, 0), a
    // point at (300, 500) gives depth 500. This replaces the scaled depth in the prototype.
    prototype()->m_dDepth = (point - FootOfPerpendicular(m_first, m_second, point)).Length();
}

double CFixtureProc::GetAngle(double* along) const
{
    if (along)
        *along = AlongLineDegrees(m_first, m_second, m_middle, m_third);
    return NormalDegrees(m_first, m_second, m_first, m_third) + 90.0;
}

CVector2F CFixtureProc::GetBackOffset(IToolView* view) const
{
    const double normalAngle = DirectionOf(SideNormal(m_first, m_second, m_first, m_third));
    return FindWallFaces(view, m_first, m_second, normalAngle).aheadOffset;
}

std::unique_ptr<CFixtureEx> CFixtureProc::CreateFixture(IToolView* view)
{
    const CVector2F offset = GetBackOffset(view);
    // Clearance is measured on the edge after its move to the wall face, where the fixture will
    // really stand.
    const double clearance = EndClearance(view, m_first - offset, m_second - offset);
    auto fixture = std::make_unique<CFixtureEx>(*prototype());

    double along = 0.0;
    const double angle = GetAngle(&along);
    TakeVariant(*fixture, ChoosePaletteVariant(angle, along, false));

    // The back edge is the fixture's side toward the wall: its centre lies half its depth in front.
    const CVector2F normal = SideNormal(m_first, m_second, m_first, m_third);
    // The offset points from the face to the drawn edge, so subtracting it moves the fixture out
    // to the face.
    const CVector2F centre = m_middle + normal * (fixture->m_dDepth / 2.0) - offset;
    fixture->SetSinglePoint(&centre);
    fixture->SetAngle(angle);
    // Both ends lose the same length, so the centre stays valid. A clearance of half the width or
    // more leaves nothing, which onThirdPoint refuses.
    fixture->m_dWidth -= 2.0 * clearance;
    FinishFixture(*fixture);
    return fixture;
}

void CFixtureProc::buildFeedback(IToolView* view)
{
    CCellCompo& band = *GetFeedback();
    ResetFeedback(band);
    if (GetStep() == 1) {
        band.AddChild(MakeXorLine(m_first, m_second));
        return;
    }
    std::unique_ptr<CFixtureEx> fixture = CreateFixture(view);
    AddXorCopy(band, fixture->GetDisplayGroup());
}
