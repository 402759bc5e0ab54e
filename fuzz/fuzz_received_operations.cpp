// Hands arbitrary bytes, as they could arrive from the instrument after the assistant's header
// tests, to the receive tree the holder builds (the operation handlers and the parameter leaves)
// over the served model set, without updaters. The first input byte picks the state and whether
// the bytes are a parameter change or a request; the rest, copied into an exactly sized block, is
// the message from its address bytes on.
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModelServer.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "fuzz/ReceivedMessageFuzz.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace CMA_vst_rack_qx;

struct Tree {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    CoreModelServer models{&manager, {{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true}};
    Assistant assistant{&manager, nullptr, 16};
    SystemExclusiveHolder holder{assistant.getGeneralStateTool()};

    Tree() { assistant.setCoreModel(&models); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Tree* tree = new Tree;
    krqx::fuzz::routeReceivedMessage(tree->holder, tree->assistant, data, size);
    return 0;
}
