#pragma once

#include <array>
#include <cstdint>

// The host's time information. This editor runs no transport: the host zero-fills the values
// and sets the flag word to 2.
struct HPX_TimeInfo {
    std::array<double, 13> values{};
    std::int64_t flags = 0;
};
