#pragma once

#include "bda/blocks/voice/VoiceBlockTargets.h"
#include "bda/executers/BlockLayout.h"

namespace BDA_vst_rack_qx {

// Where the rows of the multi blocks find their leaves: the scope's multi and arpeggio models; a
// part's leaves are those of the block's type index. The common arpeggio block uses the voice
// blocks' arpCommon8 and arpCommon16.
ParamLeaf multiName(const BlockScope& scope);
ParamLeaf multiCommon8(const BlockScope& scope);
ParamLeaf multiMeq8(const BlockScope& scope);
ParamLeaf multiMefFx(const BlockScope& scope);
ParamLeaf multiMef8(const BlockScope& scope);
ParamLeaf multiPart8(const BlockScope& scope);
ParamLeaf multiPartEq8(const BlockScope& scope);
ParamLeaf multiPartArp8(const BlockScope& scope);
ParamLeaf multiPartArp16(const BlockScope& scope);
ParamLeaf multiAudioInput8(const BlockScope& scope);
// The live system settings, whichever model the block works on (none without them).
ParamLeaf liveSystem8(const BlockScope& scope);

// The sixteen parts' insertion switches, seven to a byte from byte 80 downwards. Receiving
// switches every part's insertion off first, so that exactly the parts the bytes name end on.
void convertInsertionSwitches(const BlockScope& scope, std::uint8_t* data, BulkDumpType direction);
// A part's voice (bytes 1 to 3): a received selection is corrected as a whole (a bank outside
// the voice banks keeps the part's own, the program stays within its bank) before it is written.
void convertPartVoice(const BlockScope& scope, std::uint8_t* data, BulkDumpType direction);

} // namespace BDA_vst_rack_qx
