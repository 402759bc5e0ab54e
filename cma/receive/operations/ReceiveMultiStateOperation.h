#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/receive/MIDIBase.h"
#include "cma/receive/ReceiveResult.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// An instrument operation of the multi state that the editor only acknowledges: both calls
// answer ReceiveResult_Handled in the multi state and ReceiveResult_RefusedState in any other, and
// change nothing.
class ReceiveMultiStateOperation : public MIDIBase {
public:
    int parameterChange(Assistant* assistant, const std::uint8_t*, const std::uint8_t*) override {
        return acknowledge(assistant);
    }
    int request(Assistant* assistant, const std::uint8_t*) override {
        return acknowledge(assistant);
    }

private:
    static int acknowledge(Assistant* assistant) {
        return assistant->isStateMulti() ? ReceiveResult_Handled : ReceiveResult_RefusedState;
    }
};

} // namespace CMA_vst_rack_qx
