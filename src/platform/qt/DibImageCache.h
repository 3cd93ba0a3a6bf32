#pragma once

#include "CDibView.h"
#include "DibImage.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <mutex>

// The last stamped 24-bit bitmap drawn, converted once into the form the
// painter stretches fastest (opaque premultiplied 32-bit RGB, rows in the
// bitmap's memory order), for the devices that stretch it themselves; and the
// last part of one stretched to the device pixels it is shown on, which a
// redraw at the same scale copies without any stretch. Only what lies on the
// device is stretched, so the first redraw at a new scale costs what the
// window shows, never the whole picture. One copy of each kind is kept, and
// both go as soon as their bitmap changes or goes.
class DibImageCache {
public:
    // A stretched part and where its top-left pixel lies in what is shown.
    struct Stretched {
        QImage image;
        QPoint offset;
    };

    static DibImageCache& Instance();

    // The whole bitmap (24-bit, valid, with a stamp) converted; a null image
    // when it cannot be converted.
    QImage Converted(const CDibView& bitmap);
    // The bitmap (24-bit, valid, with a stamp) stretched as asked
    // (StretchDibInto): the kept copy when it holds the part at that scale,
    // else just the part stretched anew, written over the kept copy's pixels
    // when they are large enough, else into new ones, of the room's size
    // (what the device shows) when the part is not a small piece of it, so
    // that later parts in the same window fit; a null image when it cannot
    // be made.
    Stretched Stretch(const CDibView& bitmap, const DibStretch& stretch, const QSize& room);
    // Lets the copies go when they were made under the stamp.
    void Release(std::uint64_t stamp);
    // How many conversions and stretches were made, and the size of the last
    // stretched part: a redraw that finds its copy makes none.
    int Conversions() const;
    int Stretches() const;
    QSize LastStretchedSize() const;

private:
    DibImageCache();
    ~DibImageCache();

    // One copy and what it was made from.
    struct Copy {
        std::uint64_t stamp = 0;
        const std::uint8_t* bits = nullptr;
        QImage image;

        bool IsOf(const CDibView& bitmap) const;
        void Keep(const CDibView& bitmap, QImage made);
        void ReleaseIfOf(std::uint64_t released);
    };

    mutable std::mutex m_mutex;
    Copy m_converted;
    Copy m_stretched;
    DibStretch m_stretch;
    int m_conversions = 0;
    int m_stretches = 0;
};
