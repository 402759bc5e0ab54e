#pragma once

#include "cma/receive/params/ReceivedBlockLocators.h"
#include "cma/receive/params/ReceivedParams.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The handler of a system 8-bit parameter. The seven individual output gains (9-15) travel as
// bits 0-6 of one data byte and are written one by one, all but the last under change origin
// 38; every other parameter is standard.
class RecevedSystemParam8 : public ReceivedParams<unsigned char, &ReceivedBlocks::systemParam8> {
public:
    using ReceivedParams::ReceivedParams;

protected:
    void write(Assistant* assistant, ModelParams<unsigned char>& block, unsigned int instance,
               const std::uint8_t* data) override;
};

} // namespace CMA_vst_rack_qx
