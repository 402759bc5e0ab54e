#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/receive/ReceiveResult.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The voice-mode form of a handler: in the voice state it does what Plain does, except that a
// part-indexed handler always takes part 1 (the voice's reverb, chorus, EQ and arpeggio live in
// the multi's and the arpeggio's first part); in any other state it answers
// ReceiveResult_RefusedState and does nothing.
template <typename Plain> class ReceivedForVoiceMode : public Plain {
public:
    using Plain::Plain;

    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override {
        if (assistant == nullptr)
            return ReceiveResult_NoHandler;
        if (!assistant->isStateVoice())
            return ReceiveResult_RefusedState;
        if constexpr (Plain::PartIndexed)
            return this->paramChgToModel(assistant, 0, data);
        else
            return Plain::parameterChange(assistant, address, data);
    }
    int request(Assistant* assistant, const std::uint8_t* address) override {
        if (assistant == nullptr)
            return ReceiveResult_NoHandler;
        if (!assistant->isStateVoice())
            return ReceiveResult_RefusedState;
        if constexpr (Plain::PartIndexed)
            return this->requestToModel(assistant, 0);
        else
            return Plain::request(assistant, address);
    }
};

} // namespace CMA_vst_rack_qx
