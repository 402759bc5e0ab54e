#pragma once

#include "cma/model/ModelParams.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

class Assistant;

// What the control-change handlers share: the blocks of a part, its receive switches and the
// way to the tone generator. Every accessor answers null (or off) for a part beyond the
// sixteenth and for a model set that lacks the block, so that no handler reaches past a model.
namespace ControlChangeSupport {

// Multi part "param8": the receive switches the handlers consult.
constexpr unsigned int ReceiveControlChange = 24;
constexpr unsigned int ReceiveBankSelect = 25;
constexpr unsigned int ReceiveVolumeExpression = 29;
constexpr unsigned int ReceivePan = 30;
constexpr unsigned int ReceiveSustain = 31;
constexpr unsigned int ReceiveModulationWheel = 32;
constexpr unsigned int NoSwitch = 0xFF;

// The multi or the demo state: the parts' receive switches count.
bool switchesCount(Assistant* assistant);
// The part's multi "param8", its voice's common "param8".
ModelParams<unsigned char>* multiPart(Assistant* assistant, unsigned char part);
ModelParams<unsigned char>* voiceCommon(Assistant* assistant, unsigned char part);
// The part's switch index is 1 (NoSwitch counts as on).
bool switchOn(Assistant* assistant, unsigned char part, unsigned int index);
// "Receive Control Change" of the part is 1, and so is the extra switch unless it is NoSwitch.
bool receives(Assistant* assistant, unsigned char part, unsigned int extra = NoSwitch);
// In the multi and demo states the part receives (with the extra switch); elsewhere true.
bool gatePasses(Assistant* assistant, unsigned char part, unsigned int extra = NoSwitch);
// The block a part's parameter is set in: the voice common in the voice state, the multi part
// elsewhere; index is the voice's or the part's as fits.
ModelParams<unsigned char>* voiceOrPart(Assistant* assistant, unsigned char part,
                                        unsigned int voiceIndex, unsigned int partIndex,
                                        unsigned int& index);
// (0xB0 | part, number, value) to the bridge under command.
void sendControlChange(Assistant* assistant, std::uint32_t command, unsigned char part,
                       unsigned char number, unsigned char value);

} // namespace ControlChangeSupport
} // namespace CMA_vst_rack_qx
