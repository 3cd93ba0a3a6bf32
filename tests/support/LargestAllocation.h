#pragma once

#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_ALLOCATION_HOOKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KV_ALLOCATION_HOOKS 1
#endif

#ifdef KV_ALLOCATION_HOOKS
// The sanitizer's runtime has it whichever compiler built the program; GCC
// ships no header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocation)(const volatile void*, size_t),
                                                         void (*onRelease)(const volatile void*));
#endif

// The largest single allocation made, by any thread, while one of these lives.
// It shows that a reader refuses a file's claim before it allocates for it, not
// after. Only AddressSanitizer's allocator reports each allocation; elsewhere
// Available() is false and nothing is recorded.
class LargestAllocation {
public:
    LargestAllocation()
    {
        installHooks();
        largest().store(0);
        recording().store(true);
    }
    ~LargestAllocation() { recording().store(false); }
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    static bool Available()
    {
#ifdef KV_ALLOCATION_HOOKS
        return true;
#else
        return false;
#endif
    }
    size_t Bytes() const
    {
        return largest().load();
    }

private:
    static std::atomic<bool>& recording()
    {
        static std::atomic<bool> flag{false};
        return flag;
    }
    static std::atomic<size_t>& largest()
    {
        static std::atomic<size_t> bytes{0};
        return bytes;
    }
    static void onAllocation(const volatile void*, size_t size)
    {
        if (!recording().load(std::memory_order_relaxed))
            return;
        size_t seen = largest().load(std::memory_order_relaxed);
        while (size > seen && !largest().compare_exchange_weak(seen, size)) {
        }
    }
    static void onRelease(const volatile void*) {}
    // The sanitizer keeps a few hooks for the whole process and cannot remove
    // them: ours goes in once and records only while a watcher lives.
    static void installHooks()
    {
#ifdef KV_ALLOCATION_HOOKS
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(onAllocation, onRelease) != 0;
        (void)installed;
#endif
    }
};
