#pragma once

#include <cstdint>

namespace BDA_vst_rack_qx {

// The connection a message came from or goes to.
using DevicePortNum = std::uint32_t;

// The console's own connection to the instrument.
inline constexpr DevicePortNum DevicePort_Console = 0;
// Requests of the bulk jobs.
inline constexpr DevicePortNum DevicePort_Jobs = 1;
// The connection that hears a copy of the dumps received on ports 1 and 5, and the only one
// whose dumps are acknowledged.
inline constexpr DevicePortNum DevicePort_Forward = 4;
// A connection that only listens: its requests are ignored, its dumps forwarded.
inline constexpr DevicePortNum DevicePort_Listen = 5;

} // namespace BDA_vst_rack_qx
