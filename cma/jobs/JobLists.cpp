/*
 * Turns registration lines into live receivers, looks them up by event id and deletes those it
 * made. Building appends raw pointers that the job and store lists own until clearing, while bulk
 * pointers are only forgotten.
 */
#include "cma/jobs/JobLists.h"

#include "cma/jobs/JobReceiver.h"
#include "cma/jobs/JobResult.h"

namespace CMA_vst_rack_qx {

JobLists::~JobLists() {
    clear();
}

// Appends without clearing first, so a second call adds a second receiver for each event.
void JobLists::build(std::span<const JobRegistration> registrations, JobTools* tools) {
    for (const JobRegistration& registration : registrations) {
        if (registration.list == JobListKind::Bulk || registration.make == nullptr) {
            continue;
        }
        ReceiverList& list = registration.list == JobListKind::Store ? store_ : jobs_;
        // release() hands ownership to the raw pointer list; from here only clear() deletes the
        // job.
        list.push_back(registration.make(tools, registration.eventType).release());
    }
}

void JobLists::clear() {
    for (ReceiverList* owned : {&jobs_, &store_}) {
        for (JobReceiver* receiver : *owned) {
            delete receiver;
        }
        owned->clear();
    }
    bulk_.clear();
}

unsigned int JobLists::run(const ReceiverList& list, unsigned int eventType,
                           EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) {
    for (JobReceiver* receiver : list) {
        if (receiver == nullptr || receiver->getEventType() != eventType) {
            continue;
        }
        const unsigned int result = receiver->execEvent(in, out);
        // Only 15 passes the event on; a failure such as 2 also ends the search.
        if (result != JOB::Result_NotHandled) {
            return result;
        }
    }
    return JOB::Result_NotHandled;
}

bool JobLists::find(unsigned int eventType, std::vector<JobReceiver*>& found) const {
    for (const ReceiverList* list : {&jobs_, &store_, &bulk_}) {
        for (JobReceiver* receiver : *list) {
            if (receiver != nullptr && receiver->getEventType() == eventType) {
                found.push_back(receiver);
                return true;
            }
        }
    }
    return false;
}

} // namespace CMA_vst_rack_qx
