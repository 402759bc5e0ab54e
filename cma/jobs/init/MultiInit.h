#pragma once

#include "cma/jobs/JobReceiver.h"
#include "cma/model/multi/MultiParameterModel.h"

namespace CMA_vst_rack_qx {

// Resets the live multi to initial values: its common block (name, common settings, reverb,
// chorus, master EQ and effect, arpeggio common settings), selected parts (voice selection, EQ,
// part settings, arpeggio part, then the part's voice) and audio-input parts. The job's event id
// matters: built by a common-block reflect (EvtTyp_ReflectOfMultiCommonBlock or
// EvtTyp_ReflectOfDemoCommonBlock) it loads no voices into the parts.
class MultiInitBase : public JobReceiver {
public:
    using JobReceiver::JobReceiver;

    void initCommonBlock(bool force);
    // With gm the part takes the GM bank (part 9 the GM drum bank).
    void initPartBlock(unsigned int part, unsigned char gm, bool force);
    // Audio-input part 0 also resets both insertion blocks' type.
    void initAudioPartBlock(unsigned int audioPart, bool force);
    // The part's 55 settings, each to the initial value the part gives it.
    virtual void initPartBlockParam8(unsigned int part, MultiParameterModel::PartNode& node,
                                     bool force);
};

// The mix initialisation job. Request: u8 whole mix, u8 GM, u8 common, u16 part mask, u8
// audio-input parts (bit 0 the first, bit 1 the second).
class JobMixInit : public MultiInitBase {
public:
    using MultiInitBase::MultiInitBase;

    // Stops the arpeggio, initialises under the reflect-multi status, marks the multi edited
    // and sends the change-mix message. JOB::Result_Done.
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    // The initialisation itself, under GroupId_Derived: with all every part and both audio-input
    // parts (their insertion and arpeggio switches off first), else the parts of partMask and
    // the audio-input parts of audioParts; the common block with common or all, named "GM" with
    // gm. JOB::Result_Done.
    unsigned int initMix(unsigned char all, unsigned char gm, unsigned char common,
                         unsigned short partMask, unsigned char audioParts);
};

} // namespace CMA_vst_rack_qx
