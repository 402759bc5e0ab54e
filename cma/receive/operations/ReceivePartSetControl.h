#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// Top-level handler of 0D, the part set control: 0D 00 00 gives the instrument's part to the
// assistant (which keeps only a part below its part count) and answers with the part in force,
// as a request for it does (0 in the voice state). Other addresses are ignored. Every call
// answers ReceiveResult_Handled.
class ReceivePartSetControl : public MIDIBase {
public:
    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;
};

} // namespace CMA_vst_rack_qx
