#pragma once

#include "cma/jobs/multi/MultiReflect.h"

namespace CMA_vst_rack_qx {

// Compares the edited multi with the stored one. Entering (mode 1) puts the multi aside in the
// multi compare buffer (its knobs centred) with every edited part's voice in that part's voice
// compare buffer, then shows the current stored multi; leaving (mode 0) brings the edited multi
// back, each part with its put-aside voice, or its stored voice when none was put aside. Request:
// u8 mode. JOB::Result_OutOfRange for another mode or a missing compare buffer.
class MixRecallCompare : public MultiReflect {
public:
    using MultiReflect::MultiReflect;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    unsigned int escapeMixContents(ContSrv_vst_rack_qx::Data* buffer);
    unsigned int recallMixContents(ContSrv_vst_rack_qx::Data* buffer, unsigned int& count);

protected:
    // The multi compare buffer rewound to its start (null when missing).
    ContSrv_vst_rack_qx::Data* compareBuffer();
};

// The multi comparison of the store dialog: entering puts the multi (without voices) aside in
// the multi state and closes the update switches; leaving opens them and, in the multi state,
// brings the multi back with each part's stored voice.
class MultiRecallCompareAtPreStore : public MixRecallCompare {
public:
    using MixRecallCompare::MixRecallCompare;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    unsigned int setupCompare(ContSrv_vst_rack_qx::Data* buffer);
    unsigned int cancelCompare(ContSrv_vst_rack_qx::Data* buffer);
};

} // namespace CMA_vst_rack_qx
