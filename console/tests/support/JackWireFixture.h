#pragma once

#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "console/tests/support/TransportPortPair.h"
#include "testsupport/JackTestServer.h"

#include <memory>

namespace console_test {

// A device memory API connected to the simulated instrument through a real JACK server of the
// test's own: the editor's transport is one JACK client (as the setting "jack" makes it), the
// instrument another; one port pair carries both kinds of message.
class JackWireFixture : public ConsoleFixture {
protected:
    JackWireFixture() {
        EXPECT_TRUE(server.running());
        EXPECT_TRUE(link.ready());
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
