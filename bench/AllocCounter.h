#pragma once

#include <cstdint>

namespace krqx::bench {

// Number of heap allocations (operator new and malloc through it) made by this process so
// far. Benchmarks read it before and after their loop to report allocations per operation.
std::uint64_t allocationCount();

} // namespace krqx::bench
