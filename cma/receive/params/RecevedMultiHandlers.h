#pragma once

#include "cma/receive/params/RecevedBlockLocators.h"
#include "cma/receive/params/RecevedForVoiceMode.h"
#include "cma/receive/params/RecevedNameParams.h"
#include "cma/receive/params/RecevedParams.h"

namespace CMA_vst_rack_qx {

// The received-parameter handlers of the multi model's common, effect, master, part EQ and
// audio-input blocks (the multi's part voice and part blocks have handlers of their own). Part
// blocks take the part from the address's middle byte, the audio-input parts the middle byte
// minus 0x40. The ForVoiceMode forms serve the same blocks at the voice addresses, in the voice
// state only, on part 1.

// A multi name character; ':' is stored as a space.
class RecevedMultiCommonName
    : public RecevedNameParams<21, &RecevedBlocks::multiName, RecevedSingleBlock, true> {
public:
    using RecevedNameParams::RecevedNameParams;
};

class RecevedMultiCommonParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::multiCommonParam8> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedMultiReverbParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::multiReverbParam8> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedMultiReverbParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::multiReverbParam16, RecevedSingleBlock,
                           RecevedDecoding::Effect> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedMultiChorusParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::multiChorusParam8> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedMultiChorusParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::multiChorusParam16, RecevedSingleBlock,
                           RecevedDecoding::Effect> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedMultiMasterEqParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::multiMasterEqParam8> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedMultiMasterEffParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::multiMasterEffParam8> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedMultiMasterEffParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::multiMasterEffParam16,
                           RecevedSingleBlock, RecevedDecoding::Effect> {
public:
    using RecevedParams::RecevedParams;
};

// The multi's insertion effect blocks A and B.
class RecevedMultiInsertionAParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::multiInsertionAParam16,
                           RecevedSingleBlock, RecevedDecoding::Effect> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedMultiInsertionBParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::multiInsertionBParam16,
                           RecevedSingleBlock, RecevedDecoding::Effect> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedMultiPartEqParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::multiPartEqParam8, 0x00> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedMultiAudioInPartParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::multiAudioInPartParam8, 0x40> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedMultiReverbParam8ForVoiceMode : public RecevedForVoiceMode<RecevedMultiReverbParam8> {
public:
    using RecevedForVoiceMode::RecevedForVoiceMode;
};

class RecevedMultiReverbParam16ForVoiceMode
    : public RecevedForVoiceMode<RecevedMultiReverbParam16> {
public:
    using RecevedForVoiceMode::RecevedForVoiceMode;
};

class RecevedMultiChorusParam8ForVoiceMode : public RecevedForVoiceMode<RecevedMultiChorusParam8> {
public:
    using RecevedForVoiceMode::RecevedForVoiceMode;
};

class RecevedMultiChorusParam16ForVoiceMode
    : public RecevedForVoiceMode<RecevedMultiChorusParam16> {
public:
    using RecevedForVoiceMode::RecevedForVoiceMode;
};

class RecevedMultiPartEqParam8ForVoiceMode : public RecevedForVoiceMode<RecevedMultiPartEqParam8> {
public:
    using RecevedForVoiceMode::RecevedForVoiceMode;
};

} // namespace CMA_vst_rack_qx
