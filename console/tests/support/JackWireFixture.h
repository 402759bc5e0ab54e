#pragma once

#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SettingsPrefs.h"
#include "testsupport/JackTestServer.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace console_test {

// The private JACK server comes before everything else of a fixture: it sets the JACK variables
// of the process environment, which must not change while other threads (the memory API's, Qt's)
// may read the environment.
struct JackServerFirst {
    krqx::testsupport::JackTestServer jackServer;
};

// A device memory API and the simulated instrument as two clients of a real JACK server: the
// editor's transport is one port pair, delivering under index and associated with the memory
// API under each of the given indexes.
class JackWireFixture : protected JackServerFirst, public ConsoleFixture {
protected:
    JackWireFixture(int index, std::initializer_list<int> associated) : associated(associated) {
        EXPECT_TRUE(jackServer.running());
        EXPECT_TRUE(link.ready());
        // The editor's transport over JACK, as the setting "jack" makes it.
        pair = std::make_unique<TransportPortPair>(
            new TLinuxMIDI(nullptr, MidiSys_vst_rack_qx::openMidiClient(
                                        MidiSys_vst_rack_qx::BackendKind::Jack, "krqx-editor")),
            index);
        const bool opened = pair->open();
        EXPECT_TRUE(opened);
        if (opened)
            pair->selectPorts(hostChosenPorts().data(), 0);
        const bool linked = opened && link.connectAnswers();
        EXPECT_TRUE(linked);
        // Without a server or a link the tests stop at their check of the pair.
        if (!linked) {
            pair.reset();
            return;
        }
        pair->attach(api);
        for (int each : associated)
            api->MAPI_associate(pair.get(), &prefs, each, nullptr);
    }
    // One pair carries both kinds of message.
    JackWireFixture() : JackWireFixture(1, {0, 1}) {}
    ~JackWireFixture() override {
        if (pair)
            pair->attach(nullptr);
        for (int each : associated)
            api->MAPI_associate(nullptr, nullptr, each, nullptr);
    }

    std::vector<int> associated;
    SettingsPrefs prefs;
    SimulatedInstrument instrument;
    JackInstrumentLink link{instrument};
    std::unique_ptr<TransportPortPair> pair;
};

} // namespace console_test
