#pragma once

#include "cma/model/ModelLeafStr.h"
#include "cma/model/ModelParams.h"
#include "cma/receive/params/ReceivedParamBase.h"

#include "syssrv/modelsrv/ModelLeafString.h"

namespace CMA_vst_rack_qx {

class Assistant;

// Where each received-parameter handler finds its block in the assistant's model set. Every
// locator answers null when the model set, the model or the instance does not exist. The voice
// locators take, for a change, the voice that voice-block messages address (part 1's in the
// voice state, the part set control's otherwise) and, for a request, part 1's voice in every
// state; every other locator ignores the access.
namespace ReceivedBlocks {

using ModelSrv_vst_rack_qx::ModelLeafString;
using Param16 = ModelParams<unsigned short>;
using Param8 = ModelParams<unsigned char>;

// The multi model: common, effects and master (no instance), parts and audio-input parts.
ModelLeafString<21>* multiName(Assistant*, unsigned int, ReceiveAccess);
Param8* multiCommonParam8(Assistant*, unsigned int, ReceiveAccess);
Param8* multiReverbParam8(Assistant*, unsigned int, ReceiveAccess);
Param16* multiReverbParam16(Assistant*, unsigned int, ReceiveAccess);
Param8* multiChorusParam8(Assistant*, unsigned int, ReceiveAccess);
Param16* multiChorusParam16(Assistant*, unsigned int, ReceiveAccess);
Param8* multiMasterEqParam8(Assistant*, unsigned int, ReceiveAccess);
Param8* multiMasterEffParam8(Assistant*, unsigned int, ReceiveAccess);
Param16* multiMasterEffParam16(Assistant*, unsigned int, ReceiveAccess);
Param16* multiInsertionAParam16(Assistant*, unsigned int, ReceiveAccess);
Param16* multiInsertionBParam16(Assistant*, unsigned int, ReceiveAccess);
Param8* multiPartVoice(Assistant*, unsigned int part, ReceiveAccess);
Param8* multiPartParam8(Assistant*, unsigned int part, ReceiveAccess);
Param8* multiPartEqParam8(Assistant*, unsigned int part, ReceiveAccess);
Param8* multiAudioInPartParam8(Assistant*, unsigned int part, ReceiveAccess);

// The voice models; elements by element (or drum key) index.
ModelLeafString<21>* voiceName(Assistant*, unsigned int, ReceiveAccess access);
Param8* voiceCommonParam8(Assistant*, unsigned int, ReceiveAccess access);
Param8* voiceElementParam8(Assistant*, unsigned int element, ReceiveAccess access);
Param16* voiceElementParam16(Assistant*, unsigned int element, ReceiveAccess access);
Param8* voiceInsertionParam8(Assistant*, unsigned int, ReceiveAccess access);
Param16* voiceInsertionParam16(Assistant*, unsigned int, ReceiveAccess access);
Param16* voiceInsertionAParam16(Assistant*, unsigned int, ReceiveAccess access);
Param16* voiceInsertionBParam16(Assistant*, unsigned int, ReceiveAccess access);
Param8* voiceAuditionParam8(Assistant*, unsigned int, ReceiveAccess access);
Param16* voiceAuditionParam16(Assistant*, unsigned int, ReceiveAccess access);

// The arpeggio model; parts by part index.
Param8* arpeggioCommonParam8(Assistant*, unsigned int, ReceiveAccess);
Param16* arpeggioCommonParam16(Assistant*, unsigned int, ReceiveAccess);
Param8* arpeggioPartParam8(Assistant*, unsigned int part, ReceiveAccess);
Param16* arpeggioPartParam16(Assistant*, unsigned int part, ReceiveAccess);
Param8* arpeggioPartFlagParam8(Assistant*, unsigned int part, ReceiveAccess);

// The system model; audio-input parts, micro tunings and quick setups by index.
Param8* systemParam8(Assistant*, unsigned int, ReceiveAccess);
Param16* systemParam16(Assistant*, unsigned int, ReceiveAccess);
Param8* systemAudioInPartParam8(Assistant*, unsigned int part, ReceiveAccess);
Param8* systemMasterEqParam8(Assistant*, unsigned int, ReceiveAccess);
Param8* systemMasterEffParam8(Assistant*, unsigned int, ReceiveAccess);
Param16* systemMasterEffParam16(Assistant*, unsigned int, ReceiveAccess);
Param8* systemMicroTuningParam8(Assistant*, unsigned int scale, ReceiveAccess);
ModelLeafString<21>* microTuningName(Assistant*, unsigned int scale, ReceiveAccess);
Param8* systemQuickSetupParam8(Assistant*, unsigned int setup, ReceiveAccess);
ModelLeafString<9>* quickSetupName(Assistant*, unsigned int setup, ReceiveAccess);
Param8* systemSeqSetupParam8(Assistant*, unsigned int, ReceiveAccess);

} // namespace ReceivedBlocks

} // namespace CMA_vst_rack_qx
