#pragma once

#include "console/hBusAsync/include/hBusAsyncInterfaces.h"

#include <memory>

class CAsyncManager;
class CBridgeToIMemAPI;

// Receives the open port's events: an output request wakes the output thread; received data,
// which must be whole system-exclusive messages, goes message by message to the memory API.
class CAsyncPortObserver final : public IhBusAsyncPortObserver {
public:
    CAsyncPortObserver(std::unique_ptr<CBridgeToIMemAPI> bridge, CAsyncManager& manager);
    ~CAsyncPortObserver();

    // Answers for no interface; the manager owns the observer.
    HRESULT QueryInterface(CFUUIDBytes iid, void** object) override;
    std::uint32_t AddRef() override { return 0; }
    std::uint32_t Release() override { return 0; }
    // Event 4: 0. Event 1: the last hand-over's result (1 taken, 0 refused), or 0x80000008 from
    // the first byte that does not begin a whole message on. Other events: 0x80000008.
    std::int32_t Event(IhBusAsyncPort* port, _HBUSASYNCPORT_EVENT event, unsigned long data,
                       unsigned long extra) override;

private:
    std::unique_ptr<CBridgeToIMemAPI> m_bridge;
    CAsyncManager& m_manager;
};
