#pragma once

#include "cma/receive/params/RecevedBlockLocators.h"
#include "cma/receive/params/RecevedNameParams.h"
#include "cma/receive/params/RecevedParams.h"

namespace CMA_vst_rack_qx {

// The received-parameter handlers of the system model's audio-input, master, micro-tuning,
// quick-setup and sequencer blocks (the global 8-bit and 16-bit blocks have handlers of their
// own). The instance comes from the address's middle byte: audio-input part minus 0x40, micro
// tuning minus 0x30 (its name minus 0x50), quick setup minus 0x60.

class RecevedSystemAudioInPartParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::systemAudioInPartParam8, 0x40> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedSystemMasterEqParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::systemMasterEqParam8> {
public:
    using RecevedParams::RecevedParams;
};

// The master effect's on/off switch.
class RecevedSystemMasterEffParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::systemMasterEffParam8> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedSystemMasterEffParam16
    : public RecevedParams<unsigned short, &RecevedBlocks::systemMasterEffParam16,
                           RecevedSingleBlock, RecevedDecoding::Effect> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedSystemMicroTuningParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::systemMicroTuningParam8, 0x30> {
public:
    using RecevedParams::RecevedParams;
};

// A micro-tuning name character, stored as received.
class RecevedMicroTuningName
    : public RecevedNameParams<21, &RecevedBlocks::microTuningName, 0x50, false> {
public:
    using RecevedNameParams::RecevedNameParams;
};

// A quick-setup name character (eight per name), stored as received.
class RecevedQuickSetupName
    : public RecevedNameParams<9, &RecevedBlocks::quickSetupName, 0x60, false> {
public:
    using RecevedNameParams::RecevedNameParams;
};

class RecevedSystemQuickSetupParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::systemQuickSetupParam8, 0x60> {
public:
    using RecevedParams::RecevedParams;
};

class RecevedSystemSeqSetupParam8
    : public RecevedParams<unsigned char, &RecevedBlocks::systemSeqSetupParam8> {
public:
    using RecevedParams::RecevedParams;
};

} // namespace CMA_vst_rack_qx
