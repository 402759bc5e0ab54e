/*
 * Decodes system 16-bit parameters, with the master tune as the one value spread over several data
 * bytes.
 */
#include "cma/receive/params/RecevedSystemParam16.h"

namespace CMA_vst_rack_qx {

unsigned int RecevedSystemParam16::dataBytesNeeded() const {
    return index == MasterTuneIndex ? 4u : 1u;
}

void RecevedSystemParam16::write(Assistant* /*assistant*/, ModelParams<unsigned short>& block,
                                 unsigned int /*instance*/, const std::uint8_t* data) {
    if (index == MasterTuneIndex) {
        // Masking keeps stray high bits out of neighbouring nibbles: 0x00, 0x04, 0x01, 0x0F give
        // 0x041F.
        const unsigned int tune = ((data[0] & 0x0Fu) << 12) | ((data[1] & 0x0Fu) << 8) |
                                  ((data[2] & 0x0Fu) << 4) | (data[3] & 0x0Fu);
        block.set(static_cast<unsigned short>(tune), index, true);
        return;
    }
    block.set(data[0], index, true);
}

} // namespace CMA_vst_rack_qx
