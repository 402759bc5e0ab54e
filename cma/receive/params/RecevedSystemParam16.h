#pragma once

#include "cma/receive/params/RecevedBlockLocators.h"
#include "cma/receive/params/RecevedParams.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The handler of the system 16-bit block. The master tune (0) travels as four data bytes whose
// low nibbles, most significant first, make the value; any other parameter takes the first
// data byte.
class RecevedSystemParam16 : public RecevedParams<unsigned short, &RecevedBlocks::systemParam16> {
public:
    static constexpr std::uint32_t MasterTuneIndex = 0;

    using RecevedParams::RecevedParams;

protected:
    unsigned int dataBytesNeeded() const override;
    void write(Assistant* assistant, ModelParams<unsigned short>& block, unsigned int instance,
               const std::uint8_t* data) override;
};

} // namespace CMA_vst_rack_qx
