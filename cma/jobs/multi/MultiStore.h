#pragma once

#include "cma/jobs/multi/MultiRecallBase.h"

namespace CMA_vst_rack_qx {

// Writes the live multi into a multi content.
class MultiStoreBase : public MultiRecallBase {
public:
    using MultiRecallBase::MultiRecallBase;

    // The live multi for parts parts as content (type, number), its knobs centred for pattern
    // and song multis. JOB::Result_Done; JOB::Result_ContentUnavailable when the content cannot
    // be opened.
    unsigned int storeMultiFile(ContSrv_vst_rack_qx::_ContType type, unsigned int number,
                                unsigned int parts);
    // storeMultiFile, then the content named after the live multi.
    unsigned int storeMultiContents(ContSrv_vst_rack_qx::_ContType type, unsigned int number,
                                    unsigned int parts);
};

// Stores the live multi as a user multi and, on request, copies the current multi's mixing
// voices to it. Request: u8 destination user multi number, u8 copy the mixing voices. The store's
// outcome (1 or the failure) goes into the reply's next slot; a successful store answers
// JOB::Result_Accepted, as its end is reported once the content service has checked the copied
// voices. The multi's edit flag is cleared either way.
class JobMixStore : public MultiStoreBase {
public:
    using MultiStoreBase::MultiStoreBase;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
};

// The voice content number of a part of a stored multi is not provided: the job answers
// JOB::Result_OutOfRange with 0xFFFFFFFF in the reply (JOB::Result_NoHolder without a request or
// reply). Request: u32 content type, u32 multi number, u32 part (not used).
class GetVceContNumberFromMltCont : public MultiRecallBase {
public:
    using MultiRecallBase::MultiRecallBase;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    unsigned int getContentsNumberFromContents();
};

} // namespace CMA_vst_rack_qx
