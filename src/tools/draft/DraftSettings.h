#pragma once

#include "CVector2F.h"

#include <string>

class CDrawnFigure;

// The eight drafting settings every new annotation copies from the current
// settings holder: pen, end marks, colour, display switches and layer.
struct DraftSettings {
    int lineType = 0;
    int widthCode = 0;
    int startMark = 0;
    int endMark = 0;
    int colour = 0;
    int storyDisplay = 1;
    int planDisplay = 1;
    int wallUpDown = 0;

    // The values of the current application's settings; the defaults without one.
    static DraftSettings Current();
    // Copies the settings, the kind (0 straight, 1 polyline) and the name into the figure.
    void ApplyTo(CDrawnFigure& figure, int kind, const std::string& name) const;
};

// The offsets of the width variants, read afresh at every use so that a change
// on the palette bar takes effect at once (millimetres).
struct DraftWidths {
    double right = 50.0;
    double left = 50.0;

    static DraftWidths Current();
};

// A straight offset line.
struct OffsetSegment {
    CVector2F start;
    CVector2F end;
};

// The offset lines of the segment a→b at the left and the right width.
OffsetSegment LeftOffset(const CVector2F& a, const CVector2F& b, double width);
OffsetSegment RightOffset(const CVector2F& a, const CVector2F& b, double width);

// Whether two direction angles (radians) agree within the tolerance, the wrap
// at 2π allowed for: a rounding step near east must not count as a turn.
bool SameDirection(double a, double b, double tolerance);

// Whether the previous offset line a1→a2 and the new one b1→b2 can be joined
// by a mitre at `joint`: their crossing lies ahead of a1 along the previous
// line and b2 lies ahead of it along the new one.
bool JoinOffsetSegments(const CVector2F& a1, const CVector2F& a2, const CVector2F& b1, const CVector2F& b2,
                        CVector2F& joint);
