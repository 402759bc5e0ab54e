#pragma once

#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobReceiver.h"

namespace CMA_vst_rack_qx {

// The bases of the bulk jobs: the bulk-dump library derives its jobs from them, overrides the
// request operation and appends them to the assistant's bulk list. The job event carries no
// request; execEvent runs the request operation and answers its result. The bases' own request
// operations do nothing and answer JOB::Result_Accepted.

class JobSystemBulkBase : public JobReceiver {
public:
    explicit JobSystemBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobSystemBulk) {}
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    virtual unsigned int requestSystemBulk();
};

class JobMixBulkBase : public JobReceiver {
public:
    explicit JobMixBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobMixBulk) {}
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    virtual unsigned int requestMixBulk();
};

class JobNormalVoiceBulkBase : public JobReceiver {
public:
    explicit JobNormalVoiceBulkBase(JobTools* tools)
        : JobReceiver(tools, EvtTyp_JobNormalVoiceBulk) {}
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    virtual unsigned int requestNormalVoiceBulk();
};

class JobDrumVoiceBulkBase : public JobReceiver {
public:
    explicit JobDrumVoiceBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobDrumVoiceBulk) {}
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    virtual unsigned int requestDrumVoiceBulk();
};

class JobAllBulkBase : public JobReceiver {
public:
    explicit JobAllBulkBase(JobTools* tools) : JobReceiver(tools, EvtTyp_JobAllBulk) {}
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    virtual unsigned int requestAllBulk();
};

} // namespace CMA_vst_rack_qx
