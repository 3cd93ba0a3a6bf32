#pragma once

#include "CActProc.h"

#include <memory>
#include <utility>
#include <vector>

class CStairPolyEx;

// The stair tool ("階段"): the user clicks the vertices of the stair's edge
// line, usually on the centre lines of the walls around the stairwell; every
// segment is forced to be horizontal or vertical, square to the one before.
// The stair is built on the line's right-hand side, so clicking clockwise
// around a stairwell puts it inside. On finishing, the line is moved off the
// walls, widened by the stair width and made into one stair in the undo step
// "階段". One stair per activation, then the select tool.
class CStairPolyProc : public CActProc {
    KV_DECLARE_DYNCREATE(CStairPolyProc)

public:
    static constexpr const char* kStepCaption = "階段";
    // The clearance assumed before the first stair measured the walls (mm).
    static constexpr double kDefaultWallClearance = 50.0;

    // One segment of a line walked backwards: its direction in degrees
    // [0, 360) and its length.
    using Turn = std::pair<double, double>;

    CStairPolyProc();
    ~CStairPolyProc() override;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    // A polygon through the fixed vertices and the moving point.
    void MakeFeedback() override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;
    std::string GetPrompt(int step) override;

    // Adds the stair on the outline to the view's story as one undo step.
    void Commit(IToolView* view, const std::vector<CVector2F>& outline);
    // A copy of the prototype on the outline with the application's stair settings.
    std::unique_ptr<CStairPolyEx> CreateStair(const std::vector<CVector2F>& outline);

    // How far the first vertices lie from the face of the walls they sit in,
    // looking to the right of the first segment; 0 when neither is in a wall.
    static double WallClearance(IToolView* view, const CVector2F& v0, const CVector2F& v1);
    // The line followed by the line offset by d to its right, walked back
    // from its end: a closed band of twice the points.
    static void OffsetBand(std::vector<CVector2F>& line, double d);
    // The segments from the last point back to the first.
    static std::vector<Turn> SegmentTurns(const std::vector<CVector2F>& line);
    // The last point moved by d to the right of the last segment.
    static CVector2F OffsetStart(const std::vector<CVector2F>& line, double d);
    // Appends the start, then walks the turns from it, appending each point reached.
    static void RebuildFromSteps(std::vector<CVector2F>& line, const CVector2F& start,
                                 const std::vector<Turn>& turns);
    // The band's second side, from its end backwards; the band as it is when
    // it has three points or fewer.
    static std::vector<CVector2F> SplitBand(const std::vector<CVector2F>& band);
    // The stair's footprint from the clicked vertices, the clearance off the
    // walls and the stair width.
    static std::vector<CVector2F> Footprint(std::vector<CVector2F> vertices, double clearance, double width);

    // The fixed vertices followed by the moving point.
    const std::vector<CVector2F>& GetVertexArray() const { return m_vertices; }
    double GetWallClearance() const { return m_dWallClearance; }

private:
    int onLeftButton(IToolView* view, const CVector2F& point);
    void onMouseMove(IToolView* view, const CVector2F& point);
    int onStepBack(IToolView* view);
    int finish(IToolView* view);
    void restart();
    void redraw(IToolView* view);
    size_t fixedCount() const { return m_vertices.size() - 1; }
    bool isFixedVertex(const CVector2F& point) const;

    std::unique_ptr<CVector2F> m_pLast;   // A: the vertex the moving segment starts from
    std::unique_ptr<CVector2F> m_pMoving; // B: the constrained cursor point
    CVector2F m_previous;                 // P: the vertex before A
    std::vector<CVector2F> m_vertices;
    double m_dWallClearance = kDefaultWallClearance;
};
