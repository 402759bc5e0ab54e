#pragma once

#include "cma/send/PartParamsSysExSpecIFaceTableForMultiMode.h"
#include "cma/send/addresses/MultiUpdaterTables.h"

namespace CMA_vst_rack_qx {

// The multi part block's addresses (multi state only) with the block's own rules:
// - the part number goes into the middle byte of the part addresses; the insertion switch,
//   which the instrument keeps as one mask of all parts in the multi common block, keeps its
//   own middle byte;
// - the receive switches travel as three bit fields built from all switches of their group;
// - detune travels as its two nibbles;
// - the insertion switch travels as the mask of every part's switch (bit k: part k).
// The changed value stands for its own index; every other value is read from the block (and,
// for the mask, from the other parts of the block's multi).
class PartParam8SysExSpecIFaceTableForMultiMode
    : public PartParamsSysExSpecIFaceTableForMultiMode<unsigned char, 55, sysExMultiPartParam8Table,
                                                       sysExSpecMultiPartParam8Table> {
public:
    static constexpr unsigned int DetuneIndex = 13;
    static constexpr unsigned int ReceiveSwitchFirst = 24;
    static constexpr unsigned int ReceiveSwitchLast = 41;
    static constexpr unsigned int InsertionSwitchIndex = 54;

    unsigned char addressMid(unsigned int state, unsigned int index) override;
    unsigned int convertValue(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int state,
                              unsigned int index, unsigned char value) override;

    // The bit field of the receive-switch group that index belongs to (0 for another index).
    static unsigned char receiveSwitchBits(ModelSrv_vst_rack_qx::ModelPart* block,
                                           unsigned int index, unsigned char value);
    // The insertion switches of all parts of block's multi as a mask, with value for the part
    // of block; a block outside a multi counts only itself.
    static unsigned int insertionSwitchMask(ModelSrv_vst_rack_qx::ModelPart* block,
                                            unsigned char value);
};

} // namespace CMA_vst_rack_qx
