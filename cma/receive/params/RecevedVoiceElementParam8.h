#pragma once

#include "cma/receive/params/ReceivedBlockLocators.h"
#include "cma/receive/params/ReceivedParams.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The handler of a voice element 8-bit parameter; the element (or drum key) is the address's
// middle byte (see ReceivedVoiceHandlers.h for the voice it writes). The control-box switches
// (22-27) and the LFO-box switches (28-30) travel as bits 0-5 and 0-2 of the second of two
// data bytes and are written one by one, all but the last under change origin
// GroupId_FromInstrument; every other parameter is standard.
class RecevedVoiceElementParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::voiceElementParam8, 0x00> {
public:
    using ReceivedParams::ReceivedParams;

protected:
    unsigned int dataBytesNeeded() const override;
    void write(Assistant* assistant, ModelParams<unsigned char>& block, unsigned int instance,
               const std::uint8_t* data) override;
};

} // namespace CMA_vst_rack_qx
