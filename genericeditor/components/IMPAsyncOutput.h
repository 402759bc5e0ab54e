#pragma once

#include "platform/com/IUnknown.h"

// A host's asynchronous MIDI output, handed to the root component when the host connects it.
// The editor host sends nothing through it: it only keeps a counted reference while the host
// is connected (taken by MPConnect, given back by MPDisconnect and teardown), so the host's
// object outlives the connection. A host implements its own operations behind these.
class IMPAsyncOutput : public IUnknown {
protected:
    virtual ~IMPAsyncOutput() = default;
};
