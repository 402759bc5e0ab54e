// Hands arbitrary bytes to the model assistant's system-exclusive entry, as the console passes
// every message it does not consume, with the whole model set, its updaters and its receive tree
// behind it. The first input byte picks the state (bits 0-1), the change origin the message
// comes with (bits 2-3) and the device-number setting (bits 4-5); the rest, copied into an
// exactly sized block, is the message.
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/send/SendMessageBridge.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using namespace CMA_vst_rack_qx;

constexpr unsigned int kDeviceNumber = 43;

struct Served {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    SendMessageBridge bridge;
    Assistant assistant{
        &manager, CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true}, &bridge};
};

const unsigned int states[] = {
    StmcSrv_vst_rack_qx::StateTyp_GeneralVoice, StmcSrv_vst_rack_qx::StateTyp_GeneralMulti,
    StmcSrv_vst_rack_qx::StateTyp_GeneralDemo, StmcSrv_vst_rack_qx::StateTyp_GeneralMain};
const unsigned int origins[] = {7, 12, 18, 27};
const unsigned char devices[] = {16, 0, 5, 17};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Served* served = new Served;
    if (size == 0) {
        return 0;
    }
    const std::uint8_t control = data[0];
    Assistant& assistant = served->assistant;
    assistant.getGeneralStateTool()->changeState(states[control & 3]);
    assistant.getCoreModel()->system()->system().param8.set(devices[(control >> 4) & 3],
                                                            kDeviceNumber, false);

    const std::size_t length = size - 1;
    auto message = std::make_unique<std::uint8_t[]>(length == 0 ? 1 : length);
    if (length > 0) {
        std::memcpy(message.get(), data + 1, length);
    }
    if (assistant.receiveSystemExclusive(static_cast<unsigned int>(length), message.get(),
                                         origins[(control >> 2) & 3], 0) != 1) {
        __builtin_trap();
    }
    // Every origin pushed on the way is popped again.
    if (assistant.getGroupIdTool()->current() != GroupId_UserEdit) {
        __builtin_trap();
    }
    return 0;
}
