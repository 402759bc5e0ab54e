#pragma once

#include "cma/jobs/JobResult.h"

namespace EvtSrv_vst_rack_qx {
class MemoryHolder;
}

namespace CMA_vst_rack_qx {

class JobTools;

// A job of the model assistant: one unit of work that answers one job event id. The toolbox is
// shared by every job and not owned.
class JobReceiver {
public:
    JobReceiver(JobTools* tools, unsigned int eventType) : tools_(tools), eventType_(eventType) {}
    virtual ~JobReceiver() = default;
    JobReceiver(const JobReceiver&) = delete;
    JobReceiver& operator=(const JobReceiver&) = delete;

    // Runs the job with the request payload (after the event header; null for a job without
    // one) and may append its own values to the reply (null when the sender wants no answer),
    // behind the first slot, which belongs to the dispatcher. Answers a JOB::Result code; a job
    // that does nothing answers JOB::Result_Accepted.
    virtual unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* /*request*/,
                                   EvtSrv_vst_rack_qx::MemoryHolder* /*reply*/) {
        return JOB::Result_Accepted;
    }

    unsigned int getEventType() const { return eventType_; }
    JobTools* getTools() const { return tools_; }

private:
    JobTools* tools_;
    unsigned int eventType_;
};

} // namespace CMA_vst_rack_qx
