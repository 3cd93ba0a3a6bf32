#pragma once

#include "CDibView.h"
#include "CRect.h"

#include <QImage>

// The part of a bitmap inside the source rectangle (pixels from its top-left
// corner, clipped to the bitmap) as an RGB image; a null image when the
// bitmap is invalid or nothing of the rectangle lies on it.
QImage DibToQImage(const CDibView& bitmap, const CRect& source);
