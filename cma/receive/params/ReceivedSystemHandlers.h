#pragma once

#include "cma/receive/params/ReceivedBlockLocators.h"
#include "cma/receive/params/ReceivedNameParams.h"
#include "cma/receive/params/ReceivedParams.h"

namespace CMA_vst_rack_qx {

// The received-parameter handlers of the system model's audio-input, master, micro-tuning,
// quick-setup and sequencer blocks (the global 8-bit and 16-bit blocks have handlers of their
// own). The instance comes from the address's middle byte: audio-input part minus 0x40, micro
// tuning minus 0x30 (its name minus 0x50), quick setup minus 0x60.

class RecevedSystemAudioInPartParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::systemAudioInPartParam8, 0x40> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedSystemMasterEqParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::systemMasterEqParam8> {
public:
    using ReceivedParams::ReceivedParams;
};

// The master effect's on/off switch.
class RecevedSystemMasterEffParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::systemMasterEffParam8> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedSystemMasterEffParam16
    : public ReceivedParams<unsigned short, &ReceivedBlocks::systemMasterEffParam16,
                            ReceivedSingleBlock, ReceivedDecoding::Effect> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedSystemMicroTuningParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::systemMicroTuningParam8, 0x30> {
public:
    using ReceivedParams::ReceivedParams;
};

// A micro-tuning name character, stored as received.
class RecevedMicroTuningName
    : public ReceivedNameParams<21, &ReceivedBlocks::microTuningName, 0x50, false> {
public:
    using ReceivedNameParams::ReceivedNameParams;
};

// A quick-setup name character (eight per name), stored as received.
class RecevedQuickSetupName
    : public ReceivedNameParams<9, &ReceivedBlocks::quickSetupName, 0x60, false> {
public:
    using ReceivedNameParams::ReceivedNameParams;
};

class RecevedSystemQuickSetupParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::systemQuickSetupParam8, 0x60> {
public:
    using ReceivedParams::ReceivedParams;
};

class RecevedSystemSeqSetupParam8
    : public ReceivedParams<unsigned char, &ReceivedBlocks::systemSeqSetupParam8> {
public:
    using ReceivedParams::ReceivedParams;
};

} // namespace CMA_vst_rack_qx
