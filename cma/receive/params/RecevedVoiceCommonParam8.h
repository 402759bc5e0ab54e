#pragma once

#include "cma/receive/params/RecevedBlockLocators.h"
#include "cma/receive/params/RecevedParams.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The handler of a voice common 8-bit parameter (see RecevedVoiceHandlers.h for the voice it
// writes). The six controller-set destinations come with two data bytes of which only the
// second carries the value; every other parameter is standard.
class RecevedVoiceCommonParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::voiceCommonParam8> {
public:
    using RecevedParams::RecevedParams;

    static bool isControllerSetDestination(std::uint32_t index);

protected:
    unsigned int dataBytesNeeded() const override;
    void write(Assistant* assistant, ModelParams<unsigned char>& block, unsigned int instance,
               const std::uint8_t* data) override;
};

} // namespace CMA_vst_rack_qx
