#pragma once

#include "cma/send/multi/MultiAudioInputPartParam8ConvertUpdater.h"
#include "cma/send/system/SystemEditFlagUpdater.h"
#include "cma/send/system/VoiceStateTgUpdater.h"

namespace CMA_vst_rack_qx {

// Sends an audio-input part of the system settings: parameter changes in every state, with
// 0x40 + the audio-input part in the middle byte; tone-generator commands (0xF0000300 | the
// audio-input part) in the voice state only. Its edit mark is the system settings'.
class SystemAudioInputPartParam8ConvertUpdater
    : public VoiceStateTgUpdater<SystemEditFlagUpdater<MultiAudioInputPartParam8ConvertUpdater>,
                                 unsigned char> {
public:
    using VoiceStateTgUpdater::VoiceStateTgUpdater;
};

} // namespace CMA_vst_rack_qx
