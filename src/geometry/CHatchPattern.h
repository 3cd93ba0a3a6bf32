#pragma once

#include "CPointArray2F.h"
#include "CPointPtrArray.h"
#include "CPolylist2F.h"
#include "CVector2F.h"

// The flooring of a room: its settings and the room outline it fills, and the
// pattern lines generated from them. The lines are kept as the crossing points
// of each pattern line with the outline, line after line, normalised to the
// centred unit box of the outline's bounding box, so that the floor cell can
// draw them at any size and position.
class CHatchPattern {
public:
    // More lines than this in one direction come only from a damaged pitch or
    // outline; such a pattern generates nothing rather than stalling drawing.
    static constexpr double kMaxLinesPerDirection = 100000.0;

    CHatchPattern();
    CHatchPattern(const CHatchPattern& other);
    ~CHatchPattern();
    // Copies every setting, the generated flag, the outline and the generated
    // lines; the work points are emptied.
    CHatchPattern& operator=(const CHatchPattern& other);

    // Generates the pattern lines anew and sets Generated; an empty outline
    // has none. Nothing while the flooring is not shown.
    void Generate();
    // Drops the generated lines, so that the next drawing generates them from
    // the outline and settings as they then stand.
    void DiscardLines();

    // Setters of the settings; each discards the generated lines.
    void SetVertical(int vertical) { changeSetting(Vertical, vertical); }
    void SetKind(int kind) { changeSetting(Kind, kind); }
    void SetLineWidth(int width) { changeSetting(LineWidth, width); }
    void SetLineType(int type) { changeSetting(LineType, type); }
    void SetLineColor(int colour) { changeSetting(LineColor, colour); }
    void SetPitchY(double pitch) { changeSetting(PitchY, pitch); }
    void SetPitchX(double pitch) { changeSetting(PitchX, pitch); }
    void SetShown(int shown) { changeSetting(Shown, shown); }
    void SetDrawArea(int area) { changeSetting(DrawArea, area); }
    void SetDrawWidth(int width) { changeSetting(DrawWidth, width); }
    void SetDrawBorder(int border) { changeSetting(DrawBorder, border); }

    // The crossings of the line a–b with the outline's edges, appended to out;
    // returns how many were appended.
    int CrossOutline(CPointPtrArray& out, const CVector2F& a, const CVector2F& b) const;
    // Sort in place by x (y) ascending, deleting a point whose x (y) equals
    // exactly that of one already kept; returns the number kept.
    static int SortByX(CPointPtrArray& points);
    static int SortByY(CPointPtrArray& points);
    // The pattern lines of one direction, as crossing points line after line.
    void MakeHorizontalLines(const CVector2F& max, const CVector2F& min, CPointPtrArray& out) const;
    void MakeVerticalLines(const CVector2F& max, const CVector2F& min, CPointPtrArray& out) const;
    // The tiling step: the lines of one direction gain the points where they
    // meet the lines of the other, so that the joints can be staggered.
    static void SplitVerticalLines(const CPointPtrArray& horizontal, CPointPtrArray& vertical);
    static void SplitHorizontalLines(CPointPtrArray& horizontal, const CPointPtrArray& vertical);
    // Crossings of the line through a and b with the axis-parallel consecutive
    // pairs of the array, appended to out; returns how many were appended.
    static int CrossSegments(const CVector2F& a, const CVector2F& b, const CPointPtrArray& points,
                             CPointPtrArray& out);

    CPointArray2F WorkPoints;
    CPolylist2F Outline;
    CPointPtrArray VerticalLines;
    CPointPtrArray HorizontalLines;
    int Generated = 0;
    int Vertical = 0;  // 0 horizontal boards, 1 vertical
    int Kind = 0;      // 0 lines of one direction, 1 square grid, 2 tiling
    int LineWidth = 0; // 0 thin to 4 thick
    int LineType = 0;  // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot
    int LineColor = 0; // COLORREF
    double PitchY = 250.0;
    double PitchX = 250.0;
    int Shown = 0;
    int DrawArea = 0;  // 0 the whole room, 1 top-left and bottom-right corners, 2 bottom-left and top-right
    int DrawWidth = 0; // corner legs of 1/2, 1/3 or 1/4 of the box
    int DrawBorder = 0;

private:
    template <typename T> void changeSetting(T& setting, T value)
    {
        setting = value;
        DiscardLines();
    }
    double horizontalPitch() const;
    double verticalPitch() const;
    // Lines across the box at a spacing along one axis (0 for x, 1 for y).
    void makeLines(const CVector2F& max, const CVector2F& min, CPointPtrArray& out, int axis,
                   double pitch) const;
    void appendNormalised(const CPointPtrArray& points, CPointPtrArray& lines) const;
};
