#pragma once

#include "CCellColor.h"

#include <vector>

// The grid over the drawing sheet, as lines or as dots, in the cell's brush
// colour. Its steps run from the model origin over the cell's size; the
// cell's origin sets only the phase of the grid.
class CCellMarker : public CCellColor {
public:
    // A grid finer than this many half-pitch steps across the sheet comes from
    // a damaged pitch and is not drawn.
    static constexpr double kMaxSteps = 2000.0;

    CCellMarker() = default;
    CCellMarker(const CCellMarker& other) = default;
    ~CCellMarker() override = default;

    // 1 draws grid lines, any other value grid dots.
    void SetMode(int mode) { Mode = mode; }
    // The grid spacing in millimetres in x and y.
    void SetPitch(const CVector2F& pitch) { Pitch = pitch; }

    // The offset and the pass are not used.
    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    std::unique_ptr<CCell> Clone() const override;

    CVector2F Pitch{0.0, 0.0};
    int Mode = 0;

private:
    // The layout of one drawing: half-pitch steps, their counts and the phase.
    struct Steps {
        CVector2F step;
        int countX = 0;
        int countY = 0;
        CVector2F phase;
    };
    bool computeSteps(Steps& steps) const;
    void drawLines(CDC& dc, const CViewTransform& view, const Steps& steps, const LOGPEN& solid,
                   const LOGPEN& dotted) const;
    void drawDots(CDC& dc, const CViewTransform& view, const Steps& steps, const LOGBRUSH& brush) const;
    // The positions of the lines of one axis (0 x, 1 y) with whether each is a dotted one.
    std::vector<std::pair<double, bool>> linePositions(const Steps& steps, int axis, int relation) const;
};
