#pragma once

#include "cma/receive/params/RecevedBlockLocators.h"
#include "cma/receive/params/RecevedNameParams.h"
#include "cma/receive/params/RecevedParams.h"

namespace CMA_vst_rack_qx {

// The received-parameter handlers of the voice blocks (the common 8-bit and element 8-bit
// blocks have handlers of their own). A change is written into the voice that voice-block
// messages address (part 1's in the voice state, the part set control's otherwise); a request
// is answered from part 1's voice. Element blocks take the element (or drum key) from the
// address's middle byte.

// A voice name character; ':' is stored as a space.
class RecevedVoiceCommonName
    : public RecevedNameParams<21, &RecevedBlocks::voiceName, RecevedSingleBlock, true> {
public:
    using RecevedNameParams::RecevedNameParams;
};

class RecevedVoiceElementParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::voiceElementParam16, 0x00> {
public:
    using RecevedParams::RecevedParams;
};

// How the voice's insertion effects are connected.
class RecevedVoiceInsertionParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::voiceInsertionParam8> {
public:
    using RecevedParams::RecevedParams;
};

// The voice's insertion L effect block.
class RecevedVoiceInsertionParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::voiceInsertionParam16,
                           RecevedSingleBlock, RecevedDecoding::Effect> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedVoiceInsertionAParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::voiceInsertionAParam16,
                           RecevedSingleBlock, RecevedDecoding::Effect> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedVoiceInsertionBParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::voiceInsertionBParam16,
                           RecevedSingleBlock, RecevedDecoding::Effect> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedVoiceAuditionParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::voiceAuditionParam8> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedVoiceAuditionParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::voiceAuditionParam16> {
public:
    using RecevedParams::RecevedParams;
};

} // namespace CMA_vst_rack_qx
