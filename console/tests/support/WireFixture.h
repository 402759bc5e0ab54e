#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "console/tests/support/TransportPortPair.h"

#include <memory>

namespace console_test {

// A device memory API connected like the editor host connects it: the MIDI port pair (index 0)
// and the editor port pair (index 1) over the real MIDI transport on the in-process MIDI system,
// with the simulated instrument on the other end, and the preferences in Qt's settings.
class WireFixture : public ConsoleFixture {
protected:
    WireFixture() { connect(); }
    explicit WireFixture(const std::function<J5VIMemAPI_vst_rack_qx*()>& make)
        : ConsoleFixture(make) {
        connect();
    }
    void connect() {
        for (auto* pair : {&channelPair, &editorPair}) {
            EXPECT_TRUE((*pair)->open());
            (*pair)->selectPorts(hostChosenPorts().data(), 0);
            (*pair)->attach(api);
        }
        EXPECT_EQ(api->MAPI_associate(channelPair.get(), &prefs, 0, nullptr), S_OK);
        EXPECT_EQ(api->MAPI_associate(editorPair.get(), &prefs, 1, nullptr), S_OK);
    }
    ~WireFixture() override {
        for (auto* pair : {&channelPair, &editorPair})
            (*pair)->attach(nullptr);
        if (api) {
            api->MAPI_associate(nullptr, nullptr, 0, nullptr);
            api->MAPI_associate(nullptr, nullptr, 1, nullptr);
        }
    }

    void goOnline() { setEditorValue(kEditorState, kOnline, kOnlineInStep); }
    // What the instrument got after count messages had arrived (the test fails on the deadline).
    std::vector<Bytes> instrumentGot(std::size_t count) {
        EXPECT_TRUE(instrument.waitForMessages(count));
        return instrument.messages();
    }

    SettingsPrefs prefs;
    SimulatedInstrument instrument;
    VirtualInstrumentLink link{instrument};
    std::unique_ptr<TransportPortPair> channelPair =
        std::make_unique<TransportPortPair>(VirtualInstrumentLink::editorTransport(), 0);
    std::unique_ptr<TransportPortPair> editorPair =
        std::make_unique<TransportPortPair>(VirtualInstrumentLink::editorTransport(), 1);
};

} // namespace console_test
