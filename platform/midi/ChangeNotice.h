#pragma once

#include "platform/midi/MidiClient.h"

#include <mutex>

namespace MidiSys_vst_rack_qx {

// Hands a client's notices of endpoint changes to the procedure set for them. set() waits for
// a notice in progress, so once it returns the earlier procedure is not called again.
class ChangeNotice {
public:
    void set(ChangeProc proc, void* context) {
        std::lock_guard lock(mutex_);
        proc_ = proc;
        context_ = context;
    }
    void notify() {
        std::lock_guard lock(mutex_);
        if (proc_)
            proc_(context_);
    }

private:
    std::mutex mutex_;
    ChangeProc proc_ = nullptr;
    void* context_ = nullptr;
};

} // namespace MidiSys_vst_rack_qx
