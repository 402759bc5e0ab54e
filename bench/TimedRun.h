#pragma once

#include "bench/AllocCounter.h"
#include "bench/PerChange.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <type_traits>

namespace krqx::bench {

// What the timed loop of a benchmark cost: its wall-clock seconds and heap allocations.
struct RunCost {
    double seconds = 0;
    std::uint64_t allocations = 0;
};

// Runs step() once per iteration and answers what the loop cost. A step that answers a bool
// ends the run with an error when it answers false.
template <typename Step> RunCost timedRun(benchmark::State& state, Step step) {
    const std::uint64_t allocationsBefore = allocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if constexpr (std::is_same_v<decltype(step()), bool>) {
            if (!step()) {
                state.SkipWithError("the pass did not go through");
                break;
            }
        } else {
            step();
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), allocationCount() - allocationsBefore};
}

// Runs change() once per iteration and reports the allocations and nanoseconds of one change.
template <typename Change> void measurePerChange(benchmark::State& state, Change change) {
    const RunCost cost = timedRun(state, change);
    reportPerChange(state, cost.seconds, cost.allocations);
}

// Reports a loop's cost per iteration under the unit's name ("us_per_<unit>",
// "allocs_per_<unit>"), with the number of items the loop worked over.
inline void reportPerUnit(benchmark::State& state, const RunCost& cost, const char* unit,
                          int items) {
    const double runs = static_cast<double>(state.iterations());
    state.counters["items"] = items;
    state.counters[std::string("us_per_") + unit] = cost.seconds / runs * 1e6;
    state.counters[std::string("allocs_per_") + unit] =
        static_cast<double>(cost.allocations) / runs;
}

} // namespace krqx::bench
