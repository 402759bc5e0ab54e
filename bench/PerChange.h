#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace krqx::bench {

// Reports a run of state.iterations() changes that took seconds and made allocations heap
// allocations: the allocations and nanoseconds of one change.
inline void reportPerChange(benchmark::State& state, double seconds, std::uint64_t allocations) {
    const double changes = static_cast<double>(state.iterations());
    state.counters["allocs_per_change"] = static_cast<double>(allocations) / changes;
    state.counters["ns_per_change"] = seconds / changes * 1e9;
}

} // namespace krqx::bench
