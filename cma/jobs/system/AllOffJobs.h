#pragma once

#include "cma/jobs/JobReceiver.h"
#include "cma/jobs/JobTools.h"

namespace CMA_vst_rack_qx {

// A job that runs one switch-off of the toolbox on every part. No request; JOB::Result_Done.
template <void (JobTools::*TurnOff)()> class AllOffJob : public JobReceiver {
public:
    using JobReceiver::JobReceiver;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* /*in*/,
                           EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) override {
        if (getTools() != nullptr) {
            (getTools()->*TurnOff)();
        }
        return JOB::Result_Done;
    }
};

// Every part's "Insertion Switch" off.
class ExecInsEffAllOff : public AllOffJob<&JobTools::turnoffAllInsertionSwitch> {
public:
    using AllOffJob::AllOffJob;
};
// Every arpeggio part's "Switch" off.
class ExecArpSwAllOff : public AllOffJob<&JobTools::turnoffAllArpeggioSwitch> {
public:
    using AllOffJob::AllOffJob;
};

} // namespace CMA_vst_rack_qx
