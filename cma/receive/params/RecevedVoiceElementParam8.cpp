/*
 * Unpacks the switch boxes of a voice element, where one message carries several parameters. The
 * same group lookup decides the byte count and the write, so a grouped index is never handled as a
 * single value.
 */
#include "cma/receive/params/RecevedVoiceElementParam8.h"

#include <array>

namespace CMA_vst_rack_qx {

namespace {

constexpr ReceivedBit ControlBoxBits[] = {{1, 0, 22}, {1, 1, 23}, {1, 2, 24},
                                          {1, 3, 25}, {1, 4, 26}, {1, 5, 27}};
constexpr ReceivedBit LfoBoxBits[] = {{1, 0, 28}, {1, 1, 29}, {1, 2, 30}};
constexpr std::array<ReceivedBitGroup, 2> ElementBitGroups = {{
    {22, 27, ControlBoxBits},
    {28, 30, LfoBoxBits},
}};

} // namespace

unsigned int RecevedVoiceElementParam8::dataBytesNeeded() const {
    const ReceivedBitGroup* group = bitGroupOf(ElementBitGroups, index);
    return group != nullptr ? group->dataBytes() : 1u;
}

void RecevedVoiceElementParam8::write(Assistant* assistant, ModelParams<unsigned char>& block,
                                      unsigned int instance, const std::uint8_t* data) {
    if (const ReceivedBitGroup* group = bitGroupOf(ElementBitGroups, index)) {
        // The addressed index only picks the group: bytes 0x00 and 0x05 sent to 29 write 28 and 30
        // from set bits and 29 from a clear one.
        writeBits(assistant, data, group->bits, [&](std::uint8_t target, unsigned char value) {
            block.set(value, target, true);
        });
        return;
    }
    ReceivedParams::write(assistant, block, instance, data);
}

} // namespace CMA_vst_rack_qx
