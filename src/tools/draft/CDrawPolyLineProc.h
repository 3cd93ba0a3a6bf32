#pragma once

#include "CDraftProc.h"

#include <vector>

// Draws a polyline vertex by vertex (command 33124). Clicking the first vertex
// again, once two vertices are fixed, closes the figure at once; a double
// click or the finish command asks whether to close it. A click that goes on
// in the exact direction of the last segment moves that segment's end instead
// of adding a vertex; clicks on entered vertices are ignored. The polygon
// counter tool takes the same input.
class CDrawPolyLineProc : public CDraftProc {
    KV_DECLARE_DYNCREATE(CDrawPolyLineProc)

public:
    static constexpr const char* kName = "連続線";
    static constexpr const char* kCloseQuestion = "閉じた図形を描画しますか？";

    CDrawPolyLineProc();

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    void MakeFeedback() override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;

    // The fixed vertices followed by the rubber point, which follows the cursor.
    const std::vector<CVector2F>& GetVertices() const { return m_vertices; }

protected:
    std::vector<unsigned> StepPrompts() const override { return {10005, 10006}; }
    bool OffersFinishInput() const override { return true; }
    // Makes the figure of the vertex list as one undo step.
    virtual void Commit(IToolView* view);

private:
    int fixedCount() const { return static_cast<int>(m_vertices.size()) - 1; }
    int onLeftButton(IToolView* view, const CVector2F& point);
    int onFinish(IToolView* view, const CVector2F& lastPoint);
    int onStepBack(IToolView* view);
    bool isFixedVertex(const CVector2F& point) const;
    bool continuesLastSegment(const CVector2F& point) const;
    int commitAndEnd(IToolView* view);
    void resetVertices();

    std::vector<CVector2F> m_vertices;
};
