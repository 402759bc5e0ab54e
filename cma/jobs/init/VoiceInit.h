#pragma once

#include "cma/jobs/voice/VoiceRecallBase.h"

namespace CMA_vst_rack_qx {

// Resets the voice of a part to the initial normal or drum voice, wholly or by blocks, elements
// or drum keys. The blocks that are not reset are sent to the instrument again unchanged, so that
// it holds the whole voice afresh. Parts are taken modulo 16.
class JobVoiceInitBase : public VoiceRecallBase {
public:
    using VoiceRecallBase::VoiceRecallBase;

    // The records of the voice outside the voice model: in the voice state the multi's reverb,
    // chorus and the part's EQ; the arpeggio as the state gives it to the voice (never during
    // the console's voice change); the voice's audition.
    void initializeToCommon2Block(unsigned int part);
    // Sends those records again: the part's EQ, then the arpeggio the voice owns.
    void skipToCommon2Block(unsigned int part);
    // The common and insertion blocks reset for voiceType, or sent again with the multi's reverb
    // and chorus.
    void initializeToCommon1Block(unsigned int part, unsigned char voiceType);
    void skipToCommon1Block(unsigned int part);
    void initializeToElementBlock(unsigned int part, unsigned int element, bool withWave);
    void skipToElementBlock(unsigned int part, unsigned int element);

protected:
    // The job's frame: JOB::Result_WrongState outside the voice state (nothing read), the
    // request read, init() run on part 0 with the reflect-voice status set, then part 0's
    // waveforms reflected, its edit flag set and the change-voice message sent.
    template <typename Init>
    unsigned int runOnEditBuffer(EvtSrv_vst_rack_qx::MemoryHolder* in, Init init);
    // The steps around the elements: the send-tone-generator status, the common blocks reset
    // or sent again, the voice's tone-generator store and the records outside the voice model.
    template <typename Elements>
    unsigned int initializeVoice(unsigned int part, unsigned char voiceType, bool common,
                                 Elements elements);
    // The voice's element count ("Number of Element", within its element slots).
    unsigned int elementSum(unsigned int part);
};

// The initial normal voice. Request: u8 whole voice, u8 with wave, u8 common, u8 element mask.
class JobVoiceInitNormal : public JobVoiceInitBase {
public:
    using JobVoiceInitBase::JobVoiceInitBase;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    // Elements whose bit of elementMask is set (every one with all) are reset, keeping their
    // waveform unless withWave; the others sent again. JOB::Result_Done.
    unsigned int initialize(unsigned int part, unsigned char all, unsigned char withWave,
                            unsigned char common, unsigned char elementMask);
};

// The initial drum voice. Request: u8 whole voice, u8 with wave, u8 common, u8 key switch, u8 key.
class JobVoiceInitDrum : public JobVoiceInitBase {
public:
    using JobVoiceInitBase::JobVoiceInitBase;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    // Every key with all, else only key when keySwitch is 1. JOB::Result_Done.
    unsigned int initialize(unsigned int part, unsigned char all, unsigned char withWave,
                            unsigned char common, unsigned char keySwitch, unsigned char key);
    // The keys selected in keys (count of them; null for none) are reset, the others sent
    // again; with all every key is first reset with its wave. JOB::Result_Done.
    unsigned int initialize(unsigned int part, unsigned char all, unsigned char withWave,
                            unsigned char common, unsigned char count, const bool* keys);
};

} // namespace CMA_vst_rack_qx
