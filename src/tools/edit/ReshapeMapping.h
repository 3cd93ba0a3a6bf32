#pragma once

#include "CVector2F.h"

#include <functional>

// How a reshape maps the selection: each point p goes to
// newMinimum + (p - oldMinimum) × scale, per axis.
struct ReshapeMapping {
    CVector2F oldMinimum;
    CVector2F newMinimum;
    CVector2F scale;

    CVector2F Apply(const CVector2F& point) const;

    // An axis-parallel box by its lower-left and upper-right corners.
    struct Box {
        CVector2F minimum;
        CVector2F maximum;
    };

    // The mapping of the selection box onto its dragged box that lands the
    // frame on the grid: the sides the drag moved are snapped where the frame
    // arrives, the others stay where they are. The frame is what the user lines
    // up: the rooms' outline when rooms are selected, since their walls reach
    // half a thickness beyond it, else the box itself. False when the frame
    // would collapse on an axis.
    static bool SnapFrame(const Box& oldBox, const Box& newBox, const Box& frame,
                          const std::function<CVector2F(const CVector2F&)>& snap, ReshapeMapping& mapping);
};
