#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <cstddef>
#include <cstring>

namespace krqx::bench {

// The device memory API whose MIDI output keeps the last message in place and counts them all,
// allocating nothing.
class CountingMemAPI final : public J5VIMemAPI_vst_rack_qx {
public:
    static constexpr std::size_t kLongestMessage = 16;

    HRESULT MAPI_writeMIDI(const void* data, int length) const override {
        if (length > 0 && static_cast<std::size_t>(length) <= kLongestMessage) {
            std::memcpy(last, data, static_cast<std::size_t>(length));
            lastLength = length;
        }
        ++messages;
        return S_OK;
    }
    mutable unsigned char last[kLongestMessage] = {};
    mutable int lastLength = 0;
    mutable long messages = 0;
};

} // namespace krqx::bench
