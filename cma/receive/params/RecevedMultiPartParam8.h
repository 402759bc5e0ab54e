#pragma once

#include "cma/receive/params/ReceivedBlockLocators.h"
#include "cma/receive/params/ReceivedParams.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The handler of a multi part 8-bit parameter; the part is the address's middle byte.
// Exceptions to the standard decoding:
// - "Detune" (13): two data bytes carrying 4-bit halves, high first.
// - The receive switches (24-28, 29-34, 35-41): bits of one data byte, written one by one, all
//   but the last under change origin GroupId_FromInstrument.
// - "Insertion Switch" (54, at the multi common address with four data bytes): the switch of
//   every part, parts 1-7 from the bits of the fourth byte, 8-14 from the third, 15 and 16 from
//   bits 0 and 1 of the second; written part by part, part 1 first, so that each write meets
//   the part block's limit of eight insertions as it stands then. A request answers from part
//   1's block.
class RecevedMultiPartParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::multiPartParam8, 0x00> {
public:
    static constexpr std::uint32_t DetuneIndex = 13;
    static constexpr std::uint32_t InsertionSwitchIndex = 54;

    using ReceivedParams::ReceivedParams;

    int request(Assistant* assistant, const std::uint8_t* address) override;

protected:
    unsigned int dataBytesNeeded() const override;
    void write(Assistant* assistant, ModelParams<unsigned char>& block, unsigned int instance,
               const std::uint8_t* data) override;
};

} // namespace CMA_vst_rack_qx
