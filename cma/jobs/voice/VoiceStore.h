#pragma once

#include "cma/jobs/voice/VoiceRecallBase.h"

namespace CMA_vst_rack_qx {

// Stores the voice of part 0 (the voice state's edit buffer) as a user voice, with its name,
// categories and the user waveforms it plays, and tells the instrument. Request: u8 bank select
// MSB, u8 LSB, u8 program number. JOB::Result_Done, or the store's failure code. The part's edit
// flag is cleared and the dialog's progress set to 100 whether or not the content was written.
class JobVoiceStore : public VoiceRecallBase {
public:
    using VoiceRecallBase::VoiceRecallBase;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    // Writes part's voice as the voice content number. The records the state does not give the
    // voice keep what the destination held, or in the multi state those of the voice the
    // selected part plays. JOB::Result_Done; JOB::Result_ContentUnavailable when the content
    // cannot be opened.
    unsigned int storeVoiceFile(unsigned int number, unsigned int part);
    // storeVoiceFile, then on success the name and the related waveforms.
    unsigned int storeVoiceContents(unsigned int number, unsigned int part);
    // Registers the user waveforms of part's elements as the voice's related files.
    unsigned int setRelatedWaveform(unsigned int number, unsigned int part);

protected:
    // The dialog's progress at 100, sent at once.
    void finishProgress();
};

// Stores the voice of any part, after bringing the part's settings into the voice. A mixing voice
// that does not exist yet needs room among the mixing voices (JOB::Result_MixingVoiceFull or
// JOB::Result_ContentServiceFailed, nothing changed). Every other part playing the stored voice
// is marked edited. Request: u32 part (taken modulo 16), u8 MSB, u8 LSB, u8 program number.
class JobMixVoiceStore : public JobVoiceStore {
public:
    using JobVoiceStore::JobVoiceStore;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
};

} // namespace CMA_vst_rack_qx
