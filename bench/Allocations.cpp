/*
 * Replaces the global operator new and delete with malloc and free, counting calls to new so that
 * two readings subtracted give the allocations between them.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> s_Allocations = 0;

}  // namespace

size_t CountAllocations() {
    return s_Allocations;
}

void* operator new(size_t size) {
    // Relaxed order is enough, since the count guards no other memory; it rises before malloc, so
    // a failed request counts too.
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}
