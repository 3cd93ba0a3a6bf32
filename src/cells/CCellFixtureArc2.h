#pragma once

#include "CCellBurner.h"

// A burner drawn as a circle with a small ring at its centre.
class CCellFixtureArc2 : public CCellBurner {
public:
    CCellFixtureArc2() = default;
    CCellFixtureArc2(const CCellFixtureArc2& other) = default;
    ~CCellFixtureArc2() override = default;

    std::unique_ptr<CCell> Clone() const override;

protected:
    void DrawFigure(CDC& dc, const CViewTransform& view, const CVector2F& offset) const override;

private:
    // A ring 0.4 of the burner's diameter around the turned origin; the ring
    // itself is never turned.
    void DrawCentreRing(CDC& dc, const CViewTransform& view, const CVector2F& offset) const;
};
