// The model assistant's job dispatch.
#include "cma/assistant/Assistant.h"
#include "cma/assistant/ModelSetAccess.h"
#include "cma/jobs/JobReceiver.h"
#include "cma/jobs/JobResult.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"

#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace CMA_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

// Values of the dialog's "Execute" indicator around a store job.
constexpr unsigned char StoreIndicator_Running = 0;
constexpr unsigned char StoreIndicator_Done = 1;
constexpr unsigned char StoreIndicator_Failed = 2;

// The job's result in the reply's first slot; the job's own values behind it stay.
void writeJobResult(MemoryHolder* out, unsigned int result) {
    if (out != nullptr && out->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0) == 0) {
        out->writeU8(static_cast<std::uint8_t>(result & 0xFF));
    }
}

// A failing store job and an event nobody takes are logged alike; only "Execute" and the
// result tell them apart.
void reportJobError(int line, const char* function) {
    UDebug::dumpError("%s:%d [%s] ", "Assistant", line, function);
    UDebug::dumpError("The event(job) Unknown error. \n");
}

} // namespace

unsigned int Assistant::receiveMain(const char* /*sender*/, unsigned int eventType,
                                    MemoryHolder* in, MemoryHolder* out) {
    const char* const function = __PRETTY_FUNCTION__;
    if (out != nullptr) {
        // The first slot is the dispatcher's: 0 until a job answers.
        out->writeU32(0);
    }
    unsigned int result = JobLists::run(jobs_.jobs(), eventType, in, out);
    if (result == JOB::Result_NotHandled) {
        result = JobLists::run(jobs_.bulk(), eventType, in, out);
    }
    if (result != JOB::Result_NotHandled) {
        writeJobResult(out, result);
        return EvtSrv_vst_rack_qx::EvtResult_Success;
    }

    setStoreIndicator(StoreIndicator_Running);
    result = JobLists::run(jobs_.store(), eventType, in, out);
    if (result == JOB::Result_NotHandled) {
        reportJobError(__LINE__, function);
        setStoreIndicator(StoreIndicator_Failed);
        return EvtSrv_vst_rack_qx::EvtResult_NotConnected;
    }
    writeJobResult(out, result);
    if (result == JOB::Result_Done) {
        setStoreIndicator(StoreIndicator_Done);
    } else if (result != JOB::Result_Accepted) {
        reportJobError(__LINE__, function);
        setStoreIndicator(StoreIndicator_Failed);
    }
    return EvtSrv_vst_rack_qx::EvtResult_Success;
}

void Assistant::setStoreIndicator(unsigned char value) {
    AdditionalParameterModel* additional = additionalModelOf(this);
    if (additional == nullptr) {
        return;
    }
    additional->dialogResult.param8.set(value, ADD::DialogResult_Execute, true);
    additional->flush(0);
}

bool Assistant::getJobReceiver(unsigned int eventType, std::vector<JobReceiver*>& found) const {
    return jobs_.find(eventType, found);
}

} // namespace CMA_vst_rack_qx
