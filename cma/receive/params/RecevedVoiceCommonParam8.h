#pragma once

#include "cma/receive/params/ReceivedBlockLocators.h"
#include "cma/receive/params/ReceivedParams.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The handler of a voice common 8-bit parameter (see ReceivedVoiceHandlers.h for the voice it
// writes). The six controller-set destinations come with two data bytes of which only the
// second carries the value; every other parameter is standard.
class RecevedVoiceCommonParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::voiceCommonParam8> {
public:
    using ReceivedParams::ReceivedParams;

    static bool isControllerSetDestination(std::uint32_t index);

protected:
    unsigned int dataBytesNeeded() const override;
    void write(Assistant* assistant, ModelParams<unsigned char>& block, unsigned int instance,
               const std::uint8_t* data) override;
};

} // namespace CMA_vst_rack_qx
