/*
 * Supplies the address and data of a part's parameter changes where they depart from the plain
 * per-part form. convertValue chooses by index: detune is split into nibbles, while a receive
 * switch or insertion switch is packed together with its neighbours, because one message carries
 * several switches. The neighbours are read from the model, and the changed switch is taken from
 * the value passed in.
 */
#include "cma/send/multi/PartParam8SysExSpecIFaceTableForMultiMode.h"

#include "cma/model/ParentNodeIndex.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"

#include "syssrv/modelsrv/ModelLeavesBase.h"

namespace CMA_vst_rack_qx {
namespace {

// Marks a bit that belongs to no parameter; it stays 0 in the packed byte.
constexpr int NoSwitch = -1;
constexpr unsigned int GroupSum = 3;
constexpr unsigned int BitSum = 7;
// Per receive-switch group (MP_RECEIVE_SWITCH1 to 3), the parameter index of bits 0 to 6.
constexpr int receiveSwitchBitTable[GroupSum][BitSum] = {
    {NoSwitch, NoSwitch, 24, 25, 26, 27, 28},
    {29, 30, 31, 32, NoSwitch, 33, 34},
    {35, 36, 37, 38, 39, 40, 41},
};

// Finds the group that holds a switch: 33 is in group 1, while an index outside the table, such as
// 42, gives -1.
int groupOf(unsigned int index) {
    for (unsigned int g = 0; g < GroupSum; ++g) {
        for (int bit : receiveSwitchBitTable[g]) {
            if (bit == static_cast<int>(index)) {
                return static_cast<int>(g);
            }
        }
    }
    return -1;
}

} // namespace

unsigned char PartParam8SysExSpecIFaceTableForMultiMode::addressMid(unsigned int state,
                                                                    unsigned int index) {
    if (index == InsertionSwitchIndex) {
        return byteOf(state, index, 1);
    }
    return PartParamsSysExSpecIFaceTableForMultiMode::addressMid(state, index);
}

unsigned int PartParam8SysExSpecIFaceTableForMultiMode::convertValue(
    ModelSrv_vst_rack_qx::ModelPart* part, unsigned int, unsigned int index, unsigned char value) {
    // For example, 0x5A becomes 5 * 128 + 10 = 650, which yields the data bytes 5 and 10.
    if (index == DetuneIndex) {
        // Two data bytes of seven bits each carry the high and the low nibble.
        return ((value >> 4u) << 7u) | (value & 0x0Fu);
    }
    if (index >= ReceiveSwitchFirst && index <= ReceiveSwitchLast) {
        return receiveSwitchBits(part, index, value);
    }
    if (index == InsertionSwitchIndex) {
        return insertionSwitchMask(part, value);
    }
    return value;
}

unsigned char PartParam8SysExSpecIFaceTableForMultiMode::receiveSwitchBits(
    ModelSrv_vst_rack_qx::ModelPart* block, unsigned int index, unsigned char value) {
    const int group = groupOf(index);
    if (group < 0) {
        return 0;
    }
    // If the block is not a leaf of this type, the other switches of the group count as off.
    auto* leaf = dynamic_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<unsigned char>*>(block);
    unsigned char bits = 0;
    for (unsigned int bit = 0; bit < BitSum; ++bit) {
        const int source = receiveSwitchBitTable[group][bit];
        if (source == NoSwitch) {
            continue;
        }
        unsigned char on = 0;
        if (source == static_cast<int>(index)) {
            on = value;
        } else if (leaf != nullptr) {
            leaf->get(on, static_cast<unsigned int>(source), false);
        }
        // Only the exact value 1 counts as on. Turning on index 31 while 29 is the only other one
        // on sets bits 2 and 0, giving 5.
        if (on == 1) {
            bits = static_cast<unsigned char>(bits | (1u << bit));
        }
    }
    return bits;
}

unsigned int PartParam8SysExSpecIFaceTableForMultiMode::insertionSwitchMask(
    ModelSrv_vst_rack_qx::ModelPart* block, unsigned char value) {
    const unsigned int own = parentNodeIndex(block);
    unsigned int mask = value == 1 && own < 16 ? 1u << own : 0u;
    auto* multi = block != nullptr ? dynamic_cast<MultiParameterModel*>(block->getRoot()) : nullptr;
    // Without a multi at the root, the mask holds just this part's own bit.
    if (multi == nullptr) {
        return mask;
    }
    // Bit k is part k's switch; parts beyond the mask's 16 bits have no place in it.
    for (unsigned int p = 0; p < multi->partSum && p < 16; ++p) {
        MultiParameterModel::PartNode* node = multi->part(p);
        // The part's own bit was already set from the new value, so its stored switch is not
        // consulted. Switching part 3 on while only part 0 is on gives 1 + 8 = 9.
        if (node == nullptr || p == own) {
            continue;
        }
        unsigned char on = 0;
        node->param8.get(on, InsertionSwitchIndex, false);
        if (on == 1) {
            mask |= 1u << p;
        }
    }
    return mask;
}

} // namespace CMA_vst_rack_qx
