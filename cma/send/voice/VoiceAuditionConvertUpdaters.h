#pragma once

#include "cma/send/UpdaterToSendMIDIMeassage.h"
#include "cma/send/voice/VoiceConvertUpdater.h"

namespace CMA_vst_rack_qx {

// The audition settings of a voice travel as parameter changes only (no tone-generator code):
// the 8-bit block (note and velocity shift) and the 16-bit block (phrase number).
using VoiceAuditionParam8ConvertUpdater =
    VoiceConvertUpdater<UpdaterToSendMIDIMeassage<unsigned char>, unsigned char>;
using VoiceAuditionParam16ConvertUpdater =
    VoiceConvertUpdater<UpdaterToSendMIDIMeassage<unsigned short>, unsigned short>;

} // namespace CMA_vst_rack_qx
