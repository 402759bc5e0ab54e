#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// Base of the leaves that set one parameter of a block: index is the parameter's row in its
// block's address table and size the number of data bytes its message carries. Both are fixed
// at construction. The tree calls a leaf only when the end byte F7 stands right after its size
// data bytes.
class SysExLowBase : public MIDIBase {
public:
    SysExLowBase(std::uint32_t index, std::uint8_t size) : index(index), size(size) {}

    // True when data[size] is the end byte F7.
    bool checkEndStatus(const std::uint8_t* data) override;

    std::uint32_t getIndex() const { return index; }
    std::uint8_t getSize() const { return size; }

    // The 14-bit value of two 7-bit data bytes, most significant first.
    static std::uint16_t convert16From2byte(const std::uint8_t* p);
    // The same value kept to 8 bits: 255 when it is larger.
    static std::uint8_t convert8From2byte(const std::uint8_t* p);
    static bool convertSwitch(std::uint8_t value, std::uint8_t mask) { return (value & mask) != 0; }
    // The part whose voice receives voice-block messages: 0 in the voice state, otherwise the
    // assistant's part set control.
    static std::uint8_t getPartSetControl(Assistant* assistant);

protected:
    const std::uint32_t index;
    const std::uint8_t size;
};

} // namespace CMA_vst_rack_qx
