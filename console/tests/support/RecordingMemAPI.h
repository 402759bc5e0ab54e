#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/SimulatedInstrument.h"

#include <atomic>

#include <vector>

namespace console_test {

// A device memory API (Api or one derived from it) with its MIDI output recorded: what the
// model's send bridge hands to MAPI_writeMIDI is what would leave for the instrument. The
// active-sense requests that the editor sends twice a second from a thread of its own, whatever
// a test does, are only counted, as the simulated instrument counts them: recorded, they would
// land in a test's "nothing written" (or be the last message written) at a moment that depends
// on the machine's load.
template <class Api> class MidiRecording : public Api {
public:
    using Bytes = std::vector<unsigned char>;

    HRESULT MAPI_writeMIDI(const void* data, int length) const override {
        const auto* bytes = static_cast<const unsigned char*>(data);
        Bytes message(bytes, bytes + length);
        if (SimulatedInstrument::isActiveSenseRequest(message))
            ++activeSenseRequests;
        else
            written.push_back(std::move(message));
        return S_OK;
    }
    mutable std::vector<Bytes> written;
    mutable std::atomic<int> activeSenseRequests{0};
};

class RecordingMemAPI final : public MidiRecording<J5VIMemAPI_vst_rack_qx> {
public:
    // The data byte of the last parameter change written (its last byte before F7), -1 for none.
    int lastSentValue() const {
        if (written.empty() || written.back().size() < 3)
            return -1;
        return written.back()[written.back().size() - 2];
    }
};

} // namespace console_test
