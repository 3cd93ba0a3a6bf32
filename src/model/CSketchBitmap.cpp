/*
 * Keeps a picture file placed on the plan, draws it, and straightens it from three picture points
 * and their targets. Loading fills the pixel sizes and SetCorners the placement. ApplyCalibration
 * turns the points into pixel quads, warps the bitmap and then moves the placement so that the
 * first picture point meets its target. CalibratedArea and CalibratedPixelSize foretell the result
 * without warping. The archive holds the path, visibility and corners but no pixels, so reading a
 * record loads the file again.
 */
#include "CSketchBitmap.h"

#include "ArchiveEncoding.h"
#include "BoundedFile.h"
#include "CArchive.h"
#include "CDC.h"
#include "CDib.h"
#include "CImageBitmap.h"
#include "CMonoRaster.h"
#include "CProjectiveTransform.h"
#include "CViewTransform.h"
#include "DeviceConstants.h"
#include "FileSizeLimits.h"
#include "ImageLimits.h"
#include "TruncateToInt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

constexpr const char* kRecordTag = "CSketchBitmap";
// Drawings of this format and older carry no picture record.
constexpr int kLastFormatWithoutPicture = 350;

// Shared by all pictures of the process; reloadAfterReading looks here when the recorded path
// leads to no file.
std::string g_programFolder;

