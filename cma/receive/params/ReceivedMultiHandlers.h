#pragma once

#include "cma/receive/params/ReceivedBlockLocators.h"
#include "cma/receive/params/ReceivedForVoiceMode.h"
#include "cma/receive/params/ReceivedNameParams.h"
#include "cma/receive/params/ReceivedParams.h"

namespace CMA_vst_rack_qx {

// The received-parameter handlers of the multi model's common, effect, master, part EQ and
// audio-input blocks (the multi's part voice and part blocks have handlers of their own). Part
// blocks take the part from the address's middle byte, the audio-input parts the middle byte
// minus 0x40. The ForVoiceMode forms serve the same blocks at the voice addresses, in the voice
// state only, on part 1.

// A multi name character; ':' is stored as a space.
class RecevedMultiCommonName
    : public ReceivedNameParams<21, &ReceivedBlocks::multiName, ReceivedSingleBlock, true> {
public:
    using ReceivedNameParams::ReceivedNameParams;
};

class RecevedMultiCommonParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::multiCommonParam8> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedMultiReverbParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::multiReverbParam8> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedMultiReverbParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::multiReverbParam16,
                            ReceivedSingleBlock, ReceivedDecoding::Effect> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedMultiChorusParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::multiChorusParam8> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedMultiChorusParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::multiChorusParam16,
                            ReceivedSingleBlock, ReceivedDecoding::Effect> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedMultiMasterEqParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::multiMasterEqParam8> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedMultiMasterEffParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::multiMasterEffParam8> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedMultiMasterEffParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::multiMasterEffParam16,
                            ReceivedSingleBlock, ReceivedDecoding::Effect> {
public:
    using ReceivedParams::ReceivedParams;
};

// The multi's insertion effect blocks A and B.
class RecevedMultiInsertionAParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::multiInsertionAParam16,
                            ReceivedSingleBlock, ReceivedDecoding::Effect> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedMultiInsertionBParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::multiInsertionBParam16,
                            ReceivedSingleBlock, ReceivedDecoding::Effect> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedMultiPartEqParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::multiPartEqParam8, 0x00> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedMultiAudioInPartParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::multiAudioInPartParam8, 0x40> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedMultiReverbParam8ForVoiceMode : public ReceivedForVoiceMode<RecevedMultiReverbParam8> {
public:
    using ReceivedForVoiceMode::ReceivedForVoiceMode;
};

class RecevedMultiReverbParam16ForVoiceMode
    : public ReceivedForVoiceMode<RecevedMultiReverbParam16> {
public:
    using ReceivedForVoiceMode::ReceivedForVoiceMode;
};

class RecevedMultiChorusParam8ForVoiceMode : public ReceivedForVoiceMode<RecevedMultiChorusParam8> {
public:
    using ReceivedForVoiceMode::ReceivedForVoiceMode;
};

class RecevedMultiChorusParam16ForVoiceMode
    : public ReceivedForVoiceMode<RecevedMultiChorusParam16> {
public:
    using ReceivedForVoiceMode::ReceivedForVoiceMode;
};

class RecevedMultiPartEqParam8ForVoiceMode : public ReceivedForVoiceMode<RecevedMultiPartEqParam8> {
public:
    using ReceivedForVoiceMode::ReceivedForVoiceMode;
};

} // namespace CMA_vst_rack_qx
