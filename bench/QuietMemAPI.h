#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

namespace krqx::bench {

// The device memory API with nothing to send to, counting what it would send: the changes the
// widget benchmarks receive send nothing, and the count shows that nothing was echoed.
class QuietMemAPI final : public J5VIMemAPI_vst_rack_qx {
public:
    HRESULT MAPI_writeMIDI(const void*, int) const override {
        ++messages;
        return S_OK;
    }
    mutable long messages = 0;
};

} // namespace krqx::bench
