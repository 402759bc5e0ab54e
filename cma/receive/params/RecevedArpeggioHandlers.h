#pragma once

#include "cma/receive/params/RecevedBlockLocators.h"
#include "cma/receive/params/RecevedForVoiceMode.h"
#include "cma/receive/params/RecevedParams.h"

namespace CMA_vst_rack_qx {

// The received-parameter handlers of the arpeggio model. Part blocks take the part from the
// address's middle byte; the ForVoiceMode forms serve the voice addresses (40 30 and 46 30), in
// the voice state only, on part 1.

class RecevedArpeggioCommonParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::arpeggioCommonParam8> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedArpeggioCommonParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::arpeggioCommonParam16> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedArpeggioPartParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::arpeggioPartParam8, 0x00> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedArpeggioPartParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::arpeggioPartParam16, 0x00> {
public:
    using RecevedParams::RecevedParams;
};

// The flags the instrument reports per arpeggio part.
class RecevedArpeggioPartFlagParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::arpeggioPartFlagParam8, 0x00> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedArpeggioCommonParam8ForVoiceMode
    : public RecevedForVoiceMode<RecevedArpeggioCommonParam8> {
public:
    using RecevedForVoiceMode::RecevedForVoiceMode;
};

class RecevedArpeggioCommonParam16ForVoiceMode
    : public RecevedForVoiceMode<RecevedArpeggioCommonParam16> {
public:
    using RecevedForVoiceMode::RecevedForVoiceMode;
};

class RecevedArpeggioPartParam8ForVoiceMode
    : public RecevedForVoiceMode<RecevedArpeggioPartParam8> {
public:
    using RecevedForVoiceMode::RecevedForVoiceMode;
};

class RecevedArpeggioPartParam16ForVoiceMode
    : public RecevedForVoiceMode<RecevedArpeggioPartParam16> {
public:
    using RecevedForVoiceMode::RecevedForVoiceMode;
};

class RecevedArpeggioPartFlagParam8ForVoiceMode
    : public RecevedForVoiceMode<RecevedArpeggioPartFlagParam8> {
public:
    using RecevedForVoiceMode::RecevedForVoiceMode;
};

} // namespace CMA_vst_rack_qx
