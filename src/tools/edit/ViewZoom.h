#pragma once

class CVector2F;
class IToolView;

// The zoom steps of the view commands.
namespace ViewZoom {

constexpr double kZoomIn = 1.414;
constexpr double kZoomOut = 0.7072135785007072;

// Zooms by the factor about the model point: the view is centred on it, or,
// for a point off the canvas or a zoom that would leave the canvas smaller
// than the window, the model point at the window's centre stays in place.
void ZoomAboutPoint(IToolView* view, const CVector2F& point, double factor);
// Fits the model rectangle into the window, keeping the scroll in step.
void FitRectangle(IToolView* view, const CVector2F& first, const CVector2F& second);

} // namespace ViewZoom
