#pragma once

#include "bda/executers/BlockLayout.h"

namespace BDA_vst_rack_qx {

// Where the rows of the system blocks find their leaves: always the live system model's. A micro
// tuning, quick setup or audio-input part is the block's type index; none is found (and nothing
// converted) for an index the model lacks.
ParamLeaf system8(const BlockScope& scope);
ParamLeaf system16(const BlockScope& scope);
ParamLeaf systemMeq8(const BlockScope& scope);
ParamLeaf systemMefFx(const BlockScope& scope);
ParamLeaf systemMef8(const BlockScope& scope);
ParamLeaf systemAudioInput8(const BlockScope& scope);
ParamLeaf microTuning8(const BlockScope& scope);
ParamLeaf microTuningName(const BlockScope& scope);
ParamLeaf quickSetup8(const BlockScope& scope);
ParamLeaf quickSetupName(const BlockScope& scope);
ParamLeaf sequencer8(const BlockScope& scope);

} // namespace BDA_vst_rack_qx
