#pragma once

#include "bda/executers/BlockLayout.h"

namespace BDA_vst_rack_qx {

// The system settings' blocks, as the executer of each walks them. They work on the live system
// model and answer SUCCESS_RECEIVED_SYSTEM_BULK in both directions.
extern const BlockLayout systemCommonLayout;
extern const BlockLayout systemPartAdLayout;
extern const BlockLayout systemCommonMeqLayout;
extern const BlockLayout systemCommonMefLayout;
extern const BlockLayout systemMicroTuningLayout;
extern const BlockLayout systemMicroTuningNameLayout;
extern const BlockLayout systemUserQuickSetupLayout;
extern const BlockLayout systemSeqLayout;

} // namespace BDA_vst_rack_qx
