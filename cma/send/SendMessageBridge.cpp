/*
 * Gives the outgoing calls neutral bodies, so a host implements just the ones it needs.
 */
#include "cma/send/SendMessageBridge.h"

namespace CMA_vst_rack_qx {

SendMessageBridge::~SendMessageBridge() = default;

void SendMessageBridge::sendTgCommand(std::uint32_t, const unsigned char*) {}

bool SendMessageBridge::queryTgCommand(std::uint32_t command, const unsigned char* request,
                                       unsigned char*, std::size_t) {
    // This call is virtual, so a host that overrides just the command path still sees each query
    // request pass by.
    sendTgCommand(command, request);
    return false;
}

void SendMessageBridge::sendMIDIChannelMessage(EvtSrv_vst_rack_qx::MemoryHolder&, unsigned int) {}

void SendMessageBridge::sendMIDICommonMessage(EvtSrv_vst_rack_qx::MemoryHolder&) {}

void SendMessageBridge::sendBdaMessage(unsigned short) {}

void SendMessageBridge::sendSmpMessage(unsigned short) {}

} // namespace CMA_vst_rack_qx
