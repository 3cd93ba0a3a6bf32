#pragma once

#include <cstdint>

// The stamp a bitmap's owner gives its pixels (see CDibView::stamp), held so
// that it goes with them: a copy of the pixels gets a stamp of its own, moved
// pixels take theirs along, and a stamp that is replaced or destroyed is
// released, so a device can drop what it kept under it.
class DibStamp {
public:
    DibStamp() = default;
    DibStamp(const DibStamp&);
    DibStamp(DibStamp&& other) noexcept;
    DibStamp& operator=(const DibStamp&);
    DibStamp& operator=(DibStamp&& other) noexcept;
    ~DibStamp();

    // A new stamp, for pixels that were just set.
    void Renew();
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0;
};
