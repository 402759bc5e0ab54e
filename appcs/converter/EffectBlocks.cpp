/*
 * Fills the master EQ block from an older effect record, through two byte-to-parameter tables that
 * together set parameters 0 to 17 once each.
 */
#include "appcs/converter/EffectBlocks.h"

#include "cma/effects/MasterEqNode.h"

namespace ContSrv_vst_rack_qx::EffectBlocks {

void setMasterEq(CMA_vst_rack_qx::MasterEqNode& node, const OlderRecord& record, unsigned int at) {
    // Older byte → parameter; bytes 11 and 15 are not read.
    struct Source {
        unsigned char byte;
        unsigned char index;
    };
    constexpr Source levels[] = {{0, 0},   {2, 2},   {3, 3},   {4, 4},   {6, 6},   {7, 7},  {8, 8},
                                 {10, 10}, {12, 11}, {14, 13}, {16, 14}, {18, 16}, {19, 17}};
    constexpr Source frequencies[] = {{1, 1}, {5, 5}, {9, 9}, {13, 12}, {17, 15}};
    auto& block = node.getParam8();
    for (const Source& s : levels) {
        block.set(record.byte(at + s.byte), s.index, false);
    }
    block.changeCorrectType(false);
    for (const Source& s : frequencies) {
        block.set(record.byte(at + s.byte), s.index, false);
    }
    // The rule is switched off on the block itself, so it has to be turned on again here for later
    // writes to that block.
    block.changeCorrectType(true);
}

} // namespace ContSrv_vst_rack_qx::EffectBlocks
