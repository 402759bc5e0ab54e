#pragma once

#include <cstdint>

namespace plugin_test {

// The clock the tests give the bridge's observers (a plain function), moved on by the test.
inline std::int64_t steppedNow = 0;
inline std::int64_t steppedClock() {
    return steppedNow;
}

} // namespace plugin_test
