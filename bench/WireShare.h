#pragma once

#include "bench/AllocCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

namespace krqx::bench {

// The time of wireBytes on a MIDI wire: 31,250 baud, 10 bits a byte.
inline constexpr double kWireSecondsPerByte = 10.0 / 31250.0;

// Runs voice() per iteration (it answers whether the voice went through); reports the heap
// allocations per voice and the time per voice as a share of the wire's time for wireBytes.
template <typename Voice>
void measureAgainstWire(benchmark::State& state, std::size_t wireBytes, Voice voice) {
    const std::uint64_t before = allocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!voice()) {
            state.SkipWithError("the voice did not go through");
            break;
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_voice"] =
        static_cast<double>(allocationCount() - before) / iterations;
    state.counters["wire_bytes"] = static_cast<double>(wireBytes);
    state.counters["percent_of_wire_time"] = 100.0 * (elapsed.count() / iterations) /
                                             (static_cast<double>(wireBytes) * kWireSecondsPerByte);
}

} // namespace krqx::bench
