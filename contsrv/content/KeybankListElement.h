#pragma once

#include <cstdint>

namespace ContSrv_vst_rack_qx {

// One element of a waveform's keybank list as the server answers it: six bytes of the keybank
// record, two of its words and two protect bits. Clients copy the values unchanged; their
// meaning belongs to the server.
struct _KeybankListElement {
    std::uint8_t noteLimitLow = 0;
    std::uint8_t noteLimitHigh = 0;
    std::uint8_t velocityLimitLow = 0;
    std::uint8_t velocityLimitHigh = 0;
    std::uint8_t centerNote = 0;
    std::uint8_t sampleBlockCount = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t sampleLength = 0;
    bool keybankProtected = false;
    bool waveformProtected = false;
    bool operator==(const _KeybankListElement&) const = default;
};

} // namespace ContSrv_vst_rack_qx
