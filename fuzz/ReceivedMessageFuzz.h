#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SystemExclusiveHolder.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace krqx::fuzz {

// What every fuzz target of the receive side shares. The first input byte chooses the general
// state (bits 1 and 2) and whether the rest is a request (bit 0); the rest, copied into a buffer
// of exactly its own length so that a read past the message is caught, goes to the holder, under
// the change origin given for its kind (0: none pushed). Traps when the tree answers a result it
// never gives, or when a handler leaves a change origin pushed.
inline void routeReceivedMessage(CMA_vst_rack_qx::SystemExclusiveHolder& holder,
                                 CMA_vst_rack_qx::Assistant& assistant, const std::uint8_t* data,
                                 std::size_t size, unsigned int requestOrigin = 0,
                                 unsigned int changeOrigin = 0) {
    using namespace CMA_vst_rack_qx;
    static constexpr unsigned int states[] = {
        StmcSrv_vst_rack_qx::StateTyp_GeneralVoice, StmcSrv_vst_rack_qx::StateTyp_GeneralMulti,
        StmcSrv_vst_rack_qx::StateTyp_GeneralDemo, StmcSrv_vst_rack_qx::StateTyp_GeneralMain};
    if (size == 0) {
        return;
    }
    const std::uint8_t control = data[0];
    assistant.getGeneralStateTool()->changeState(states[(control >> 1) & 3]);
    const std::size_t length = size - 1;
    auto message = std::make_unique<std::uint8_t[]>(length == 0 ? 1 : length);
    if (length > 0) {
        std::memcpy(message.get(), data + 1, length);
    }
    const std::uint8_t* address = length > 0 ? message.get() : nullptr;
    const bool isRequest = (control & 1) != 0;
    const unsigned int origin = isRequest ? requestOrigin : changeOrigin;
    GroupIdManagementTool& origins = *assistant.getGroupIdTool();
    const unsigned int before = origins.current();
    if (origin != 0) {
        origins.setup(origin);
    }
    const int result = isRequest ? holder.receivedRequest(&assistant, address, length)
                                 : holder.receivedParameterChange(&assistant, address, length);
    if (origin != 0) {
        if (origins.current() != origin) {
            __builtin_trap(); // a handler left its change-origin bracket open
        }
        origins.returns();
    }
    if (origins.current() != before) {
        __builtin_trap();
    }
    if (result != ReceiveResult_Handled && result != ReceiveResult_NoHandler &&
        result != ReceiveResult_RefusedContent && result != ReceiveResult_RefusedState) {
        __builtin_trap(); // 26 never leaves a dispatcher
    }
}

} // namespace krqx::fuzz
