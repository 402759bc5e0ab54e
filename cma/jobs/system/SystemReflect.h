#pragma once

#include "cma/jobs/JobReceiver.h"

namespace ContSrv_vst_rack_qx {
class Data;
}

namespace CMA_vst_rack_qx {

// Loads the system settings of a system data file into the live system model. Its job event
// does nothing (the base answer, JOB::Result_Accepted): the system is loaded only when the content
// service reports a loaded system file.
class SystemReflect : public JobReceiver {
public:
    using JobReceiver::JobReceiver;

    // The file at path into the live system model; a file that cannot be read leaves the model
    // at its initial values (sent). Either way the system's edit flag is cleared. The read's
    // result: JOB::Result_Done or JOB::Result_ContentUnavailable.
    unsigned int reflectSystemContents(const char* path);
    // The system content layout from the buffer's position into the live system model.
    void recallSystemData(ContSrv_vst_rack_qx::Data* data);

private:
    unsigned int reflectSystemFile(const char* path);
};

} // namespace CMA_vst_rack_qx
