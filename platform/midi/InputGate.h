#pragma once

#include "platform/midi/MidiClient.h"

#include <mutex>

namespace MidiSys_vst_rack_qx {

// Hands packets from a client's receiving thread to its read procedure while a source is
// connected. close() waits for a delivery in progress, so once it returns the procedure is not
// called again until the gate opens. A read procedure may close the gate from inside a delivery.
class InputGate {
public:
    void setProcedure(ReadProc proc, void* context) {
        std::lock_guard lock(mutex_);
        proc_ = proc;
        context_ = context;
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    void close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    // Empty packets are not delivered.
    void deliver(const unsigned char* bytes, int length) {
        std::lock_guard lock(mutex_);
        if (open_ && proc_ && length > 0)
            proc_(context_, bytes, length);
    }

private:
    std::recursive_mutex mutex_;
    ReadProc proc_ = nullptr;
    void* context_ = nullptr;
    bool open_ = false;
};

} // namespace MidiSys_vst_rack_qx
