#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace krqx::test {

// How long a test waits for what another thread does (an event loop, the save/load thread, a
// transport) before it fails by name: far more than a loaded sanitizer build needs, far less
// than the test's deadline (TestWatchdog.h).
inline constexpr std::chrono::milliseconds ThreadWaitLimit{20000};

// Checks condition every millisecond until it holds (true) or the limit passes (false).
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = ThreadWaitLimit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return condition();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace krqx::test
