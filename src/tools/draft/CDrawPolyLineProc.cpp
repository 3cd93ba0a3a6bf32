/*
 * Collects polyline vertices click by click and makes one figure of them at the end. The list
 * holds the fixed vertices and, last, a rubber point that cursor moves overwrite. A click fixes
 * the rubber point and appends a new one, while stepping back removes the newest fixed vertex.
 * Closing and finishing both end in the same routine, which commits the list before resetting it.
 */
#include "CDrawPolyLineProc.h"

#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CDrawLine.h"
#include "FeedbackCells.h"
#include "GeometryFunctions.h"
#include "MessageBox.h"

#include <algorithm>

KV_IMPLEMENT_SERIAL(CDrawPolyLineProc, CDraftVertexProc, 0xFFFF)

namespace {
constexpr int kPolylineKind = 1;
} // namespace

CDrawPolyLineProc::CDrawPolyLineProc()
{
    resetVertices();
}

void CDrawPolyLineProc::resetVertices()
{
    // Two entries are the minimum: one fixed vertex and the rubber point. Access to the last and
    // the second last element relies on it.
    m_vertices.assign(2, CVector2F(0.0, 0.0));
}

void CDrawPolyLineProc::MakeFeedback()
{
    ResetFeedback(*GetFeedback());
    GetFeedback()->AddChild(MakeXorPolyline(m_vertices, false));
}

bool CDrawPolyLineProc::isFixedVertex(const CVector2F& point) const
{
    // The rubber point is left out of the search, because it may already lie at the clicked
    // position.
    return std::any_of(m_vertices.begin(), m_vertices.end() - 1,
                       [&](const CVector2F& vertex) { return vertex == point; });
}

bool CDrawPolyLineProc::continuesLastSegment(const CVector2F& point) const
{
    // Two fixed vertices are needed for a last segment; with fewer, the index n - 3 below would
    // underflow.
    if (fixedCount() < 2)
        return false;
    const size_t n = m_vertices.size();
    return GetDirectionAngle(m_vertices[n - 3], m_vertices[n - 2]) ==
           GetDirectionAngle(m_vertices[n - 2], point);
}

int CDrawPolyLineProc::OnVertexClick(IToolView* view, const CVector2F& point)
{
    // This test has to come before the one for fixed vertices, which would otherwise ignore a
    // click on the first vertex.
    if (point == m_vertices.front() && fixedCount() >= 2) {
        m_vertices.back() = point;
        return commitAndEnd(view);
    }
    if (isFixedVertex(point))
        return 0;
    // A straight continuation moves the last vertex on; else the rubber point
    // becomes a vertex. Either way a new rubber point follows the cursor.
    const bool merge = continuesLastSegment(point);
    // Example: with (0,0), (10,0) fixed, a click at (20,0) leaves (0,0), (20,0) plus the rubber
    // point, while a click at (10,5) gives (0,0), (10,0), (10,5) plus the rubber point.
    m_vertices[m_vertices.size() - (merge ? 2 : 1)] = point;
    if (merge)
        m_vertices.back() = point;
    else
        m_vertices.push_back(point);
    return 0;
}

int CDrawPolyLineProc::OnFinishInput(IToolView* view, const CVector2F& lastPoint)
{
    if (GetStep() != 2)
        return 0;
    if (fixedCount() < 2) {
        EraseFeedback(view);
        PrevStep();
        return 0;
    }
    if (!(lastPoint == m_vertices.front())) {
        switch (KvMessageBox(kCloseQuestion, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            m_vertices.back() = m_vertices.front();
            break;
        case IDNO:
            // An open figure ends at the last fixed vertex, so the rubber point is dropped.
            m_vertices.pop_back();
            break;
        default:
            return 0;
        }
    }
    LoadDrawSettings();
    return commitAndEnd(view);
}

int CDrawPolyLineProc::commitAndEnd(IToolView* view)
{
    EraseFeedback(view);
    Commit(view);
    resetVertices();
    PrevStep();
    return kEndToSelect;
}

int CDrawPolyLineProc::OnStepBack(IToolView* view)
{
    if (GetStep() != 2) {
        ResetStep();
        return kEndToSelect;
    }
    if (m_vertices.size() > 2) {
        // The rubber point overwrites the newest fixed vertex before the list shrinks: A, B, R
        // becomes A, R, and the band still ends at R.
        m_vertices[m_vertices.size() - 2] = m_vertices.back();
        m_vertices.pop_back();
        return 0;
    }
    EraseFeedback(view);
    PrevStep();
    return 0;
}

void CDrawPolyLineProc::Commit(IToolView* view)
{
    auto polyline = NewFigure<CDrawLine>(kPolylineKind, kName);
    for (const CVector2F& vertex : m_vertices)
        polyline->AddPoint(std::make_unique<CVector2F>(vertex));
    std::vector<std::unique_ptr<CDrawnFigure>> figures;
    figures.push_back(std::move(polyline));
    CommitFigures(view, "作画－連続線", std::move(figures), true);
}
