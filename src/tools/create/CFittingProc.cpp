/*
 * Places a fitting in a wall: the first click picks the wall and one end of the opening, the
 * second the other end, and a third, if the palette part asks for it, the side it faces.
 * m_placedFirst and m_placedSecond keep the ends held to the wall, while m_secondEnd follows the
 * cursor and at step 2 gives only a direction. CreateFitting serves both the band and the commit,
 * so the preview and the placed part are worked out alike.
 */
#include "CFittingProc.h"

#include "AccessoryPlacement.h"
#include "CCellCompo.h"
#include "CCellPrim.h"
#include "CEnvData.h"
#include "CFittingEx.h"
#include "CPlotApp.h"
#include "CreateToolSupport.h"
#include "FeedbackCells.h"
#include "GeometryFunctions.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "PaletteSelection.h"
#include "StringTable.h"
#include "ToolMessages.h"

KV_IMPLEMENT_SERIAL(CFittingProc, CActProc, 0xFFFF)

using namespace AccessoryPlacement;

namespace {
constexpr unsigned kPrompts[] = {10126, 10137, 10138};
} // namespace

std::span<const unsigned> CFittingProc::PromptIds() const
{
    return kPrompts;
}

CFittingEx* CFittingProc::prototype() const
{
    return dynamic_cast<CFittingEx*>(GetPrototype());
}

int CFittingProc::OnMouseMove(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 0)
        return 0;
    EraseFeedback(view);
    // The second end is held to the wall, but the direction point stays free, since it must be
    // able to leave the wall line to show a side.
    m_secondEnd = GetStep() == 1 ? followWall(point) : point;
    buildFeedback(view);
    ShowBuiltFeedback(view);
    return 0;
}

int CFittingProc::OnLeftButton(IToolView* view, const CVector2F& point)
{
    EraseFeedback(view);
    switch (GetStep()) {
    case 0:
        m_firstEnd = m_placedFirst = point;
        // pickWall comes last because it sets the wall segment, which ClampToWall needs below.
        if (!prototype() || prototype()->m_nPartCode == 0 || !pickWall(view, point))
            return 0;
        NextStep();
        m_firstEnd = m_secondEnd = m_placedFirst = ClampToWall(point);
        buildFeedback(view);
        ShowBuiltFeedback(view);
        return 0;
    case 1:
        return onSecondEnd(view, point);
    default:
        m_secondEnd = point;
        return commitOrRefuse(view);
    }
}

int CFittingProc::onSecondEnd(IToolView* view, const CVector2F& point)
{
    m_secondEnd = m_placedSecond = followWall(point);
    // Held to the wall's end, a click past it may come within a hair of the
    // first end: as good as the same point.
    if ((m_secondEnd - m_firstEnd).Length() < CFittingEx::kNarrowestWidth) {
        KvMessageBox(kSamePointMessage, MB_OK);
        return 0;
    }
    m_centre = (m_firstEnd + m_secondEnd) / 2.0;
    // Stored in the prototype, from which CreateFitting copies it. Ends at (0, 0) and (900, 0)
    // give a centre of (450, 0) and a width of 900.
    prototype()->m_dWidth = (m_secondEnd - m_firstEnd).Length();
    NextStep();
    if (GetPalettePartFlag() != 0) {
        buildFeedback(view);
        ShowBuiltFeedback(view);
        return 0;
    }
    // A part without a facing choice faces the side the click leaned to.
    m_secondEnd = point;
    // The direction is now the unclamped click; a point held to the wall line would have no side,
    // and SideNormal would fall back to the left one.
    return commitOrRefuse(view);
}

int CFittingProc::commitOrRefuse(IToolView* view)
{
    std::unique_ptr<CFittingEx> fitting = CreateFitting(view);
    // Crossing walls may cover the whole opening, and the same fitting twice
    // on one spot would hide the first.
    if (fitting->m_dWidth < CFittingEx::kNarrowestWidth || IsPlacedAlready(view, *fitting)) {
        // Back to choosing the second end, with the first kept. The band is already erased and
        // returns with the next mouse move.
        m_secondEnd = m_placedSecond;
        SetStep(1);
        return 0;
    }
    AddAsOneStep(*this, view, std::move(fitting), kStepCaption);
    ResetStep();
    return kEndToSelect;
}

