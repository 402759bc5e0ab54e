/*
 * Turns messages for multi parts into writes on their 8-bit parameter blocks. dataBytesNeeded()
 * and write() sort index into the same cases, so each case reads only the bytes it asked for.
 * Bit-packed cases run through tables of data byte, bit and target, and whatever matches no case
 * goes to the base class.
 */
#include "cma/receive/params/RecevedMultiPartParam8.h"

#include <array>

namespace CMA_vst_rack_qx {

namespace {

constexpr ReceivedBit ReceiveSwitch1Bits[] = {
    {0, 2, 24}, {0, 3, 25}, {0, 4, 26}, {0, 5, 27}, {0, 6, 28}};
// Bit 4 carries nothing.
constexpr ReceivedBit ReceiveSwitch2Bits[] = {{0, 0, 29}, {0, 1, 30}, {0, 2, 31},
                                              {0, 3, 32}, {0, 5, 33}, {0, 6, 34}};
constexpr ReceivedBit ReceiveSwitch3Bits[] = {{0, 0, 35}, {0, 1, 36}, {0, 2, 37}, {0, 3, 38},
                                              {0, 4, 39}, {0, 5, 40}, {0, 6, 41}};
// Targets are parts.
constexpr ReceivedBit InsertionSwitchBits[] = {
    {3, 0, 0}, {3, 1, 1}, {3, 2, 2},  {3, 3, 3},  {3, 4, 4},  {3, 5, 5},  {3, 6, 6},  {2, 0, 7},
    {2, 1, 8}, {2, 2, 9}, {2, 3, 10}, {2, 4, 11}, {2, 5, 12}, {2, 6, 13}, {1, 0, 14}, {1, 1, 15}};

constexpr std::array<ReceivedBitGroup, 3> ReceiveSwitchGroups = {{
    {24, 28, ReceiveSwitch1Bits},
    {29, 34, ReceiveSwitch2Bits},
    {35, 41, ReceiveSwitch3Bits},
}};
// First and last index are equal because the sixteen bits spread over parts, not over neighbouring
// parameters.
constexpr ReceivedBitGroup InsertionSwitchGroup = {RecevedMultiPartParam8::InsertionSwitchIndex,
                                                   RecevedMultiPartParam8::InsertionSwitchIndex,
                                                   InsertionSwitchBits};

} // namespace

int RecevedMultiPartParam8::request(Assistant* assistant, const std::uint8_t* address) {
    // The insertion switch comes in at the common address, whose middle byte names no part, so it
    // must not be decoded as one.
    return requestToModel(assistant, index == InsertionSwitchIndex ? 0 : instanceOf(address));
}

unsigned int RecevedMultiPartParam8::dataBytesNeeded() const {
    if (index == DetuneIndex)
        return 2;
    if (index == InsertionSwitchIndex)
        return InsertionSwitchGroup.dataBytes();
    const ReceivedBitGroup* group = bitGroupOf(ReceiveSwitchGroups, index);
    return group != nullptr ? group->dataBytes() : 1u;
}

void RecevedMultiPartParam8::write(Assistant* assistant, ModelParams<unsigned char>& block,
                                   unsigned int instance, const std::uint8_t* data) {
    if (index == DetuneIndex) {
        // Bytes 0x08 and 0x05 give 0x85; the cast drops anything the shift moves above bit 7.
        block.set(static_cast<unsigned char>((data[0] << 4) | (data[1] & 0x0F)), index, true);
        return;
    }
    if (index == InsertionSwitchIndex) {
        writeBits(assistant, data, InsertionSwitchGroup.bits,
                  [&](std::uint8_t part, unsigned char on) {
                      // The block passed in is not used here: each bit finds its own part's block,
                      // and a part without one is skipped while the others are still written.
                      if (ModelParams<unsigned char>* partBlock =
                              locate(assistant, part, ReceiveAccess::Change))
                          partBlock->set(on, InsertionSwitchIndex, true);
                  });
        return;
    }
    if (const ReceivedBitGroup* group = bitGroupOf(ReceiveSwitchGroups, index)) {
        // Whichever index of the group was addressed, its whole table is written: a message for 30
        // also sets 29 and 31 to 34.
        writeBits(assistant, data, group->bits, [&](std::uint8_t target, unsigned char value) {
            block.set(value, target, true);
        });
        return;
    }
    ReceivedParams::write(assistant, block, instance, data);
}

} // namespace CMA_vst_rack_qx
