#include "bench/MallocCounter.h"

#include <atomic>
#include <cstddef>

namespace {
std::atomic<std::uint64_t> g_mallocs{0};
// Plain thread-local data of the program itself: reading it allocates nothing.
thread_local std::uint64_t t_mallocs = 0;

void countMalloc() {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    ++t_mallocs;
}
} // namespace

std::uint64_t krqx::bench::mallocCount() {
    return g_mallocs.load(std::memory_order_relaxed);
}

std::uint64_t krqx::bench::threadMallocCount() {
    return t_mallocs;
}

#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
// The sanitizer owns the allocator; it calls this hook, when a program defines it, for every
// allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    countMalloc();
}
#else
// Otherwise the program's own allocation functions stand before the C library's.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);

void* malloc(std::size_t size) {
    countMalloc();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    countMalloc();
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
    countMalloc();
    return __libc_realloc(block, size);
}
}
#endif
