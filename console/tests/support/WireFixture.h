#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "console/tests/support/TransportPortPair.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "testsupport/QtTestApplication.h"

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
    // The instrument sends message, then a master volume the editor does not hold; true once
    // the volume has landed. The instrument's messages arrive in order, so message has landed by
    // then too, whether or not it changed anything, and cannot land later in the middle of a
    // test's next step.
    bool instrumentSendsInOrder(const Bytes& message, int deadlineMs = 10000) {
        constexpr short kMasterVolume = 1;
        const int volume =
            editorValue(DeviceAddresses::kSystemParam8, kMasterVolume) == 100 ? 101 : 100;
        instrument.transmit(message);
        instrument.transmit(SimulatedInstrument::parameterChange(
            0x00, 0x00, 0x00, {static_cast<unsigned char>(volume)}));
        return runEventsUntil(
            [&] { return editorValue(DeviceAddresses::kSystemParam8, kMasterVolume) == volume; },
            deadlineMs);
    }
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
