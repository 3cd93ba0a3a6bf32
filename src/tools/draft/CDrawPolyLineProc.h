#pragma once

#include "CDraftVertexProc.h"

#include <vector>

// Draws a polyline vertex by vertex (command 33124). Clicking the first vertex
// again, once two vertices are fixed, closes the figure at once; a double
// click or the finish command asks whether to close it. A click that goes on
// in the exact direction of the last segment moves that segment's end instead
// of adding a vertex; clicks on entered vertices are ignored. The polygon
// counter tool takes the same input.
class CDrawPolyLineProc : public CDraftVertexProc {
    KV_DECLARE_DYNCREATE(CDrawPolyLineProc)

public:
    static constexpr const char* kName = "連続線";
    static constexpr const char* kCloseQuestion = "閉じた図形を描画しますか？";

    CDrawPolyLineProc();

    void MakeFeedback() override;

    // The fixed vertices followed by the rubber point, which follows the cursor.
    const std::vector<CVector2F>& GetVertices() const { return m_vertices; }

protected:
    void FollowCursor(const CVector2F& point) override { m_vertices.back() = point; }
    void StartVertices(const CVector2F& point) override { m_vertices.assign(2, point); }
    int OnVertexClick(IToolView* view, const CVector2F& point) override;
    int OnFinishInput(IToolView* view, const CVector2F& point) override;
    int OnStepBack(IToolView* view) override;
    CVector2F LastFixedVertex() const override { return m_vertices[m_vertices.size() - 2]; }
    // Makes the figure of the vertex list as one undo step.
    virtual void Commit(IToolView* view);

private:
    int fixedCount() const { return static_cast<int>(m_vertices.size()) - 1; }
    bool isFixedVertex(const CVector2F& point) const;
    bool continuesLastSegment(const CVector2F& point) const;
    int commitAndEnd(IToolView* view);
    void resetVertices();

    std::vector<CVector2F> m_vertices;
};
