/*
 * Maps model millimetres to device pixels and back from one scale and one origin, and works out
 * new values for both when the view is zoomed, fitted or resized. The zooming methods compute a
 * candidate pair and pass it to setScaleAndOrigin, which takes both or neither. The scroll
 * position is only stored here and never enters the mapping. Fitting and window zooms read the
 * stored client size, so it must be set before them.
 */
#include "CViewTransform.h"

#include "CViewHost.h"
#include "Cp932Text.h"
#include "TruncateToInt.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kStoryTextBytes = 255;

bool isFinite(const CVector2F& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

// The switch is read from the host once, so a host installed later does not change transforms that
// already exist.
CViewTransform::CViewTransform() : ColourSwitch(CViewHost::Current().GetViewOption()) {}

// ColourSwitch has no initialiser of its own, so the assignment is what gives it a value here.
CViewTransform::CViewTransform(const CViewTransform& other)
{
    *this = other;
    EmbedDrawing = 0;
    GridRelation = 0;
}

// Fields are copied by name: a new one stays behind in copies until it gets a line here.
CViewTransform& CViewTransform::operator=(const CViewTransform& other)
{
    if (this == &other)
        return *this;
    Origin = other.Origin;
    Extent = other.Extent;
    ScrollX = other.ScrollX;
    ScrollY = other.ScrollY;
    Scale = other.Scale;
    ColourSwitch = other.ColourSwitch;
    Printing = other.Printing;
    PrintOption = other.PrintOption;
    Story = other.Story;
    StoryText = other.StoryText;
    Mode = other.Mode;
    OutputFlag = other.OutputFlag;
    SnapSwitch = other.SnapSwitch;
    PictureInFront = other.PictureInFront;
    PictureShown = other.PictureShown;
    PenFactor = other.PenFactor;
    return *this;
}

void CViewTransform::SetScrollPosition(CPoint position)
{
    ScrollX = position.x;
    ScrollY = position.y;
}

void CViewTransform::WorldToDevice(const CVector2F& world, CPoint& device) const
{
    CVector2F exact;
    WorldToDeviceVector(world, exact);
    device = {TruncateToInt(exact.x), TruncateToInt(exact.y)};
}

void CViewTransform::WorldToDeviceVector(const CVector2F& world, CVector2F& device) const
{
    device.x = Scale * (world.x - Origin.x);
    device.y = Scale * (Origin.y - world.y);
}

void CViewTransform::DeviceToWorld(const CVector2F& device, CVector2F& world) const
{
    if (!hasScale())
        return;
    world.x = device.x / Scale + Origin.x;
    world.y = Origin.y - device.y / Scale;
}

void CViewTransform::ScaleLength(CSize lengths, CSize& device) const
{
    device.cx = TruncateToInt(lengths.cx * Scale);
    device.cy = TruncateToInt(lengths.cy * Scale);
}

void CViewTransform::ZoomAbout(double factor, const CRect& client)
{
    if (!hasScale() || !std::isfinite(factor) || factor <= 0.0)
        return;
    CVector2F centre((client.right - client.left) / 2.0, (client.bottom - client.top) / 2.0);
    CVector2F fixed;
    // The model point under the client's middle must stay there, so the origin's distance from it
    // shrinks by the factor. With scale 1, origin (0, 100), a 200 by 100 client and factor 2, the
    // fixed point is (100, 50) and the origin becomes (50, 75), which again maps that point to
    // pixel (100, 50).
    DeviceToWorld(centre, fixed);
    CVector2F towardsOrigin = (Origin - fixed) / factor;
    setScaleAndOrigin(Scale * factor, fixed + towardsOrigin);
}

void CViewTransform::FitRect(const CVector2F& first, const CVector2F& second)
{
    double minX = std::min(first.x, second.x), maxX = std::max(first.x, second.x);
    double minY = std::min(first.y, second.y), maxY = std::max(first.y, second.y);
    double width = maxX - minX, height = maxY - minY;
    // Written as negated comparisons so that NaN sizes are turned away along with zero and
    // negative ones.
    if (!(width > 0.0) || !(height > 0.0) || !(Extent.x > 0.0) || !(Extent.y > 0.0))
        return;
    CVector2F centre((minX + maxX) / 2, (minY + maxY) / 2);
    // The tighter direction sets the scale and the other is centred. An 800 by 600 client and a
    // rectangle from (0, 0) to (4000, 2000) give 0.75 > 0.5, so the width decides: scale 0.2, and
    // origin (0, 2500) because the client spans 3000 mm in height.
    if (Extent.y / Extent.x > height / width) {
        double scale = Extent.x / width;
        setScaleAndOrigin(scale, CVector2F(minX, centre.y + (Extent.y / 2) / scale));
    } else {
        double scale = Extent.y / height;
        setScaleAndOrigin(scale, CVector2F(centre.x - (Extent.x / 2) / scale, maxY));
    }
}

void CViewTransform::ZoomWindow(const CVector2F& first, const CVector2F& second, int keepOrigin)
{
    double dx = std::fabs(first.x - second.x);
    double dy = std::fabs(first.y - second.y);
    if (!(dx >= 0.1) || !(dy >= 0.1))
        return;
    double clientAspect = std::fabs(Extent.x) >= 0.1 ? Extent.y / Extent.x : 1.0;
    // A rectangle relatively taller than the client is limited by its height, otherwise by its
    // width, so the whole of it fits.
    double scale = dy / dx > clientAspect ? Extent.y / dy : Extent.x / dx;
    if (keepOrigin != 0) {
        setScaleAndOrigin(scale, Origin);
        return;
    }
    CVector2F middle = (first + second) / 2.0;
    CVector2F halfClient(Extent.x / (2 * scale), Extent.y / (2 * scale));
    setScaleAndOrigin(scale, CVector2F(middle.x - halfClient.x, middle.y + halfClient.y));
}

void CViewTransform::ResizeClient(const CVector2F& clientSize, const CVector2F& drawingSize)
{
    // Before the first zoom there is no scale to centre with; the zoom will centre.
    if (hasScale()) {
        CSize drawing;
        ScaleLength({TruncateToInt(drawingSize.x), TruncateToInt(drawingSize.y)}, drawing);
        // Puts the drawing's middle on the client's middle at the present scale. At scale 0.1 a
        // 4000 by 3000 drawing takes 400 by 300 pixels; in a 600 by 500 client the origin becomes
        // (-1000, 4000), leaving 100 pixels free on each side.
        CVector2F origin((drawing.cx - clientSize.x) / 2 / Scale, (drawing.cy + clientSize.y) / 2 / Scale);
        setScaleAndOrigin(Scale, origin);
    }
    Extent = clientSize;
}

std::string CViewTransform::GetStoryName() const
{
    return Story ? CViewHost::Current().GetStoryName(*Story) : std::string();
}

void CViewTransform::SetStoryText(const std::string& name)
{
    StoryText = Cp932::CutUtf8ToBytes(name, kStoryTextBytes);
}

bool CViewTransform::hasScale() const
{
    return std::isfinite(Scale) && Scale > 0.0;
}

void CViewTransform::setScaleAndOrigin(double scale, const CVector2F& origin)
{
    if (!std::isfinite(scale) || !(scale > 0.0) || !isFinite(origin))
        return;
    Scale = scale;
    Origin = origin;
}
