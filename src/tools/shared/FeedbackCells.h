#pragma once

#include "CVector2F.h"

#include <memory>
#include <vector>

class CCellCompo;
class CCellPoly;
class CCellPrim;

// Rubber-band cells in model millimetres, drawn with the XOR pen.

// A straight line from a to b.
std::unique_ptr<CCellPrim> MakeXorLine(const CVector2F& a, const CVector2F& b);
// A polyline through the points; closed makes it an outline.
std::unique_ptr<CCellPoly> MakeXorPolyline(const std::vector<CVector2F>& points, bool closed);
// An element's drawing as a rubber band: a copy in the band's own colours.
std::unique_ptr<CCellCompo> MakeXorCopy(const CCellCompo& drawing);
// Adds the copy to the band; nothing for a missing drawing.
void AddXorCopy(CCellCompo& band, const CCellCompo* drawing);
// The outline of the axis-parallel box spanned by two corners.
std::unique_ptr<CCellPoly> MakeXorBox(const CVector2F& a, const CVector2F& b);
// Empties the band and places it at the model origin, unscaled, ready for
// cells in model millimetres.
void ResetFeedback(CCellCompo& band);
