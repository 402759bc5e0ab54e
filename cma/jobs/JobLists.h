#pragma once

#include <memory>
#include <span>
#include <vector>

namespace EvtSrv_vst_rack_qx {
class MemoryHolder;
}

namespace CMA_vst_rack_qx {

class JobReceiver;
class JobTools;

// The list a job belongs to: the store jobs answer under the dialog's "Execute" indicator, the
// bulk jobs belong to the bulk-dump library, every other job is in the job list.
enum class JobListKind : unsigned char { Jobs, Store, Bulk };

// One line of the table of jobs the assistant builds: the event the job answers, its list and
// how it is made.
struct JobRegistration {
    unsigned int eventType;
    JobListKind list;
    std::unique_ptr<JobReceiver> (*make)(JobTools* tools, unsigned int eventType);
};

// The maker of a job class constructed from the toolbox and its event id.
template <class Job> std::unique_ptr<JobReceiver> makeJob(JobTools* tools, unsigned int eventType) {
    return std::make_unique<Job>(tools, eventType);
}

// The jobs the model assistant builds, in the order of its lists.
std::span<const JobRegistration> assistantJobRegistrations();

// The assistant's three receiver lists. The job and store lists own their receivers; the bulk
// list is filled and owned by the bulk-dump library and only borrowed here.
class JobLists {
public:
    using ReceiverList = std::vector<JobReceiver*>;

    JobLists() = default;
    // Deletes the jobs of the job and store lists; the bulk list is only emptied.
    ~JobLists();
    JobLists(const JobLists&) = delete;
    JobLists& operator=(const JobLists&) = delete;

    // Makes every job of registrations with tools and appends it to its list, in table order.
    // A registration for the bulk list is refused (those jobs are not the assistant's to make).
    void build(std::span<const JobRegistration> registrations, JobTools* tools);
    // Deletes the job and store lists' receivers and empties all three lists.
    void clear();

    ReceiverList& jobs() { return jobs_; }
    ReceiverList& store() { return store_; }
    ReceiverList& bulk() { return bulk_; }

    // Offers the event to every receiver of list whose event type matches, in order, until one
    // answers something other than JOB::Result_NotHandled; that answer, or
    // JOB::Result_NotHandled when none took it.
    static unsigned int run(const ReceiverList& list, unsigned int eventType,
                            EvtSrv_vst_rack_qx::MemoryHolder* in,
                            EvtSrv_vst_rack_qx::MemoryHolder* out);
    // Appends the first receiver of the event, searching the job, store and bulk lists in this
    // order; false, with found unchanged, when none answers it.
    bool find(unsigned int eventType, std::vector<JobReceiver*>& found) const;

private:
    ReceiverList jobs_;
    ReceiverList store_;
    ReceiverList bulk_;
};

} // namespace CMA_vst_rack_qx