bool endsWithIgnoringCase(const std::string& text, const std::string& suffix)
{
    if (text.size() < suffix.size())
        return false;
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool isPlainFile(const std::string& path)
{
    // With an error code passed in, a path that cannot be examined yields false instead of an
    // exception.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The file name of a recorded path, which may be a Windows path.
std::string fileNameOf(const std::string& path)
{
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// The direction of b − a in [0, 2π), exact on the axes.
double directionAngle(const CVector2F& a, const CVector2F& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    if (dy == 0.0)
        return dx > 0.0 ? 0.0 : std::numbers::pi;
    if (dx == 0.0)
        return dy > 0.0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
    // atan2 gives negative angles below the x axis; a direction of (1, -1) comes out as -π/4 and
    // is returned as 7π/4.
    const double angle = std::atan2(dy, dx);
    return angle < 0.0 ? angle + 2 * std::numbers::pi : angle;
}

// Rounds to the nearest integer, halves away from zero.
CPoint roundToPixel(const CVector2F& p)
{
    return {TruncateToInt(std::round(p.x)), TruncateToInt(std::round(p.y))};
}

CSketchBitmap::Quad pixelCornersOf(int width, int height)
{
    // The corners run round the rectangle, the same way round as the quads of buildQuads.
    return {CVector2F(0, 0), CVector2F(width, 0), CVector2F(width, height), CVector2F(0, height)};
}

} // namespace

CSketchBitmap::CSketchBitmap() = default;
CSketchBitmap::~CSketchBitmap() = default;

void CSketchBitmap::SetProgramFolder(const std::string& folder)
{
    g_programFolder = folder;
}

const std::string& CSketchBitmap::GetProgramFolder()
{
    return g_programFolder;
}

bool CSketchBitmap::LoadImage(const std::string& path)
{
    // The file is read into a separate bitmap, so a failed load leaves the present picture and its
    // path untouched.
    auto bitmap = std::make_unique<CImageBitmap>();
    const bool loaded = endsWithIgnoringCase(path, "jpg") ? bitmap->LoadJpeg(path) : bitmap->LoadBmp(path);
    return loaded && takePicture(path, std::move(bitmap));
}

bool CSketchBitmap::LoadTif(const std::string& path)
{
    // The raster becomes the black-and-white picture the 8-bit palette BMP of
    // old became, built in memory instead of a temporary file beside the program.
    auto bitmap = std::make_unique<CImageBitmap>();
    {
        // The inner block releases the raster before the picture is taken over, so both are not
        // held longer than needed.
        CMonoRaster raster;
        if (!raster.LoadTiff(path) || !raster.ToPicture(*bitmap))
            return false;
    }
    return takePicture(path, std::move(bitmap));
}

bool CSketchBitmap::takePicture(const std::string& path, std::unique_ptr<CImageBitmap> bitmap)
{
    m_path = path;
    m_bitmap = std::move(bitmap);
    // The warp result belonged to the picture just replaced.
    m_warp.reset();
    takeLoadedSize();
    return true;
}

void CSketchBitmap::takeLoadedSize()
{
    m_width = m_bitmap->GetWidth();
    m_height = m_bitmap->GetHeight();
    m_aspect = static_cast<double>(m_width) / m_height;
    // Until a warp the two sizes are equal, which makes WorldToPixel and PixelToWorld each other's
    // inverse. The placement on the plan is not touched here, only the pixel side.
    m_sourceSize = m_warpedSize = {m_width, m_height};
    m_corners = m_previousCorners = pixelCornersOf(m_width, m_height);
}

bool CSketchBitmap::SetCorners(const CVector2F& a, const CVector2F& b)
{
    const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    const double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    const double width = maxX - minX, height = maxY - minY;
    // Written as a negated test so that NaN fails it too. On refusal the old placement and aspect
    // stay.
    if (!(width > 0.0 && height > 0.0 && std::isfinite(width) && std::isfinite(height)))
        return false;
    // Any two opposite corners will do: (500, 0) and (0, 300) are stored as (0, 300) and (500, 0),
    // with an aspect of 1.67. cornerRect depends on this order.
    m_corner1 = {minX, maxY};
    m_corner2 = {maxX, minY};
    m_aspect = width / height;
    return true;
}

void CSketchBitmap::GetCorners(CVector2F& first, CVector2F& second) const
{
    first = m_corner1;
    second = m_corner2;
}

void CSketchBitmap::Draw(CDC& dc, const CViewTransform& view) const
{
    // While printing, the picture appears only if the view's PrintOption is on as well.
    if (!m_bitmap || !m_bitmap->HasBitmap() || !m_visible || (view.Printing && !view.PrintOption))
        return;
    CPoint topLeft, bottomRight;
    view.WorldToDevice(m_corner1, topLeft);
    view.WorldToDevice(m_corner2, bottomRight);
    dc.SetStretchBltMode(COLORONCOLOR);
    m_bitmap->Draw(dc, topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
}

void CSketchBitmap::Clear()
{
    // The placement and the reference points survive. With the path empty, a record saved after
    // this loads no picture when read.
    m_visible = 0;
    m_bitmap.reset();
    m_warp.reset();
    m_path.clear();
}

void CSketchBitmap::SetReferenceArrays(const std::vector<CVector2F>& picturePoints,
                                       const std::vector<CVector2F>& targetPoints)
{
    m_picturePoints = picturePoints;
    m_targetPoints = targetPoints;
}

double CSketchBitmap::RotationBetween(const CVector2F& a, const CVector2F& b, const CVector2F& c,
                                      const CVector2F& d)
{
    // The difference is not brought into one turn: from 3π/2 to 0 it is -3π/2, so results lie
    // between -2π and 2π.
    return directionAngle(c, d) - directionAngle(a, b);
}

CSketchBitmap::Rect CSketchBitmap::cornerRect() const
{
    return {m_corner1.x, m_corner2.y, m_corner2.x, m_corner1.y};
}

CVector2F CSketchBitmap::WorldToPixel(const CVector2F& p) const
{
    // Pixel rows are counted from the smallest plan y. On a placement 1000 wide and 500 pixels
    // across, a point 200 from the left edge is pixel 100. The rectangle must have a size, which
    // hasPlacement checks for the calibration.
    const Rect r = cornerRect();
    return {(p.x - r.minX) * m_sourceSize.cx / (r.maxX - r.minX),
            (p.y - r.minY) * m_sourceSize.cy / (r.maxY - r.minY)};
}

CVector2F CSketchBitmap::PixelToWorld(const CVector2F& q) const
{
    const Rect r = cornerRect();
    // Divides by the warped size, not the source size, so after a warp this is not the inverse of
    // WorldToPixel.
    return {r.minX + q.x * (r.maxX - r.minX) / m_warpedSize.cx,
            r.minY + q.y * (r.maxY - r.minY) / m_warpedSize.cy};
}

bool CSketchBitmap::hasCalibrationPoints() const
{
    // Only the first three target points are used; further ones are ignored.
    return m_picturePoints.size() == 3 && m_targetPoints.size() >= 3;
}

// The mappings between plan and pixels need a placed picture of some size.
bool CSketchBitmap::hasPlacement() const
{
    const Rect r = cornerRect();
    return m_bitmap && m_bitmap->HasBitmap() && r.maxX > r.minX && r.maxY > r.minY;
}

// Each triple is completed to a parallelogram.
CVector2F CSketchBitmap::fourthPicturePoint() const
{
    // For (0, 0), (10, 0) and (0, 5) this gives (10, 5), the corner opposite the first point.
    return m_picturePoints[1] + (m_picturePoints[2] - m_picturePoints[0]);
}

CVector2F CSketchBitmap::fourthTargetPoint() const
{
    return m_targetPoints[1] + (m_targetPoints[2] - m_targetPoints[0]);
}

void CSketchBitmap::buildQuads(Quad& pictureQuad, Quad& targetQuad) const
{
    // The order is first, second, completed, third point, which walks round the parallelogram.
    // Both quads need the same order, since corners are matched by position.
    pictureQuad = {WorldToPixel(m_picturePoints[0]), WorldToPixel(m_picturePoints[1]),
                   WorldToPixel(fourthPicturePoint()), WorldToPixel(m_picturePoints[2])};
    targetQuad = {WorldToPixel(m_targetPoints[0]), WorldToPixel(m_targetPoints[1]),
                  WorldToPixel(fourthTargetPoint()), WorldToPixel(m_targetPoints[2])};
}

bool CSketchBitmap::warpPicture(const Quad& pictureQuad, const Quad& targetQuad, uint32_t background,
                                CProgressSink* progress)
{
    // Everything is built in local objects and the members change only after the last step that
    // can fail, so a failed warp leaves the picture as it was.
    CDib source;
    if (!source.CopyFrom(*m_bitmap))
        return false;
    auto warp = std::make_unique<CDib>();
    if (!warp->Warp(source, m_corners, pictureQuad, targetQuad, background, progress))
        return false;
    auto bitmap = std::make_unique<CImageBitmap>();
    if (!warp->CreateBitmap(*bitmap))
        return false;
    // The old corners must be saved before they are overwritten: originInWarp measures the warped
    // bitmap's offset from them.
    m_previousCorners = m_corners;
    for (int i = 0; i < 4; ++i)
        m_corners[i] = warp->GetCorner(i);
    m_warpedSize = {bitmap->GetWidth(), bitmap->GetHeight()};
    m_bitmap = std::move(bitmap);
    m_warp = std::move(warp);
    return true;
}

// Where the picture's origin point lies in the warped bitmap, computed with the
// placement from before the warp.
CPoint CSketchBitmap::originInWarp(const Quad& pictureQuad, const Quad& targetQuad) const
{
    CProjectiveTransform transform;
    if (!transform.Solve(pictureQuad, targetQuad))
        return {};
    CVector2F offset, unused;
    // The offset is the smallest corner of the transformed picture, where the warped bitmap
    // begins. If it is (-40, 10) and the origin maps to (60, 30), the origin is pixel (100, 20).
    transform.ApplyToQuad(m_previousCorners, offset, unused);
    return roundToPixel(transform.Apply(WorldToPixel(m_picturePoints[0])) - offset);
}

void CSketchBitmap::placeAfterWarp(const Quad& pictureQuad, const Quad& targetQuad)
{
    const Rect r = cornerRect();
    const double width = r.maxX - r.minX, height = r.maxY - r.minY;
    // Each pixel keeps its size on the plan.
    const CVector2F a(r.minX, r.minY);
    // A picture 1000 wide on the plan with 500 source pixels has 2 units per pixel, so a warped
    // width of 600 pixels becomes 1200.
    const CVector2F b(r.minX + width * m_warpedSize.cx / m_sourceSize.cx,
                      r.minY + height * m_warpedSize.cy / m_sourceSize.cy);
    // This has to come before SetCorners, because WorldToPixel reads the placement the quads were
    // built with. PixelToWorld below needs the new one.
    const CPoint origin = originInWarp(pictureQuad, targetQuad);
    SetCorners(a, b);
    const CVector2F originOnPlan = PixelToWorld(CVector2F(origin.x, origin.y));
    // The origin point of the warped picture lands on the target origin.
    const CVector2F shift = (m_picturePoints[0] - originOnPlan) + (m_targetPoints[0] - m_picturePoints[0]);
    SetCorners(m_corner1 + shift, m_corner2 + shift);
}

bool CSketchBitmap::ApplyCalibration(uint32_t background, CProgressSink* progress)
{
    // The pending mark is cleared on success, so one request warps the picture once; after a
    // failure it stays and the call can be repeated.
    if (m_calibrationPending != 1 || !hasPlacement() || !hasCalibrationPoints())
        return false;
    const CSize previousSource = m_sourceSize;
    // An earlier warp may have changed the bitmap's size, and the quads must be in pixels of the
    // present bitmap. The former value is put back if the warp fails.
    m_sourceSize = {m_bitmap->GetWidth(), m_bitmap->GetHeight()};
    Quad pictureQuad, targetQuad;
    buildQuads(pictureQuad, targetQuad);
    if (!warpPicture(pictureQuad, targetQuad, background, progress)) {
        m_sourceSize = previousSource;
        return false;
    }
    placeAfterWarp(pictureQuad, targetQuad);
    m_calibrationPending = 0;
    m_width = m_warpedSize.cx;
    m_height = m_warpedSize.cy;
    return true;
}

std::optional<CVector2F> CSketchBitmap::calibratedSpan(Quad& pictureQuad, Quad& targetQuad)
{
    if (!hasPlacement() || !hasCalibrationPoints())
        return std::nullopt;
    // The source size stays at the bitmap's present size after the call, since placeAfterWarp
    // needs it in CalibratedArea.
    m_sourceSize = {m_bitmap->GetWidth(), m_bitmap->GetHeight()};
    buildQuads(pictureQuad, targetQuad);
    CProjectiveTransform transform;
    if (!transform.Solve(pictureQuad, targetQuad))
        return std::nullopt;
    CVector2F minimum, maximum;
    // The whole bitmap is sent through the transform; the extent of its image, in pixels, is the
    // size foretold for the warp.
    transform.ApplyToQuad(pixelCornersOf(m_sourceSize.cx, m_sourceSize.cy), minimum, maximum);
    return maximum - minimum;
}

double CSketchBitmap::CalibratedArea()
{
    Quad pictureQuad, targetQuad;
    const std::optional<CVector2F> span = calibratedSpan(pictureQuad, targetQuad);
    if (!span)
        return 0.0;
    // A side that comes out as 0 pixels means there is no usable result, and the area is reported
    // as 0.0.
    const CSize predicted = {WarpedSide(span->x), WarpedSide(span->y)};
    if (predicted.cx == 0 || predicted.cy == 0)
        return 0.0;

    const CVector2F corner1 = m_corner1, corner2 = m_corner2;
    const CSize warpedSize = m_warpedSize;
    // The real placement code runs with the foretold size, so the estimate follows the same rules
    // as ApplyCalibration. The corners and the warped size are restored afterwards; SetCorners
    // also works out the aspect again.
    m_warpedSize = predicted;
    placeAfterWarp(pictureQuad, targetQuad);
    const Rect placed = cornerRect();
    const double area = (placed.maxX - placed.minX) * (placed.maxY - placed.minY);
    SetCorners(corner1, corner2);
    m_warpedSize = warpedSize;
    return area;
}

std::optional<PictureSize> CSketchBitmap::CalibratedPixelSize()
{
    Quad pictureQuad, targetQuad;
    const std::optional<CVector2F> span = calibratedSpan(pictureQuad, targetQuad);
    // Whole pixels as the warp counts them; a side past 2^32 is told as that,
    // so that the pixel count stays within 64 bits.
    static constexpr double kLargestTold = 4294967295.0;
    auto whole = [](double side) {
        // The small margin keeps rounding error from losing a pixel: 799.9999999 counts as 800,
        // while 799.5 stays 799.
        return static_cast<uint64_t>(std::floor(std::min(side, kLargestTold) + 1e-6));
    };
    // The negated comparisons also turn away NaN, which must not reach the conversion to an
    // integer.
    if (!span || !(span->x >= 1.0) || !(span->y >= 1.0))
        return std::nullopt;
    return PictureSize{whole(span->x), whole(span->y)};
}

void CSketchBitmap::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        ArchiveWriteString(archive, kRecordTag);
        ArchiveWriteString(archive, m_path);
        const int32_t visible = m_visible;
        ArchiveWriteLong(archive, &visible);
        const double corners[4] = {m_corner1.x, m_corner1.y, m_corner2.x, m_corner2.y};
        for (const double& value : corners)
            ArchiveWriteDouble(archive, &value);
        return;
    }
    // Nothing is read for such a drawing and the object keeps its state, because there is no tag
    // to check.
    if (archive.GetFileVersion() <= kLastFormatWithoutPicture)
        return;
    ArchiveCheckTag(archive, kRecordTag);
    std::string path;
    int32_t visible = 0;
    double corners[4] = {};
    ArchiveReadString(archive, path);
    ArchiveReadLong(archive, &visible);
    for (double& value : corners)
        ArchiveReadDouble(archive, &value);
    // The record replaces whatever picture this object showed.
    m_bitmap.reset();
    m_warp.reset();
    m_path = path;
    m_visible = visible;
    // The corners are taken as read, without the ordering of SetCorners; that follows only if the
    // picture loads.
    m_corner1 = {corners[0], corners[1]};
    m_corner2 = {corners[2], corners[3]};
    reloadAfterReading();
}

int CSketchBitmap::GetArchiveSize() const
{
    // Must count the items in the storing branch of Serialize: the tag, the path, the visibility
    // and four doubles.
    int count = 0;
    AddStringSize(count, kRecordTag);
    AddStringSize(count, m_path);
    AddLongSize(count);
    for (int i = 0; i < 4; ++i)
        AddDoubleSize(count);
    return count;
}

bool CSketchBitmap::loadByExtension(const std::string& path)
{
    return endsWithIgnoringCase(path, ".tif") ? LoadTif(path) : LoadImage(path);
}

// A picture that cannot be found or read leaves the record as it was read, with
// no bitmap: nothing is drawn, and saving the drawing keeps the record. Why it
// could not be loaded is kept for the document to tell.
void CSketchBitmap::reloadAfterReading()
{
    m_loadProblem.clear();
    if (m_path.empty())
        return;
    // The recorded path is tried first, then a file of the same name in the program folder: for
    // C:\plans\site.bmp that is site.bmp there.
    std::string path = m_path;
    if (!isPlainFile(path)) {
        const std::string name = fileNameOf(path);
        // Without a name or a folder the candidate stays empty, which isPlainFile turns down.
        const std::string inProgramFolder = name.empty() || g_programFolder.empty()
                                                ? std::string()
                                                : (std::filesystem::path(g_programFolder) / name).string();
        if (!isPlainFile(inProgramFolder)) {
            m_loadProblem = PictureFileProblem(m_path);
            return;
        }
        // Loading from here makes this path the recorded one, so the next save writes it instead
        // of the old path.
        path = inProgramFolder;
    }
    // Loading sets the aspect from the pixels; setting the read corners again brings back the
    // aspect of the placement and puts the corners in order.
    const CVector2F corner1 = m_corner1, corner2 = m_corner2;
    if (loadByExtension(path)) {
        SetCorners(corner1, corner2);
        return;
    }
    // If examining the file gives a reason, that is the one reported. An empty answer means the
    // file itself raised no objection, so its content could not be read as a picture.
    m_loadProblem = PictureFileProblem(path);
    if (m_loadProblem.empty())
        m_loadProblem = path + " は画像として読み込めません（壊れているか、対応していない形式です）。";
}

std::string CSketchBitmap::PictureFileProblem(const std::string& path)
{
    // The same size limit goes to the check and to the message, so the text names the limit that
    // was applied.
    const BoundedFile::Reading reading = BoundedFile::Examine(path, kMaxPictureFileBytes);
    return BoundedFile::DescribeRefusal(path, reading, kMaxPictureFileBytes);
}
