#pragma once

#include "cma/receive/params/ReceivedBlockLocators.h"
#include "cma/receive/params/ReceivedNameParams.h"
#include "cma/receive/params/ReceivedParams.h"

namespace CMA_vst_rack_qx {

// The received-parameter handlers of the voice blocks (the common 8-bit and element 8-bit
// blocks have handlers of their own). A change is written into the voice that voice-block
// messages address (part 1's in the voice state, the part set control's otherwise); a request
// is answered from part 1's voice. Element blocks take the element (or drum key) from the
// address's middle byte.

// A voice name character; ':' is stored as a space.
class RecevedVoiceCommonName
    : public ReceivedNameParams<21, &ReceivedBlocks::voiceName, ReceivedSingleBlock, true> {
public:
    using ReceivedNameParams::ReceivedNameParams;
};

class RecevedVoiceElementParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::voiceElementParam16, 0x00> {
public:
    using ReceivedParams::ReceivedParams;
};

// How the voice's insertion effects are connected.
class RecevedVoiceInsertionParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::voiceInsertionParam8> {
public:
    using ReceivedParams::ReceivedParams;
};

// The voice's insertion L effect block.
class RecevedVoiceInsertionParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::voiceInsertionParam16,
                            ReceivedSingleBlock, ReceivedDecoding::Effect> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedVoiceInsertionAParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::voiceInsertionAParam16,
                            ReceivedSingleBlock, ReceivedDecoding::Effect> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedVoiceInsertionBParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::voiceInsertionBParam16,
                            ReceivedSingleBlock, ReceivedDecoding::Effect> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedVoiceAuditionParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::voiceAuditionParam8> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedVoiceAuditionParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::voiceAuditionParam16> {
public:
    using ReceivedParams::ReceivedParams;
};

} // namespace CMA_vst_rack_qx
