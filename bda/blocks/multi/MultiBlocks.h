#pragma once

#include "bda/executers/BlockLayout.h"

namespace BDA_vst_rack_qx {

// The multi blocks, as the executer of each walks them. The multi's reverb and chorus blocks are
// the voice blocks' (they always work on the multi model).
extern const BlockLayout multiCommonLayout;
extern const BlockLayout multiCommonArpLayout;
extern const BlockLayout multiCommonMeqLayout;
extern const BlockLayout multiCommonMefLayout;
extern const BlockLayout multiPartLayout;
extern const BlockLayout multiPartArpLayout;
extern const BlockLayout multiPartAdLayout;

} // namespace BDA_vst_rack_qx
