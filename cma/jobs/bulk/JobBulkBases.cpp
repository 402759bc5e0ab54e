/*
 * Each execEvent leaves both memory holders untouched and returns what its class's virtual request
 * method answers. An override in a derived job is therefore reached through the same event entry,
 * and its result goes back to the sender unchanged.
 */
#include "cma/jobs/bulk/JobBulkBases.h"

namespace CMA_vst_rack_qx {

unsigned int JobSystemBulkBase::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* /*in*/,
                                          EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    return requestSystemBulk();
}

// Runs when the derived job has no override, so Accepted here does not mean that data was sent.
unsigned int JobSystemBulkBase::requestSystemBulk() {
    return JOB::Result_Accepted;
}

unsigned int JobMixBulkBase::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* /*in*/,
                                       EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    return requestMixBulk();
}

unsigned int JobMixBulkBase::requestMixBulk() {
    return JOB::Result_Accepted;
}

unsigned int JobNormalVoiceBulkBase::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* /*in*/,
                                               EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    return requestNormalVoiceBulk();
}

unsigned int JobNormalVoiceBulkBase::requestNormalVoiceBulk() {
    return JOB::Result_Accepted;
}

unsigned int JobDrumVoiceBulkBase::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* /*in*/,
                                             EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    return requestDrumVoiceBulk();
}

unsigned int JobDrumVoiceBulkBase::requestDrumVoiceBulk() {
    return JOB::Result_Accepted;
}

// The all-bulk job has a request of its own; it does not run the other four.
unsigned int JobAllBulkBase::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* /*in*/,
                                       EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    return requestAllBulk();
}

unsigned int JobAllBulkBase::requestAllBulk() {
    return JOB::Result_Accepted;
}

} // namespace CMA_vst_rack_qx
