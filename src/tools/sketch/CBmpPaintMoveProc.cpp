/*
 * Shifts the background picture by the distance between two clicks. The first click records the
 * base point and the picture's corners, cursor moves then change the target alone, and the second
 * click writes the shifted corners back.
 */
#include "CBmpPaintMoveProc.h"

#include "CSketchBitmap.h"
#include "IToolView.h"
#include "SketchToolSupport.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CBmpPaintMoveProc, CSketchPickProc)

using namespace SketchTool;

CBmpPaintMoveProc::CBmpPaintMoveProc()
    : m_pBase(std::make_unique<CVector2F>()), m_pTarget(std::make_unique<CVector2F>()),
      m_pCorner1(std::make_unique<CVector2F>()), m_pCorner2(std::make_unique<CVector2F>())
{
}

CBmpPaintMoveProc::~CBmpPaintMoveProc() = default;

std::string CBmpPaintMoveProc::GetPrompt(int step)
{
    switch (step) {
    case 0:
        return "基準点を指定してください。";
    case 1:
        return "移動先を指定してください。";
    default:
        return {};
    }
}

void CBmpPaintMoveProc::MakeFeedback()
{
    const CVector2F shift = *m_pTarget - *m_pBase;
    // The box is built from the recorded corners, so the picture itself stays put while the cursor
    // moves.
    AddBox(ClearedFeedback(*this), *m_pCorner1 + shift, *m_pCorner2 + shift);
}

int CBmpPaintMoveProc::OnClick(IToolView* view, const CVector2F& point)
{
    CSketchBitmap* picture = PictureOf(view);
    if (!picture)
        return kEnd;
    if (GetStep() == 0) {
        picture->GetCorners(*m_pCorner1, *m_pCorner2);
        *m_pBase = point;
        *m_pTarget = point;
        AdvanceStep(view, ToolEvent::LeftDown);
        return 0;
    }
    *m_pTarget = point;
    EraseFeedback(view);
    const CVector2F shift = *m_pTarget - *m_pBase;
    // Base (100, 50) and target (400, 250) move both corners by (300, 200), which keeps the size.
    picture->SetCorners(*m_pCorner1 + shift, *m_pCorner2 + shift);
    MarkModified(view);
    view->Invalidate();
    return kEnd;
}
