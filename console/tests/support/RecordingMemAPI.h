#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <vector>

namespace console_test {

// The device memory API with its MIDI output recorded: what the model's send bridge hands to
// MAPI_writeMIDI is what would leave for the instrument.
class RecordingMemAPI final : public J5VIMemAPI_vst_rack_qx {
public:
    using Bytes = std::vector<unsigned char>;

    HRESULT MAPI_writeMIDI(const void* data, int length) const override {
        const auto* bytes = static_cast<const unsigned char*>(data);
        written.emplace_back(bytes, bytes + length);
        return S_OK;
    }
    // The data byte of the last parameter change written (its last byte before F7), -1 for none.
    int lastSentValue() const {
        if (written.empty() || written.back().size() < 3)
            return -1;
        return written.back()[written.back().size() - 2];
    }
    mutable std::vector<Bytes> written;
};

} // namespace console_test
