/*
 * Singles out the voice common parameters whose value sits in the second data byte. The size check
 * and the write share one test, so data[1] is read only where two bytes were asked for.
 */
#include "cma/receive/params/RecevedVoiceCommonParam8.h"

#include <algorithm>
#include <array>

namespace CMA_vst_rack_qx {

namespace {

// "Controller Set 1 Destination" to "Controller Set 6 Destination".
constexpr std::array<std::uint32_t, 6> ControllerSetDestinations = {40, 43, 46, 49, 52, 55};

} // namespace

bool RecevedVoiceCommonParam8::isControllerSetDestination(std::uint32_t index) {
    return std::find(ControllerSetDestinations.begin(), ControllerSetDestinations.end(), index) !=
           ControllerSetDestinations.end();
}

unsigned int RecevedVoiceCommonParam8::dataBytesNeeded() const {
    return isControllerSetDestination(index) ? 2u : 1u;
}

void RecevedVoiceCommonParam8::write(Assistant* assistant, ModelParams<unsigned char>& block,
                                     unsigned int instance, const std::uint8_t* data) {
    if (isControllerSetDestination(index)) {
        // Bytes 0x01 and 0x20 store 0x20; the first byte is ignored, not merged in.
        block.set(data[1], index, true);
        return;
    }
    ReceivedParams::write(assistant, block, instance, data);
}

} // namespace CMA_vst_rack_qx
