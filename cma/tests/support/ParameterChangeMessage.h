#pragma once

#include "cma/tests/support/MidiDecoderCheck.h"

#include <cstdint>
#include <initializer_list>

namespace krqx::test {

// A maker's message as it travels on the wire: F0 43 kind 7F 03, the address and data bytes,
// F7. Kind 1n is a parameter change and 3n a parameter request, n the device nibble.
inline Bytes makerMessage(std::uint8_t kind, const Bytes& addressAndData) {
    Bytes m{0xF0, 0x43, kind, 0x7F, 0x03};
    m.insert(m.end(), addressAndData.begin(), addressAndData.end());
    m.push_back(0xF7);
    return m;
}

// A parameter change with device nibble 0.
inline Bytes parameterChange(std::initializer_list<std::uint8_t> addressAndData) {
    return makerMessage(0x10, Bytes(addressAndData));
}
inline Bytes parameterChange(std::uint8_t high, std::uint8_t mid, std::uint8_t low,
                             const Bytes& data) {
    Bytes addressAndData{high, mid, low};
    addressAndData.insert(addressAndData.end(), data.begin(), data.end());
    return makerMessage(0x10, addressAndData);
}

} // namespace krqx::test
