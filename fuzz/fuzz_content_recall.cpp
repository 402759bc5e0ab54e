// Content data from outside read as a stored multi or voice: into the live model set of the whole
// model assistant (in the voice or multi state), and into a temporary model set. The first input
// byte picks the reader and the state; the rest is the content's payload. A reader may take any
// part of it but never reads past it, and never reports more parts than the model holds. The
// live models are set back to their start images after each input.
#include "cma/assistant/Assistant.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobTools.h"
#include "cma/jobs/multi/MultiReflect.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/send/SendMessageBridge.h"

#include "fuzz/CoreModelStartState.h"

#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace CMA_vst_rack_qx;

// In-process ports only, and the content client's failed connection given up at once.
struct InProcessOnly {
    InProcessOnly() {
        for (const char* transport :
             {"EVTSRV_STOP_THREAD", "EVTSRV_STOP_FIFO", "EVTSRV_STOP_SOCKET"}) {
            setenv(transport, "", 1);
        }
        setenv("EVTSRV_CONNECT_RETRY_TIMES", "1", 1);
        setenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0", 1);
    }
};

struct Served {
    InProcessOnly environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    SendMessageBridge bridge;
    Assistant assistant{
        &manager, CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true}, &bridge};
    MultiReflect* reflect = nullptr;
    krqx::fuzz::ModelStartState start{
        [this] { return krqx::fuzz::liveModels(*assistant.getCoreModel()); }};

    Served() {
        std::vector<JobReceiver*> found;
        if (assistant.getJobReceiver(EvtTyp_ReflectOfMulti, found)) {
            reflect = dynamic_cast<MultiReflect*>(found.front());
        }
    }
};

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Served* served = new Served;
    if (size == 0 || served->reflect == nullptr) {
        return 0;
    }
    const std::uint8_t control = bytes[0];
    ContSrv_vst_rack_qx::Data data(ContSrv_vst_rack_qx::OpenMode_Read,
                                   static_cast<unsigned int>(size - 1));
    std::copy(bytes + 1, bytes + size, data.getPayload());
    served->assistant.getGeneralStateTool()->changeState(
        (control & 4) != 0 ? StmcSrv_vst_rack_qx::StateTyp_GeneralVoice
                           : StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    JobTools& tools = *served->assistant.getJobTools();
    unsigned int parts = 0;
    switch (control & 3) {
    case 0:
        served->reflect->recallMultiData(&data, parts);
        check(parts <= 16);
        break;
    case 1:
        served->reflect->recallVoiceData(&data, (control >> 4) & 0x0F);
        break;
    default: {
        TemporaryCoreModel* model = tools.createTemporaryModel();
        if ((control & 3) == 2) {
            tools.deserializeMultiDataToTemporaryModel(model, &data, parts);
            check(parts <= 16);
        } else {
            tools.deserializeVoiceDataToTemporaryModel(model, &data, (control >> 4) & 0x0F);
        }
        tools.destroyTemporaryModel(model);
        break;
    }
    }
    check(data.currentOffset(0) <= data.getLength());
    served->start.restore();
    return 0;
}
