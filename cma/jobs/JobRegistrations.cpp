#include "cma/jobs/JobLists.h"

#include <vector>

namespace CMA_vst_rack_qx {

std::span<const JobRegistration> assistantJobRegistrations() {
    // One line per job, in the order of the assistant's lists: the job list first, then the
    // store list. The bulk jobs are appended by the bulk-dump library.
    static const std::vector<JobRegistration> registrations = {};
    return registrations;
}

} // namespace CMA_vst_rack_qx
