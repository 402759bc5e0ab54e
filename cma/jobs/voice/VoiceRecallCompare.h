#pragma once

#include "cma/jobs/voice/VoiceReflect.h"

namespace CMA_vst_rack_qx {

// Compares a part's edited voice with its stored one: entering (mode 1) puts the edited voice
// aside in the part's compare buffer and shows the stored voice; leaving (mode 0) brings the
// edited voice back. Request: u8 mode, u32 part. JOB::Result_OutOfRange for another mode or a
// part without a compare buffer.
class VoiceRecallCompare : public VoiceReflect {
public:
    using VoiceReflect::VoiceReflect;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    // Leaving: the put-aside voice back into part, with its waveforms. JOB::Result_Done.
    unsigned int recallVoiceContents(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    // Entering: part's voice into data.
    void escapeVoiceContents(ContSrv_vst_rack_qx::Data* data, unsigned int part);

protected:
    // The part's compare buffer rewound to its start, or null for a part beyond the buffers.
    ContSrv_vst_rack_qx::Data* compareBuffer(unsigned int part);
    // The request's mode and part with the part's compare buffer: JOB::Result_Done, or
    // JOB::Result_NoHolder and JOB::Result_OutOfRange as the jobs answer them.
    unsigned int readCompareRequest(EvtSrv_vst_rack_qx::MemoryHolder* in, unsigned int& mode,
                                    unsigned int& part, ContSrv_vst_rack_qx::Data*& buffer);
    // Reads the request and runs leave (mode 0) or enter (mode 1) on the part's buffer.
    template <typename Leave, typename Enter>
    unsigned int runCompare(EvtSrv_vst_rack_qx::MemoryHolder* in, Leave leave, Enter enter);
};

// The same during the store dialog: entering closes the update switches of the multi, the part's
// voice and the arpeggio after putting the voice aside (nothing is shown); leaving opens them and
// brings the voice back.
class VoiceRecallCompareAtPreStore : public VoiceRecallCompare {
public:
    using VoiceRecallCompare::VoiceRecallCompare;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
};

} // namespace CMA_vst_rack_qx
