// A whole normal voice sent by the device memory API: the bulk step builds its 26 bulk dumps
// from the model and writes them through the real MIDI transport (the in-process system) to the
// simulated instrument of the console's tests. Reports the editor's time per voice as a share of
// the time the same bytes take on a MIDI wire (31,250 baud, 10 bits a byte), and the heap
// allocations per voice.
#include "bench/OnlineDeviceMemApi.h"
#include "bench/WireShare.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VFactory.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/TransportPortPair.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <benchmark/benchmark.h>

namespace {

using namespace console_test;

// Connected in voice mode, each step measured alone: no acknowledge starts the next.
struct Connected : krqx::bench::OnlineDeviceMemApi<> {
    Connected() {
        api->MAPI_getJ5VAssistant()->changeMode(Mode::Voice);
        instrument.dropAcknowledges = true;
    }
    // One whole voice out; false when it did not leave.
    bool sendVoice() {
        J5VAssistant_vst_rack_qx* assistant = api->MAPI_getJ5VAssistant();
        assistant->clearAddressList();
        return api->MAPI_prepareBulk(Bulk::CurrentVoice) == S_OK &&
               api->MAPI_sendNextBulk() == S_OK;
    }
};

void BM_WholeVoiceSentToTheInstrument(benchmark::State& state) {
    Connected connected;
    connected.sendVoice();
    connected.instrument.waitForMessages(26);
    std::size_t wireBytes = 0;
    for (const Bytes& m : connected.instrument.messages())
        wireBytes += m.size();
    connected.instrument.forget();
    krqx::bench::measureAgainstWire(state, wireBytes, "allocs_per_voice",
                                    [&] { return connected.sendVoice(); });
}
BENCHMARK(BM_WholeVoiceSentToTheInstrument)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
