#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// 70 00 08 (multi state, else 25): the instrument stores the current multi; the editor stores
// the multi under its current number through the assistant's mix store job, run inside this
// call, while the user is asked to keep the instrument powered on. Requests do nothing. 1.
class ReceiveGeneralOperateStoreMultiCurrent : public MIDIBase {
public:
    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;
};

} // namespace CMA_vst_rack_qx
