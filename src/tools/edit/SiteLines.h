#pragma once

#include "CVector2F.h"

class CActProc;
class CPlan;
class IToolView;

// Lines across the whole site (0, 0)-(width, depth), as the auxiliary-line
// and mirror tools draw them.
namespace SiteLines {

// The horizontal line through the point, from x 0 to the site's width.
void Horizontal(const CVector2F& point, const CVector2F& site, CVector2F& first, CVector2F& second);
// The vertical line through the point, from y 0 to the site's depth.
void Vertical(const CVector2F& point, const CVector2F& site, CVector2F& first, CVector2F& second);
// Where the straight line through a and b crosses the site's edges; false,
// with the ends untouched, unless a and b are apart and the line meets the
// site at two distinct points.
bool Through(const CVector2F& a, const CVector2F& b, const CVector2F& site, CVector2F& first,
             CVector2F& second);
// The plan's site size; zero without a plan.
CVector2F SiteOf(IToolView* view);
// Takes the tool's band off the screen, makes it the line first-second and draws it.
void ShowLine(CActProc& tool, IToolView* view, const CVector2F& first, const CVector2F& second);
// Takes the tool's band off the screen when it is shown.
void HideBand(CActProc& tool, IToolView* view);

} // namespace SiteLines
