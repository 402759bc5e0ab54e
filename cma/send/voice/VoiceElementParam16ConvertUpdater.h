#pragma once

#include "cma/send/UpdaterToSendBulkMeassage.h"
#include "cma/send/voice/VoiceElementConvertUpdater.h"

namespace CMA_vst_rack_qx {

// The 16-bit block of an element or drum key (the wave number).
using VoiceElementParam16ConvertUpdater =
    VoiceElementConvertUpdater<UpdaterToSendBulkMeassage<unsigned short, 1>, unsigned short>;

} // namespace CMA_vst_rack_qx
