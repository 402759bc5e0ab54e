#pragma once

#include "cma/send/StringUpdaterToSendMIDIMeassage.h"
#include "cma/send/voice/VoiceConvertUpdater.h"

namespace CMA_vst_rack_qx {

// Sends a voice's name, one parameter change per character position at the normal or drum
// address, each introduced by the part-set control in the multi state.
using VoiceCommonNameConvertUpdater =
    VoiceConvertUpdater<StringUpdaterToSendMIDIMeassage, unsigned char>;

} // namespace CMA_vst_rack_qx
