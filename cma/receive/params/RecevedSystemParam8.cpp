/*
 * Spreads one data byte over the output gain parameters and leaves other system 8-bit parameters
 * to the base class.
 */
#include "cma/receive/params/RecevedSystemParam8.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr ReceivedBit OutputGainBits[] = {{0, 0, 9},  {0, 1, 10}, {0, 2, 11}, {0, 3, 12},
                                          {0, 4, 13}, {0, 5, 14}, {0, 6, 15}};
constexpr ReceivedBitGroup OutputGainGroup = {9, 15, OutputGainBits};

} // namespace

void RecevedSystemParam8::write(Assistant* assistant, ModelParams<unsigned char>& block,
                                unsigned int instance, const std::uint8_t* data) {
    // Any index in the range writes all seven: a message for 12 carrying 0x41 finds bits set for 9
    // and 15 only.
    if (OutputGainGroup.holds(index)) {
        writeBits(
            assistant, data, OutputGainGroup.bits,
            [&](std::uint8_t target, unsigned char value) { block.set(value, target, true); });
        return;
    }
    ReceivedParams::write(assistant, block, instance, data);
}

} // namespace CMA_vst_rack_qx
