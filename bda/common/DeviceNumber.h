#pragma once

#include <cstdint>

namespace CMA_vst_rack_qx {
class JobTools;
}

namespace Utility_vst_rack_qx {

// The device number setting of the live system model: 0 to 15 one device, 16 all, 17 off ("all"
// when there is no system model). out receives the device nibble of outgoing messages: the
// setting for 0 to 15, 0 for all and for off.
std::uint8_t getDeviceNumber(CMA_vst_rack_qx::JobTools& tools, std::uint8_t* out);

// The live system model's "Bulk Receive Switch" (on when there is no system model).
bool isBulkReceiveOn(CMA_vst_rack_qx::JobTools& tools);

inline constexpr std::uint8_t DeviceNumber_All = 16;
inline constexpr std::uint8_t DeviceNumber_Off = 17;

} // namespace Utility_vst_rack_qx
