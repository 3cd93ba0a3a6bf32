#pragma once

#include "CActProc.h"

#include <cstdint>
#include <optional>
#include <vector>

class CSketchBitmap;
class CViewTransform;

// The three-point calibration of the background picture (command 33152). The
// user picks an origin, a horizontal and a vertical reference point on the
// picture, each followed by the grid point where it belongs; the picture is
// then warped so that the three picture points land on the three grid points.
// Points on the picture are taken as clicked, grid points snap; the snap
// switch the tool changes is given back when it ends.
class CBmpPaintCabProc : public CActProc {
    KV_DECLARE_DYNCREATE(CBmpPaintCabProc)

public:
    ~CBmpPaintCabProc() override;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    std::string GetPrompt(int step) override;

    virtual int AdvanceOnClick(IToolView* view, unsigned message);
    virtual void MakePointFeedback(const CVector2F& point);
    virtual void AddGridPoint(IToolView* view, int step, const CVector2F& point);
    virtual bool FitsCanvas(IToolView* view, CSketchBitmap& picture);
    virtual bool IsNewPoint(const std::vector<CVector2F>& points, const CVector2F& point);
    virtual bool IsAngled(const std::vector<CVector2F>& points, const CVector2F& point);
    virtual void TrimToStep(int step);
    // Snap off while a point on the picture is picked, on for a grid point.
    void SetSnapForStep(IToolView* view);

    // Whether a calibrated picture of that area (mm²) fits the site with its
    // tenth of slack; an area that could not be computed does not.
    static bool AreaFitsSite(double area, const CVector2F& siteSize);
    // Whether the angle (degrees) between the two reference directions keeps
    // them apart: not within 0.1° of a straight line either way.
    static bool IsOpenAngle(double degrees);

    const std::vector<CVector2F>& GetPicturePoints() const { return m_picturePoints; }
    const std::vector<CVector2F>& GetGridPoints() const { return m_gridPoints; }

private:
    int onLeftButton(IToolView* view, const CVector2F& point);
    // The checks of a reference point; false after the refusal was shown.
    bool acceptsPoint(const std::vector<CVector2F>& points, const CVector2F& point, bool needsAngle);
    int calibrate(IToolView* view, CSketchBitmap& picture);
    int endTool(IToolView* view);
    void restoreSnap(IToolView* view);

    // Picked on the picture: origin, horizontal and vertical reference.
    std::vector<CVector2F> m_picturePoints;
    // The grid points they belong on, in the same order.
    std::vector<CVector2F> m_gridPoints;
    // The view whose snap switch the tool changed, with its value before.
    IToolView* m_pSnapView = nullptr;
    std::optional<std::uint8_t> m_savedSnap;
};
