#pragma once

#include "appcs/converter/OlderRecord.h"
#include "appcs/effects/EffectConverter.h"

namespace CMA_vst_rack_qx {
class MasterEqNode;
}

// How the conversions set an effect block of the current series from an older effect record:
// two type bytes, sixteen parameters as 7-bit pairs, then the block's own settings (return, pan,
// send to reverb, or the master effect's switch).
namespace ContSrv_vst_rack_qx::EffectBlocks {

inline constexpr unsigned int returnOffset = 34;
inline constexpr unsigned int panOffset = 35;
inline constexpr unsigned int chorusToReverbOffset = 36;
inline constexpr unsigned int masterSwitchOffset = 34;
// Effect blocks: the type index of the 16-bit leaf.
inline constexpr unsigned int typeIndex = 2;

// Rewrites the type and parameters of the record's block at offset at for the current series.
template <typename Node> void convertType(OlderRecord& record, unsigned int at, Node& node) {
    EffectConverter::convert(record.at(at), record.at(at + 1), record.at(at + 2), node);
}

// The effect type and parameters of the block at record offset at, as convertType left them:
// type MSB, type LSB (forced, so that the type is chosen even when the pair is unchanged),
// preset 0, then the sixteen parameters.
template <typename Node> void set(Node& node, const OlderRecord& record, unsigned int at) {
    constexpr unsigned int msb = 0;
    constexpr unsigned int lsb = 1;
    constexpr unsigned int preset = 4;
    constexpr unsigned int firstParameter = 5;
    constexpr unsigned int parameterSum = 16;
    auto& block = node.getParam16();
    block.set(record.byte(at), msb, false);
    block.set(record.byte(at + 1), lsb, true);
    block.set(0, preset, false);
    for (unsigned int i = 0; i < parameterSum; ++i) {
        block.set(static_cast<unsigned short>(record.pair(at + 2 + 2 * i)), firstParameter + i,
                  false);
    }
}

// The master EQ from the 20-byte older record at offset at: gains, Q values and shapes first,
// then the frequencies with the EQ's cross-parameter rule off, so that a stored low frequency
// below the peak shape's lowest is taken as it is.
void setMasterEq(CMA_vst_rack_qx::MasterEqNode& node, const OlderRecord& record, unsigned int at);

} // namespace ContSrv_vst_rack_qx::EffectBlocks
