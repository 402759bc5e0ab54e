#pragma once

#include "cma/receive/params/ReceivedBlockLocators.h"
#include "cma/receive/params/ReceivedParams.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The handler of the system 16-bit block. The master tune (0) travels as four data bytes whose
// low nibbles, most significant first, make the value; any other parameter takes the first
// data byte.
class RecevedSystemParam16 : public ReceivedParams<unsigned short, &ReceivedBlocks::systemParam16> {
public:
    static constexpr std::uint32_t MasterTuneIndex = 0;

    using ReceivedParams::ReceivedParams;

protected:
    unsigned int dataBytesNeeded() const override;
    void write(Assistant* assistant, ModelParams<unsigned short>& block, unsigned int instance,
               const std::uint8_t* data) override;
};

} // namespace CMA_vst_rack_qx
