#pragma once

#include <chrono>

namespace krqx::test {

// The longest one test may run. Tests wait on other threads (event loops, the save/load thread,
// transports, child processes); when one of those never answers - a missed unlock, a lost
// wake-up - the watchdog ends the program at this deadline, naming the test, long before the
// test runner's own limit. KRQX_TEST_DEADLINE_SECONDS overrides it (0 switches it off, for a
// debugger).
inline constexpr std::chrono::seconds TestDeadline{120};

// Starts the watchdog and lets it follow every test of the program. Call once, after the test
// framework is initialised.
void installTestWatchdog();

} // namespace krqx::test
