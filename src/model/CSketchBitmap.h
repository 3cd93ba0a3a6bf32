#pragma once

#include "CPoint.h"
#include "CSize.h"
#include "CVector2F.h"
#include "ImageLimits.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CArchive;
class CDC;
class CDib;
class CImageBitmap;
class CProgressSink;
class CViewTransform;

// The background picture of a plan: a scanned floor plan laid under the drawing
// to trace over. It remembers the file it came from, whether it is shown, where
// it lies on the plan (two corners in millimetres) and the state of the
// three-point calibration that straightens a skewed scan by warping it so that
// three picked points land on three grid points.
//
// Pixel coordinates run from the left (x) and from the bottom (y), as the rows
// of a device-independent bitmap do.
class CSketchBitmap {
public:
    using Quad = std::array<CVector2F, 4>;

    CSketchBitmap();
    ~CSketchBitmap();
    CSketchBitmap(const CSketchBitmap&) = delete;
    CSketchBitmap& operator=(const CSketchBitmap&) = delete;

    // Replace the picture by a file's: JPEG when the path ends in "jpg" in any
    // letter case, BMP otherwise. On failure the picture that was shown stays.
    bool LoadImage(const std::string& path);
    // The same for a one-bit or other TIFF picture, reduced to black and white.
    bool LoadTif(const std::string& path);

    // Places the picture between two plan points: corner 1 becomes (min x, max y),
    // corner 2 (max x, min y), and the aspect that rectangle's width ÷ height.
    // A rectangle without width or height has no aspect: it is refused (false)
    // and the picture keeps its place.
    bool SetCorners(const CVector2F& a, const CVector2F& b);
    void GetCorners(CVector2F& first, CVector2F& second) const;
    // Draws the visible picture stretched between its corners, unless the view
    // is printing without its print-background-picture switch (PrintOption).
    void Draw(CDC& dc, const CViewTransform& view) const;
    // Hides and forgets the picture.
    void Clear();

    // Calibration: the picked picture points (origin, horizontal, vertical) and the
    // grid points they must land on, in the same order; copies are kept.
    void SetReferenceArrays(const std::vector<CVector2F>& picturePoints,
                            const std::vector<CVector2F>& targetPoints);
    // The direction angle of c→d minus that of a→b, each in [0, 2π).
    static double RotationBetween(const CVector2F& a, const CVector2F& b, const CVector2F& c,
                                  const CVector2F& d);
    // The area in mm² the picture would cover after the pending calibration;
    // nothing changes. 0 when the calibration cannot be computed.
    double CalibratedArea();
    // The size in pixels the pending calibration would give the picture, however
    // large; nothing changes. Nothing when the calibration cannot be computed.
    std::optional<PictureSize> CalibratedPixelSize();
    // Warps the picture so that the picture points land on their targets and
    // places the warped picture so that each pixel keeps its size on the plan.
    // `background` (0x00BBGGRR) fills what lies outside the scan; the warp's
    // progress goes to `progress` when one is given. False, changing nothing,
    // unless a calibration is pending, there is a picture and three point pairs,
    // and the warp fits within the picture limits.
    bool ApplyCalibration(uint32_t background, CProgressSink* progress = nullptr);

    // The picture record: tag, path, visible flag and both corners. Read only
    // from drawings newer than format 350. After reading, the picture is loaded
    // again from its file (or a file of the same name in the program folder);
    // when no file can be loaded the record is kept as read, without a picture,
    // so that saving the drawing keeps it.
    void Serialize(CArchive& archive);
    // The bytes Serialize writes.
    int GetArchiveSize() const;

    // The folder searched for a picture whose recorded path no longer exists.
    static void SetProgramFolder(const std::string& folder);
    static const std::string& GetProgramFolder();

    // Why the picture of the record read last could not be loaded, naming
    // the file ("… が見つかりません" and the like); empty when it was loaded or
    // the record names none.
    const std::string& GetLoadProblem() const { return m_loadProblem; }
    // Why the picture file cannot be read, naming it; empty when it is a
    // regular file within the size limit.
    static std::string PictureFileProblem(const std::string& path);

    const std::string& GetPath() const { return m_path; }
    bool IsVisible() const { return m_visible != 0; }
    void SetVisible(bool visible) { m_visible = visible ? 1 : 0; }
    const CImageBitmap* GetBitmap() const { return m_bitmap.get(); }
    const CDib* GetWarp() const { return m_warp.get(); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    double GetAspect() const { return m_aspect; }
    bool IsCalibrationPending() const { return m_calibrationPending != 0; }
    void SetCalibrationPending(bool pending) { m_calibrationPending = pending ? 1 : 0; }
    // Where the loaded picture's corners lie in the current bitmap, in pixels.
    const Quad& GetPixelCorners() const { return m_corners; }

    // Between the placed picture and the pixels of the bitmap: plan point to
    // source pixel, and warped pixel to plan point.
    CVector2F WorldToPixel(const CVector2F& p) const;
    CVector2F PixelToWorld(const CVector2F& q) const;

private:
    struct Rect {
        double minX, minY, maxX, maxY;
    };

    // Shows a newly loaded picture in place of the current one and its warp.
    bool takePicture(const std::string& path, std::unique_ptr<CImageBitmap> bitmap);
    void takeLoadedSize();
    Rect cornerRect() const;
    bool hasCalibrationPoints() const;
    bool hasPlacement() const;
    CVector2F fourthPicturePoint() const;
    CVector2F fourthTargetPoint() const;
    void buildQuads(Quad& pictureQuad, Quad& targetQuad) const;
    // The width and height in pixels the mapped picture spans after the pending
    // calibration, with the quadrilaterals of the mapping; nothing when no
    // mapping can be fitted.
    std::optional<CVector2F> calibratedSpan(Quad& pictureQuad, Quad& targetQuad);
    bool warpPicture(const Quad& pictureQuad, const Quad& targetQuad, uint32_t background,
                     CProgressSink* progress);
    CPoint originInWarp(const Quad& pictureQuad, const Quad& targetQuad) const;
    void placeAfterWarp(const Quad& pictureQuad, const Quad& targetQuad);
    void reloadAfterReading();
    bool loadByExtension(const std::string& path);

    std::string m_path;
    std::string m_loadProblem;
    std::unique_ptr<CImageBitmap> m_bitmap;
    CVector2F m_corner1;
    CVector2F m_corner2;
    int m_width = 0;
    int m_height = 0;
    int m_visible = 0;
    double m_aspect = 0.0;
    std::vector<CVector2F> m_picturePoints;
    std::vector<CVector2F> m_targetPoints;
    int m_calibrationPending = 0;
    std::unique_ptr<CDib> m_warp;
    CSize m_sourceSize;
    CSize m_warpedSize;
    Quad m_corners;
    Quad m_previousCorners;
};
