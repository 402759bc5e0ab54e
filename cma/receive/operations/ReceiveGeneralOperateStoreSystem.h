#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// 70 00 07: the instrument stores its system settings; the editor stores its own through the
// assistant's system store job, run inside this call. Requests do nothing. Both answer
// ReceiveResult_Handled.
class ReceiveGeneralOperateStoreSystem : public MIDIBase {
public:
    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;
};

} // namespace CMA_vst_rack_qx
