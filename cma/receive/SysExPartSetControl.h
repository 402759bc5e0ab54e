#pragma once

#include <cstdint>

namespace CMA_vst_rack_qx {

class Assistant;

// The part whose voice receives voice-block messages: 0 in the voice state, otherwise the
// assistant's part set control.
std::uint8_t receivedPartSetControl(Assistant* assistant);

} // namespace CMA_vst_rack_qx
