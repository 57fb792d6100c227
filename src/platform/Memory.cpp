#include "platform/Memory.h"

#include <chrono>
#include <future>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    // Handing the pages back takes about a millisecond, which the frame that asks need not wait for: the allocator
    // serves the other threads as it trims. One trim under way covers those asked for meanwhile.
    static std::mutex mutex;
    static std::future<void> trimming;
    const std::lock_guard lock(mutex);
    if (trimming.valid() && trimming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    trimming = std::async(std::launch::async, [] { malloc_trim(0); });
#endif
}

}  // namespace platform
