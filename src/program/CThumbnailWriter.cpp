/*
 * Turns a drawing file into a PNG in one pass. The document is loaded, a view is opened on it, and
 * an item made from that view supplies the proportions and paints the image. The encoded bytes
 * reach the target path only as the last step, so an earlier failure returns false with that path
 * untouched.
 */
#include "CThumbnailWriter.h"

#include "AtomicFile.h"
#include "CPlotDoc.h"
#include "CPlotSrvrItem.h"
#include "CPlotView.h"
#include "CQtDC.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// The picture's size: the item's proportions with the longer side the size asked for.
CSize pictureSize(const CSize& extent, int size)
{
    const double scale = static_cast<double>(size) / std::max(extent.cx, extent.cy);
    // An extent of 4000 by 1000 at size 256 gives scale 0.064 and 256 by 64 pixels; max keeps a
    // very thin side at one pixel.
    return {std::max(1, static_cast<int>(std::lround(extent.cx * scale))),
            std::max(1, static_cast<int>(std::lround(extent.cy * scale)))};
}

} // namespace

bool CThumbnailWriter::Write(const std::string& drawing, const std::string& png, int size)
{
    if (size <= 0 || size > kLargestSize)
        return false;
    CPlotDoc document;
    if (!document.OnOpenDocument(drawing))
        return false;
    CPlotView view(document);
    view.resize(size, size);
    view.OnInitialUpdate();
    const CPlotSrvrItem item(&view);
    const CSize picture = pictureSize(item.OnGetExtent(), size);
    QImage image(picture.cx, picture.cy, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    image.fill(Qt::white);
    {
        CQtDC dc(&image);
        if (!item.OnDraw(&dc, picture))
            return false;
    }
    // The PNG appears whole or not at all.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") &&
           AtomicFile::Write(png, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}
