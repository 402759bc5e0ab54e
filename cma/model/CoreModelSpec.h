#pragma once

#include "cma/model/multi/MultiModelSpec.h"
#include "cma/model/system/SystemModelSpec.h"
#include "cma/model/voice/VoiceModelSpec.h"
#include "cma/model/wave/WaveformModelSpec.h"

namespace CMA_vst_rack_qx {

// The sizes of a model set (the arpeggio and additional models take none) and whether its
// models are served in this process only. A plain record, copied by value.
struct CoreModelSpec {
    MultiModelSpec multiSpec;
    VoiceModelSpec voiceSpec;
    WaveformModelSpec waveformSpec;
    SystemModelSpec systemSpec;
    // Start the models as in-process servers instead of published ones.
    bool localServer;
};

} // namespace CMA_vst_rack_qx
