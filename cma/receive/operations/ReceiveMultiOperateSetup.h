#pragma once

#include "cma/receive/MIDIBase.h"
#include "cma/receive/ReceiveResult.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// 64 02 00 (multi state): the instrument's multi setup operation, which the editor takes no part
// in. Both calls answer ReceiveResult_Handled and change nothing.
class ReceiveMultiOperateSetup : public MIDIBase {
public:
    int parameterChange(Assistant*, const std::uint8_t*, const std::uint8_t*) override {
        return ReceiveResult_Handled;
    }
    int request(Assistant*, const std::uint8_t*) override { return ReceiveResult_Handled; }
};

} // namespace CMA_vst_rack_qx
