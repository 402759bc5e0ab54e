#pragma once

#include "bench/TimedRun.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace krqx::bench {

// The time one byte takes on a MIDI wire: 31,250 baud, 10 bits a byte.
inline constexpr double MidiWireSecondsPerByte = 10.0 / 31250.0;

// The bytes of all the messages.
template <typename Messages> std::size_t bytesOf(const Messages& messages) {
    std::size_t total = 0;
    for (const auto& message : messages) {
        total += message.size();
    }
    return total;
}

// Runs pass() once per iteration (an error when it answers false) and reports the heap
// allocations per pass under allocsName, the bytes wireBytes, and the pass's time as a share of
// the time those bytes take on a MIDI wire.
template <typename Pass>
void measureAgainstWire(benchmark::State& state, std::size_t wireBytes,
                        const std::string& allocsName, Pass pass) {
    const RunCost cost = timedRun(state, [&]() -> bool { return pass(); });
    const double iterations = static_cast<double>(state.iterations());
    state.counters[allocsName] = static_cast<double>(cost.allocations) / iterations;
    state.counters["wire_bytes"] = static_cast<double>(wireBytes);
    state.counters["percent_of_wire_time"] =
        100.0 * (cost.seconds / iterations) /
        (static_cast<double>(wireBytes) * MidiWireSecondsPerByte);
}

} // namespace krqx::bench
