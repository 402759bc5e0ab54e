#include "cma/send/SendMessageBridge.h"

namespace CMA_vst_rack_qx {

SendMessageBridge::~SendMessageBridge() = default;

void SendMessageBridge::sendTgCommand(std::uint32_t, const unsigned char*) {}

void SendMessageBridge::sendMIDIChannelMessage(EvtSrv_vst_rack_qx::MemoryHolder&, unsigned int) {}

void SendMessageBridge::sendMIDICommonMessage(EvtSrv_vst_rack_qx::MemoryHolder&) {}

void SendMessageBridge::sendBdaMessage(unsigned short) {}

void SendMessageBridge::sendSmpMessage(unsigned short) {}

} // namespace CMA_vst_rack_qx
