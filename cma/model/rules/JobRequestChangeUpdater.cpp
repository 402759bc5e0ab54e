#include "cma/model/rules/JobRequestChangeUpdater.h"

#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobReceiver.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace CMA_vst_rack_qx {

namespace {
constexpr unsigned int ProgramNumberIndex = 0;
constexpr unsigned int PayloadStart = 28;
} // namespace

JobRequestChangeUpdater::JobRequestChangeUpdater(ModelParams<unsigned char>& block,
                                                 JobReceiver& receiver,
                                                 GeneralStateManagementTool* /*states*/)
    : receiver_(receiver) {
    watch(block);
}

void JobRequestChangeUpdater::exec(ModelSrv_vst_rack_qx::ModelPart* /*block*/,
                                   const unsigned char& value, unsigned int index) {
    if (index != ProgramNumberIndex)
        return;
    EvtSrv_vst_rack_qx::MemoryHolder request(JobEventPayloadSize);
    EvtSrv_vst_rack_qx::MemoryHolder reply(JobEventPayloadSize);
    request.writeU32(value);
    request.writeU8(1);
    // The job reads its request from the start of the payload.
    request.seek(PayloadStart, 0);
    receiver_.execEvent(&request, &reply);
}

} // namespace CMA_vst_rack_qx
