#pragma once

#include "CDibView.h"
#include "DibImage.h"

#include <QImage>

#include <cstdint>
#include <mutex>

// The last stamped 24-bit bitmap drawn, converted once into the form the
// painter stretches fastest (opaque premultiplied 32-bit RGB, rows in the
// bitmap's memory order), so a redraw of a large picture does not convert its
// pixels again; and, for a picture shown smaller than its pixels, the last
// reduced copy at the scale it is shown, which a redraw copies without any
// stretch. One copy of each kind is kept, and both go as soon as their bitmap
// changes or goes.
class DibImageCache {
public:
    static DibImageCache& Instance();

    // The whole bitmap (24-bit, valid, with a stamp) converted; a null image
    // when it cannot be converted.
    QImage Converted(const CDibView& bitmap);
    // The bitmap (24-bit, valid, with a stamp) reduced as asked
    // (ReducedDibImage); a null image when it cannot be made.
    QImage Reduced(const CDibView& bitmap, const DibReduction& reduction);
    // Lets the copies go when they were made under the stamp.
    void Release(std::uint64_t stamp);
    // How many conversions and reductions were made: a redraw that finds its
    // copy makes none.
    int Conversions() const;
    int Reductions() const;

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
    Copy m_reduced;
    DibReduction m_reduction;
    int m_conversions = 0;
    int m_reductions = 0;
};
