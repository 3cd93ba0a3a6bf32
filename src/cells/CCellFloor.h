#pragma once

#include "CCell.h"

#include <functional>
#include <memory>

class CHatchPattern;
class CPointPtrArray;

// The flooring of a room: the lines of its flooring pattern drawn inside the
// room outline, over the whole room or only in two opposite corner areas cut
// off by a diagonal, with staggered joints for tiling.
//
// The room sizes and places the cell so that its box is the bounding box of
// the pattern's outline, which holds the room in model millimetres; the
// pattern's normalised lines then land on the room.
class CCellFloor : public CCell {
public:
    CCellFloor();
    // Copies the base and the whole pattern, generated lines included.
    CCellFloor(const CCellFloor& other);
    ~CCellFloor() override;

    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    // The flooring is drawn only through Draw.
    void DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset) override;
    std::unique_ptr<CCell> Clone() const override;
    void WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset,
                  int level) override;

    // The pen from the pattern's line type, width and colour.
    virtual void ApplyLineStyle();
    // Whether the tiling joint starting at p is drawn on the joint line of the
    // counter: joints alternate between odd and even board bands so that they
    // stagger like brickwork.
    virtual bool IsJointShown(const CVector2F& p, const CVector2F& q, int counter) const;

    // Keeps only the outline points where its direction changes.
    void RemoveCollinearPoints();

    std::unique_ptr<CHatchPattern> Pattern;

private:
    // The corner points of the corner areas, in model millimetres or on the device.
    struct Corners {
        CVector2F q1, q2, q3, q4, q5, q6, q7, q8;
    };
    // The device points of the diagonals the line drawings last clipped against,
    // from which the border is drawn.
    struct BorderPoints {
        CVector2F a, b, c, d;
    };
    using LineSink = std::function<void(const CVector2F& from, const CVector2F& to)>;
    enum class Space { Device, Model };

    bool prepareLines();
    Corners modelCorners() const;
    static Corners deviceCorners(const Corners& model, const CViewTransform& view);
    void selectPen(CDC& dc, const CViewTransform& view, int pass) const;

    // Every segment of a line list whose midpoint lies inside the room, with
    // the number of the pattern line it belongs to (from 1).
    void forEachCandidate(
        const CPointPtrArray& lines, const CVector2F& offset,
        const std::function<void(const CVector2F& p, const CVector2F& q, int line)>& action) const;
    void drawLines(const CViewTransform& view, const CVector2F& offset, Space space, const LineSink& sink,
                   BorderPoints* border) const;
    // The tiling joints of a line list that are shown, staggered by band.
    void drawJoints(const CPointPtrArray& joints, const CViewTransform& view, const CVector2F& offset,
                    Space space, const LineSink& sink) const;
    // The board lines of one direction clipped to the drawn area.
    void clipLines(const CPointPtrArray& lines, bool horizontal, const CViewTransform& view,
                   const CVector2F& offset, Space space, const LineSink& sink, BorderPoints* border) const;
    // Keeps the device points of the diagonal of the half a segment was clipped in.
    static void noteBorder(BorderPoints& border, int area, bool inFirstHalf, const Corners& device);
    void drawBorder(CDC& dc, const BorderPoints& border) const;
    void writeBorderDxf(CDxfWriter& writer, int level) const;
};
