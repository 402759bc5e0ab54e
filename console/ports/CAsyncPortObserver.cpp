#include "console/ports/CAsyncPortObserver.h"

#include "console/midi/CBridgeToIMemAPI.h"
#include "console/ports/CAsyncManager.h"

namespace {
constexpr std::int32_t kFailed = static_cast<std::int32_t>(0x80000008u);
}

CAsyncPortObserver::CAsyncPortObserver(std::unique_ptr<CBridgeToIMemAPI> bridge,
                                       CAsyncManager& manager)
    : m_bridge(std::move(bridge)), m_manager(manager) {}

CAsyncPortObserver::~CAsyncPortObserver() = default;

HRESULT CAsyncPortObserver::QueryInterface(CFUUIDBytes, void** object) {
    if (object)
        *object = nullptr;
    return kFailed;
}

std::int32_t CAsyncPortObserver::Event(IhBusAsyncPort*, _HBUSASYNCPORT_EVENT event,
                                       unsigned long data, unsigned long) {
    if (event == HBusAsyncPortEvent_OutputRequest) {
        m_manager.outputFlushRequest();
        return 0;
    }
    const auto* block = reinterpret_cast<const HBusAsyncDataBlock*>(data);
    if (event != HBusAsyncPortEvent_Received || !block || block->count == 0 || !block->bytes)
        return kFailed;
    std::int32_t result = kFailed;
    for (std::uint32_t at = 0; at < block->count;) {
        if (block->bytes[at] != 0xF0)
            return kFailed;
        std::uint32_t end = at + 1;
        while (end < block->count && block->bytes[end] != 0xF7)
            ++end;
        if (end == block->count)
            return kFailed;
        const bool taken =
            m_bridge && m_bridge->MAPI_readMIDIFromPort(
                            1, block->bytes + at, static_cast<int>(end + 1 - at), false, false);
        result = taken ? 1 : 0;
        at = end + 1;
    }
    return result;
}
