#pragma once

#include "CCellBurner.h"

// A burner drawn as a circle with three spokes that stand out beyond it.
class CCellFixtureArc : public CCellBurner {
public:
    static constexpr int kSpokeCount = 3;

    CCellFixtureArc() = default;
    CCellFixtureArc(const CCellFixtureArc& other) = default;
    ~CCellFixtureArc() override = default;

    std::unique_ptr<CCell> Clone() const override;

protected:
    void DrawFigure(CDC& dc, const CViewTransform& view, const CVector2F& offset) const override;

private:
    // Spokes from 0.4 to 1.4 radii, the first pointing up, turning with the cell.
    void DrawSpokes(CDC& dc, const CViewTransform& view, const CVector2F& offset, int count) const;
};
