#include "HeapPages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// The room the heap grows by at once; the advice covers it. Untouched pages
// cost nothing, so the reserve only bounds what is advised.
constexpr std::size_t kReserve = std::size_t{64} << 20;
// Blocks below this come from the heap (and its large pages) instead of a
// mapping of their own whose pages are fresh every time: a drawing file read
// in one piece is such a block.
constexpr int kMappedBlockThreshold = 32 << 20;

std::uintptr_t roundUp(std::uintptr_t value, std::size_t step)
{
    return (value + step - 1) / step * step;
}

std::uintptr_t roundDown(std::uintptr_t value, std::size_t step)
{
    return value / step * step;
}

} // namespace

bool PreferLargeHeapPages()
{
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
    if (mallopt(M_MMAP_THRESHOLD, kMappedBlockThreshold) != 1 || mallopt(M_TOP_PAD, kReserve) != 1 ||
        mallopt(M_TRIM_THRESHOLD, 4 * kReserve) != 1)
        return false;
    // A block larger than the free top of the heap makes it grow now, by the
    // block and the reserve, so that the advice below covers the new room.
    const std::size_t topRoom = mallinfo2().keepcost;
    void* probe = std::malloc(topRoom + 4096);
    if (!probe)
        return false;
    const auto from = roundUp(reinterpret_cast<std::uintptr_t>(probe), kLargePage);
    const auto to = roundDown(reinterpret_cast<std::uintptr_t>(sbrk(0)), kLargePage);
    std::free(probe);
    if (to <= from)
        return false;
    return madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
#else
    return false;
#endif
}
