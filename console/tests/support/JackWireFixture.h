#pragma once

#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/TransportPortPair.h"
#include "testsupport/JackTestServer.h"

#include <memory>

namespace console_test {

// The memory API's messages and the instrument's answers through a real JACK server: the
// editor's transport is a JACK client (one port pair carries both kinds of message), the
// simulated instrument another.
class JackWireFixture : public ConsoleFixture {
protected:
    JackWireFixture() {
        EXPECT_TRUE(server.running());
        EXPECT_TRUE(link.ready());
        // The editor's transport over JACK, as the setting "jack" makes it.
        pair = std::make_unique<TransportPortPair>(
            new TLinuxMIDI(nullptr, MidiSys_vst_rack_qx::openMidiClient(
                                        MidiSys_vst_rack_qx::BackendKind::Jack, "krqx-editor")),
            1);
        EXPECT_TRUE(pair->open());
        EXPECT_TRUE(link.connectAnswers());
        pair->attach(api);
        api->MAPI_associate(pair.get(), &prefs, 0, nullptr);
        api->MAPI_associate(pair.get(), &prefs, 1, nullptr);
    }
    ~JackWireFixture() override {
        if (pair)
            pair->attach(nullptr);
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
        api->MAPI_associate(nullptr, nullptr, 1, nullptr);
    }

    krqx::testsupport::JackTestServer server;
    SettingsPrefs prefs;
    SimulatedInstrument instrument;
    JackInstrumentLink link{instrument};
    std::unique_ptr<TransportPortPair> pair;
};

} // namespace console_test
