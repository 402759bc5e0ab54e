#pragma once

#include "cma/jobs/JobReceiver.h"

namespace ContSrv_vst_rack_qx {
class Data;
}

namespace CMA_vst_rack_qx {

// Stores the live system settings as the system content and tells the instrument.
class SystemStore : public JobReceiver {
public:
    using JobReceiver::JobReceiver;

    // No request. JOB::Result_Done, after the system's edit flag was cleared and the store
    // message sent; JOB::Result_ContentUnavailable, with nothing else done, when the content
    // cannot be opened.
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    // Appends the live system model in the system content layout.
    void escapeSystemData(ContSrv_vst_rack_qx::Data* data);

private:
    unsigned int storeSystemFile();
};

} // namespace CMA_vst_rack_qx
