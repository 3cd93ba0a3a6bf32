#include "CThumbnailWriter.h"

#include "CPlotDoc.h"
#include "CPlotSrvrItem.h"
#include "CPlotView.h"
#include "CQtDC.h"

#include <QImage>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

// The picture's size: the item's proportions with the longer side the size asked for.
CSize pictureSize(const CSize& extent, int size)
{
    const double scale = static_cast<double>(size) / std::max(extent.cx, extent.cy);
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
    QSaveFile file(QString::fromStdString(png));
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}
