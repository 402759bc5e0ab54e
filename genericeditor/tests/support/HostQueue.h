#pragma once

#include "genericeditor/events/ClientIMPEventQueue.h"
#include "genericeditor/tests/support/DeviceHost.h"

namespace host_test {

// A host's queue of one event, as a host builds it on the exported queue.
class HostQueue : public ClientIMPEventQueue {
public:
    HostQueue()
        : ClientIMPEventQueue(nullptr, Y_GUID(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46), false) {}
    HRESULT MPQReserved1() override { return E_NOTIMPL; }
    HRESULT MPQReserved2() override { return E_NOTIMPL; }
    HRESULT MPQReserved3() override { return E_NOTIMPL; }
    HRESULT MPQReserved4() override { return E_NOTIMPL; }
};

} // namespace host_test