int CFittingProc::OnStepBack(IToolView* view)
{
    if (GetStep() == 0)
        return 0;
    EraseFeedback(view);
    // Read before PrevStep changes it. Coming from step 2, m_secondEnd holds a direction point and
    // must be put back to the clicked end, or the line would run to the cursor.
    const bool fromDirection = GetStep() == 2;
    PrevStep();
    if (fromDirection) {
        m_secondEnd = m_placedSecond;
        buildFeedback(view);
        ShowBuiltFeedback(view);
    }
    return 0;
}

bool CFittingProc::pickWall(IToolView* view, const CVector2F& point)
{
    // The run has to be picked before a segment can be chosen from it; the && keeps that order and
    // skips the choice when the pick fails.
    return m_picker.PickAlignedRun(view, point) && m_picker.ChooseSegment(point, m_wallStart, m_wallEnd);
}

// Chooses the segment anew for each cursor position, so the wall ends may change after the first
// click; the first end is not clamped again.
CVector2F CFittingProc::followWall(const CVector2F& cursor)
{
    m_picker.ChooseSegment(cursor, m_wallStart, m_wallEnd);
    return ClampToWall(cursor);
}

CVector2F CFittingProc::ClampToWall(const CVector2F& point) const
{
    return CWallPicker::ClampToSegment(m_wallStart, m_wallEnd, point);
}

// For a wall from (0, 0) to (1000, 0), a point above gives a normal of 90 and an angle of 0, and
// one below gives -180. The side is judged from the first end, but the direction along the wall
// from the centre, so the half the cursor is in decides the variant.
double CFittingProc::GetAngle(double* along) const
{
    if (along)
        *along = AlongLineDegrees(m_wallStart, m_wallEnd, m_centre, m_secondEnd);
    return NormalDegrees(m_wallStart, m_wallEnd, m_firstEnd, m_secondEnd) - 90.0;
}

std::unique_ptr<CFittingEx> CFittingProc::CreateFitting(IToolView* view)
{
    auto fitting = prototype() ? std::make_unique<CFittingEx>(*prototype()) : std::make_unique<CFittingEx>();
    const double clearance = EndClearance(view, m_placedFirst, m_placedSecond);
    // Uses the placed ends for the line, since m_secondEnd may be a direction point by now.
    const double normalAngle =
        DirectionOf(SideNormal(m_placedFirst, m_placedSecond, m_placedFirst, m_secondEnd));
    const WallFaces faces = FindWallFaces(view, m_placedFirst, m_placedSecond, normalAngle);
    // Trims both ends alike, so the centre stays valid: 900 with a clearance of 50 leaves 800. The
    // result can fall to zero or below, which commitOrRefuse turns away.
    fitting->m_dWidth -= 2.0 * clearance;
    fitting->m_dDepth = faces.Depth();

    double along = 0.0;
    const double angle = GetAngle(&along);
    // May change the part code, so TakePartName has to follow it.
    TakeVariant(*fitting, ChoosePaletteVariant(angle, along, true));

    fitting->SetSinglePoint(&m_centre);
    fitting->m_ptReference = faces.MiddleOffset();
    fitting->SetAngle(angle);
    if (CPlotApp* app = GetPlotApp()) {
        fitting->m_nColor = app->GetEnvData().HouseFitColor;
        fitting->m_nDrawStyle = app->GetEnvData().HouseFitDraw;
    }
    // Comes after place, offset, angle, sizes and style, so that the drawing is made from their
    // final values.
    fitting->BuildShape();
    TakePartName(*fitting);
    return fitting;
}

void CFittingProc::buildFeedback(IToolView* view)
{
    CCellCompo& band = *GetFeedback();
    ResetFeedback(band);
    if (GetStep() == 1) {
        band.AddChild(MakeXorLine(m_firstEnd, m_secondEnd));
        return;
    }
    std::unique_ptr<CFittingEx> fitting = CreateFitting(view);
    AddXorCopy(band, fitting->GetDisplayGroup());
}
