#pragma once

#include "cma/receive/params/RecevedBlockLocators.h"
#include "cma/receive/params/RecevedParams.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The handler of a system 8-bit parameter. The seven individual output gains (9-15) travel as
// bits 0-6 of one data byte and are written one by one, all but the last under change origin
// 38; every other parameter is standard.
class RecevedSystemParam8 : public RecevedParams<unsigned char, &RecevedBlocks::systemParam8> {
public:
    using RecevedParams::RecevedParams;

protected:
    void write(Assistant* assistant, ModelParams<unsigned char>& block, unsigned int instance,
               const std::uint8_t* data) override;
};

} // namespace CMA_vst_rack_qx
