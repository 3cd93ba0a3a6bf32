/*
 * Scales the background picture about a base point, using two more clicks: a point and the place
 * it should move to. Width and height get separate factors, so the proportions may change. A click
 * that coincides with an earlier point is refused with a message and the step stays. The picture's
 * corners are read and written after the third click.
 */
#include "CBmpPaintTransProc.h"

#include "CSketchBitmap.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "SketchToolSupport.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CBmpPaintTransProc, CSketchPickProc)

using namespace SketchTool;

namespace {

constexpr const char* kFromOnBase = "基準点と拡大／縮小元基準点を同一にする事は出来ません。";
constexpr const char* kToOnBaseOrFrom =
    "基準点と拡大／縮小先点を同一にする事は出来ません。\n又元基準点と先点を同一にする事は出来ません。";

} // namespace

CBmpPaintTransProc::CBmpPaintTransProc()
    : m_pBase(std::make_unique<CVector2F>()), m_pFrom(std::make_unique<CVector2F>()),
      m_pTo(std::make_unique<CVector2F>())
{
}

CBmpPaintTransProc::~CBmpPaintTransProc() = default;

std::string CBmpPaintTransProc::GetPrompt(int step)
{
    switch (step) {
    case 0:
        return "拡大基準点を指定してください。";
    case 1:
        return "拡大／縮小元点を指定してください。";
    case 2:
        return "拡大／縮小先点を指定してください。";
    default:
        return {};
    }
}

// Moving from 100 to 250 gives 2.5. A zero `from` would divide by zero and a zero `to` would
// flatten the picture, so that axis keeps its size.
double CBmpPaintTransProc::AxisFactor(double from, double to)
{
    return from == 0.0 || to == 0.0 ? 1.0 : to / from;
}

void CBmpPaintTransProc::FollowCursor(const CVector2F& point)
{
    (GetStep() == 1 ? *m_pFrom : *m_pTo) = point;
}

void CBmpPaintTransProc::MakeFeedback()
{
    CCellCompo& band = ClearedFeedback(*this);
    AddLine(band, *m_pBase, *m_pFrom);
    // The second line appears once the source point is fixed; before that the cursor still moves
    // the first one.
    if (GetStep() == 2)
        AddLine(band, *m_pBase, *m_pTo);
}

int CBmpPaintTransProc::OnClick(IToolView* view, const CVector2F& point)
{
    switch (GetStep()) {
    case 0:
        *m_pBase = *m_pFrom = point;
        AdvanceStep(view, ToolEvent::LeftDown);
        return 0;
    case 1:
        if (IsSamePoint(point, *m_pBase)) {
            KvMessageBox(kFromOnBase, MB_OK);
            return 0;
        }
        EraseFeedback(view);
        *m_pFrom = *m_pTo = point;
        AdvanceStep(view, ToolEvent::LeftDown);
        return 0;
    default:
        // A target on the source point would change nothing, and one on the base has no distance
        // to scale to.
        if (IsSamePoint(point, *m_pFrom) || IsSamePoint(point, *m_pBase)) {
            KvMessageBox(kToOnBaseOrFrom, MB_OK);
            return 0;
        }
        EraseFeedback(view);
        *m_pTo = point;
        scalePicture(view);
        return kEnd;
    }
}

void CBmpPaintTransProc::scalePicture(IToolView* view)
{
    CSketchBitmap* picture = PictureOf(view);
    if (!picture)
        return;
    const CVector2F& base = *m_pBase;
    // Distances from the base: from (100, 0) to (200, 50) gives sx = 2 and sy = 1.
    const CVector2F from = *m_pFrom - base, to = *m_pTo - base;
    const double sx = AxisFactor(from.x, to.x), sy = AxisFactor(from.y, to.y);
    CVector2F corner1, corner2;
    picture->GetCorners(corner1, corner2);
    // The base itself stays fixed: with base x 100 and sx 2, a corner at x 300 goes to 500.
    auto scaled = [&](const CVector2F& corner) {
        return CVector2F(base.x + (corner.x - base.x) * sx, base.y + (corner.y - base.y) * sy);
    };
    // The drawing counts as modified only when the picture accepts the new corners.
    if (picture->SetCorners(scaled(corner1), scaled(corner2)))
        MarkModified(view);
    view->Invalidate();
}
