#pragma once

#include "CDibView.h"

#include <QImage>

#include <cstdint>
#include <mutex>

// The last stamped 24-bit bitmap drawn, converted once into the form the
// painter stretches fastest (opaque premultiplied 32-bit RGB, rows in the
// bitmap's memory order), so a redraw of a large picture does not convert its
// pixels again. Only one copy is kept, and it goes as soon as its bitmap
// changes or goes.
class DibImageCache {
public:
    static DibImageCache& Instance();

    // The whole bitmap (24-bit, valid, with a stamp) converted; a null image
    // when it cannot be converted.
    QImage Converted(const CDibView& bitmap);
    // Lets the copy go when it was made under the stamp.
    void Release(std::uint64_t stamp);
    // How many conversions were made: a redraw that finds its copy makes none.
    int Conversions() const;

private:
    DibImageCache();
    ~DibImageCache();

    mutable std::mutex m_mutex;
    std::uint64_t m_stamp = 0;
    const std::uint8_t* m_bits = nullptr;
    QImage m_image;
    int m_conversions = 0;
};
