#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <vector>

namespace console_test {

// The device memory API with its MIDI output recorded: what the model's send bridge hands to
// MAPI_writeMIDI is what would leave for the instrument.
class RecordingMemAPI final : public J5VIMemAPI_vst_rack_qx {
public:
    HRESULT MAPI_writeMIDI(const void* data, int length) const override {
        const auto* bytes = static_cast<const unsigned char*>(data);
        written.emplace_back(bytes, bytes + length);
        return S_OK;
    }
    mutable std::vector<std::vector<unsigned char>> written;
};

} // namespace console_test
