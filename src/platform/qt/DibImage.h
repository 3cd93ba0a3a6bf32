#pragma once

#include "CDibView.h"

#include <QImage>
#include <QRect>
#include <QTransform>

// A part of a bitmap in the form a Qt painter draws.
struct DibImage {
    QImage image;
    // The part within the image's own coordinates.
    QRect part;
    // From the image's coordinates to the bitmap's (pixels from its top-left corner).
    QTransform toBitmap;

    // Makes the image a copy of the part that owns its pixels, for devices
    // that keep what they are given beyond the draw (a print preview records
    // its pages and plays them later).
    void CopyPart();
};

// The part of a valid bitmap given in pixels from its top-left corner (within
// the bitmap). A 24-bit bitmap, the form pictures are kept in, is not copied
// per draw: the image holds its rows in the order they lie in memory (so a
// bottom-up bitmap upside down, which toBitmap turns over), converted once per
// stamp (DibImageCache) or, without a stamp, read in place (the rows must then
// outlive the image). Other depths are converted, only the part, into an RGB image.
DibImage DibImageOf(const CDibView& bitmap, const QRect& part);

// A box of a bitmap as a device shows it at less than one device pixel per
// bitmap pixel: its size there and which sides are turned over.
struct DibReduction {
    QRect box;
    QSize size;
    bool mirrorX = false;
    bool mirrorY = false;

    bool operator==(const DibReduction&) const = default;
};

// The box of a valid 24-bit bitmap at the reduction's size, each pixel the
// bitmap pixel under its centre (as a colour-on-colour stretch picks it), in
// opaque 32-bit RGB; a null image when memory runs out.
QImage ReducedDibImage(const CDibView& bitmap, const DibReduction& reduction);
