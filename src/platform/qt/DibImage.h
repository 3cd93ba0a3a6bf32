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

// A box of a bitmap as a device shows it without turning: the whole number
// of device pixels it covers, which sides are turned over, and the part of
// them wanted, in device pixels from the top-left corner of what is shown.
struct DibStretch {
    QRect box;
    QSize size;
    bool mirrorX = false;
    bool mirrorY = false;
    QRect part;

    // The same box, size and sides: the part may differ.
    bool SameScaleAs(const DibStretch& other) const;
};

// Writes the part of the box of a valid 24-bit bitmap shown at the stretch's
// size into the top-left corner of an opaque 32-bit RGB image at least the
// part's size. Along a side shown at its size or larger each pixel is the
// bitmap pixel under its centre (as a colour-on-colour stretch picks it);
// along a side shown smaller it is the darkest value of each colour among
// the bitmap pixels whose centres it covers, so that no thin dark line of a
// scan is passed over. Only the part is read and written, however large the
// picture is shown. False, writing nothing, when the part
// lies outside what is shown or the image is too small or of another form.
// `converted`, when given, is the bitmap converted to 32-bit pixels with its
// rows in memory order (DibImageCache): its rows are read instead of
// converting the bitmap's.
bool StretchDibInto(const CDibView& bitmap, const DibStretch& stretch, QImage& image,
                    const QImage* converted = nullptr);

// Copies the part of a stretched picture onto an image device at `at`, its
// rows shared among the stretch's threads: the copy of a window-sized part
// takes as long as the stretch itself on one thread. False, copying nothing,
// unless the picture's copy is an RGB32 image, the device an opaque 32-bit
// one not shared with another copy, and the part fits on it.
bool CopyStretchedOnto(const QImage& stretched, const QRect& part, QImage& device, const QPoint& at);
