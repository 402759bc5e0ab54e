#pragma once

#include "cma/receive/params/ReceivedBlockLocators.h"
#include "cma/receive/params/ReceivedForVoiceMode.h"
#include "cma/receive/params/ReceivedParams.h"

namespace CMA_vst_rack_qx {

// The received-parameter handlers of the arpeggio model. Part blocks take the part from the
// address's middle byte; the ForVoiceMode forms serve the voice addresses (40 30 and 46 30), in
// the voice state only, on part 1.

class RecevedArpeggioCommonParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::arpeggioCommonParam8> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedArpeggioCommonParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::arpeggioCommonParam16> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedArpeggioPartParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::arpeggioPartParam8, 0x00> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedArpeggioPartParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::arpeggioPartParam16, 0x00> {
public:
    using ReceivedParams::ReceivedParams;
};

// The flags the instrument reports per arpeggio part.
class RecevedArpeggioPartFlagParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::arpeggioPartFlagParam8, 0x00> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedArpeggioCommonParam8ForVoiceMode
    : public ReceivedForVoiceMode<RecevedArpeggioCommonParam8> {
public:
    using ReceivedForVoiceMode::ReceivedForVoiceMode;
};

class RecevedArpeggioCommonParam16ForVoiceMode
    : public ReceivedForVoiceMode<RecevedArpeggioCommonParam16> {
public:
    using ReceivedForVoiceMode::ReceivedForVoiceMode;
};

class RecevedArpeggioPartParam8ForVoiceMode
    : public ReceivedForVoiceMode<RecevedArpeggioPartParam8> {
public:
    using ReceivedForVoiceMode::ReceivedForVoiceMode;
};

class RecevedArpeggioPartParam16ForVoiceMode
    : public ReceivedForVoiceMode<RecevedArpeggioPartParam16> {
public:
    using ReceivedForVoiceMode::ReceivedForVoiceMode;
};

class RecevedArpeggioPartFlagParam8ForVoiceMode
    : public ReceivedForVoiceMode<RecevedArpeggioPartFlagParam8> {
public:
    using ReceivedForVoiceMode::ReceivedForVoiceMode;
};

} // namespace CMA_vst_rack_qx
