/*
 * Holds the end test and the data conversions that parameter leaves share.
 */
#include "cma/receive/SysExLowBase.h"

#include "cma/assistant/Assistant.h"
#include "cma/receive/SysExPartSetControl.h"

namespace CMA_vst_rack_qx {

bool SysExLowBase::checkEndStatus(const std::uint8_t* data) {
    // Reads one byte past the data, so data must hold size + 1 bytes.
    return data[size] == 0xF7;
}

std::uint16_t SysExLowBase::convert16From2byte(const std::uint8_t* p) {
    // Bytes 01 00 give 128; 7F 7F gives 16383.
    return static_cast<std::uint16_t>((p[0] << 7) | p[1]);
}

std::uint8_t SysExLowBase::convert8From2byte(const std::uint8_t* p) {
    const std::uint16_t value = convert16From2byte(p);
    // Bytes 02 00 give 256, which a bare cast would turn into 0.
    return value > 0xFF ? 0xFF : static_cast<std::uint8_t>(value);
}

std::uint8_t SysExLowBase::getPartSetControl(Assistant* assistant) {
    return receivedPartSetControl(assistant);
}

} // namespace CMA_vst_rack_qx
