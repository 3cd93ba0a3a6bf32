#pragma once

#include "CDraftVertexProc.h"
#include "Colorref.h"

#include <vector>

// Draws a polyline with width (command 33170): two polylines at the left and
// the right width from the entered vertices, mitred at every corner. A corner
// whose offset lines cannot be joined (the path turns straight back, or the
// mitre would fall behind the previous segment) is refused; the band shows it
// in advance in cyan. The right polyline is the child of the left one.
class CDrawPolyLineWidthProc : public CDraftVertexProc {
    KV_DECLARE_DYNCREATE(CDrawPolyLineWidthProc)

public:
    static constexpr const char* kJoinQuestion = "開始点と終了点が同じです。\n幅付きの線を結合しますか？";
    static constexpr COLORREF kJoinedBand = 0x00FFFFFF;
    static constexpr COLORREF kRefusedBand = 0x00FFFF00;

    CDrawPolyLineWidthProc();

    void MakeFeedback() override;

    const std::vector<CVector2F>& GetLeftChain() const { return m_left; }
    const std::vector<CVector2F>& GetRightChain() const { return m_right; }
    COLORREF GetBandColour() const { return m_bandColour; }

protected:
    void OnInputStart() override { m_bandColour = kJoinedBand; }
    void FollowCursor(const CVector2F& point) override;
    void StartVertices(const CVector2F& point) override { m_vertices.assign(2, point); }
    int OnVertexClick(IToolView* view, const CVector2F& point) override;
    int OnFinishInput(IToolView* view, const CVector2F& point) override;
    int OnStepBack(IToolView* view) override;
    CVector2F LastFixedVertex() const override { return m_vertices[m_vertices.size() - 2]; }

private:
    // One side of the figure: the chain of its polyline and the offset line
    // of every segment, the last pair that of the rubber segment.
    struct Side {
        std::vector<CVector2F>* chain;
        std::vector<CVector2F>* offsets;
    };

    // The offset lines of the rubber segment into the chains' last two
    // points, mitred to the last fixed segment; false when a side cannot be
    // joined. storeOffsets also keeps them as the rubber segment's pair.
    bool followRubberSegment(bool storeOffsets);
    bool joinSide(const Side& side, const OffsetSegment& line);
    void closeChains();
    void commit(IToolView* view);
    void resetLists();

    std::vector<CVector2F> m_vertices;
    std::vector<CVector2F> m_left;
    std::vector<CVector2F> m_right;
    std::vector<CVector2F> m_leftOffsets;
    std::vector<CVector2F> m_rightOffsets;
    COLORREF m_bandColour = kJoinedBand;
};
