/*
 * Gives lines, arcs and dimensions their shared drawing, scaling, saving and settings behaviour on
 * top of the child list of the base class. The pen and mark kinds live in m_attributes and the
 * display switches in m_visibility, while each child mark holds copies of them. A change to either
 * field therefore reaches the marks only when SyncMarks runs. applyLineDialog follows that path in
 * full: it takes the dialog's values, passes the dialog to children of its own type and then
 * refreshes the marks.
 */
#include "CDrawnFigure.h"

#include "CCellCompo.h"
#include "CDrawMark.h"
#include "IDrawLineDlg.h"
#include "ModelServices.h"
#include "RecordFields.h"

KV_IMPLEMENT_DYNAMIC(CDrawnFigure, CArchiBaseEx)

int CDrawnFigure::Draw(CDC* dc, CViewTransform* view, const CVector2F&)
{
    if (!dc || !view || !IsAlive())
        return 0;
    const CVector2F origin;
    // Children come first and the figure's own cells last, so the own cells lie on top. The filter
    // is asked with each child's own story, not the figure's.
    for (auto position = GetHeadChildPosition(); position;) {
        CArchiBase* child = GetNextChild(position);
        if (child->IsAlive() && m_visibility.IsShownIn(*view, child->GetStory()))
            child->Draw(dc, view, origin);
    }
    m_pDisplayGroup->Draw(*dc, *view, origin, 0);
    return 1;
}

int CDrawnFigure::GetSavePass()
{
    return 1;
}

void CDrawnFigure::SyncMarks()
{
    for (auto position = GetHeadChildPosition(); position;) {
        CArchiBase* child = GetNextChild(position);
        if (child->GetType() != kTypeMark)
            continue;
        // The type code tested above is what permits this cast.
        auto* mark = static_cast<CDrawMark*>(child);
        mark->lineType = m_attributes.lineType;
        mark->widthCode = m_attributes.widthCode;
        mark->colour = m_attributes.colour;
        // A mark flagged for neither end keeps the kind it had.
        if (mark->endFlag == CDrawMark::kStartEnd)
            mark->kind = m_attributes.startKind;
        else if (mark->endFlag == CDrawMark::kFinishEnd)
            mark->kind = m_attributes.endKind;
        mark->visibility = m_visibility;
    }
}

void CDrawnFigure::transformOutline(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                                    const CVector2F& scale)
{
    for (auto& point : *m_pOutline) {
        // With source 10, target 100 and scale 2, an x of 30 becomes (30 - 10) * 2 + 100 = 140.
        point->x = (point->x - sourceOrigin.x) * scale.x + targetOrigin.x;
        point->y = (point->y - sourceOrigin.y) * scale.y + targetOrigin.y;
    }
    // The points were changed in place, so the outline's stored corners must be worked out again.
    m_pOutline->RecomputeCorners();
}

void CDrawnFigure::transformChildren(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                                     const CVector2F& scale)
{
    // Erased children are transformed too, so one that is brought back later still fits the
    // figure.
    for (auto position = GetHeadChildPosition(); position;)
        GetNextChild(position)->Transform(sourceOrigin, targetOrigin, scale);
}

void CDrawnFigure::rebuildLivingChildren()
{
    for (auto position = GetHeadChildPosition(); position;) {
        CArchiBase* child = GetNextChild(position);
        if (child->IsAlive())
            child->BuildShape();
    }
}

void CDrawnFigure::applyPen(CCell& cell) const
{
    cell.Pen =
        MakePen(AnnotationPenStyle(m_attributes.lineType),
                AnnotationPenWidth(m_attributes.lineType, m_attributes.widthCode), m_attributes.colour);
    cell.Rop = 13;
}

void CDrawnFigure::serializeLineAttributes(CArchive& archive)
{
    // The order of these calls is the record layout. markSize and wallFirst are not part of it.
    SerializeLongField(archive, m_attributes.lineType);
    SerializeLongField(archive, m_attributes.widthCode);
    SerializeLongField(archive, m_attributes.startKind);
    SerializeLongField(archive, m_attributes.endKind);
    SerializeLongField(archive, m_attributes.colour);
}

void CDrawnFigure::loadLineStyle(ILineStyleDlg& dialog, int lineKind) const
{
    dialog.SetMode(ILineStyleDlg::kPropertyMode);
    dialog.SetLineStyle(m_attributes.lineType, m_attributes.widthCode, m_attributes.startKind,
                        m_attributes.endKind, m_attributes.colour, lineKind, m_attributes.wallFirst);
    dialog.SetFlags(m_visibility.storyDisplay, m_visibility.planDisplay);
}

void CDrawnFigure::takeLineStyle(const ILineStyleDlg& dialog)
{
    dialog.GetLineStyle(m_attributes.lineType, m_attributes.widthCode, m_attributes.startKind,
                        m_attributes.endKind, m_attributes.colour, m_attributes.wallFirst);
    dialog.GetFlags(m_visibility.storyDisplay, m_visibility.planDisplay);
}

std::unique_ptr<CPropertyDlg> CDrawnFigure::createLineDialog(int lineKind)
{
    std::unique_ptr<IDrawLineDlg> dialog = ModelServices::Get().CreateDrawLineDlg();
    if (dialog)
        loadLineStyle(*dialog, lineKind);
    return dialog;
}

bool CDrawnFigure::applyLineDialog(CPropertyDlg* dialog)
{
    // A null dialog or one of another kind changes nothing and answers false.
    auto* style = dynamic_cast<IDrawLineDlg*>(dialog);
    if (!style)
        return false;
    takeLineStyle(*style);
    const int ownType = GetType();
    for (auto position = GetHeadChildPosition(); position;) {
        CArchiBase* child = GetNextChild(position);
        if (child->GetType() == ownType)
            child->ApplyPropertyDlg(dialog);
    }
    // This has to follow takeLineStyle, because the marks copy what is in m_attributes by now.
    SyncMarks();
    return true;
}
