// The keyboard panel's notes through a real JACK server: the editor's transport is a JACK
// client, and jack_midi_dump, listening on the editor's MIDI output, prints what the keys play.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/JackWireFixture.h"
#include "testsupport/MidiText.h"
#include "testsupport/QtTestApplication.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <memory>

using namespace console_test;
using namespace krqx::testsupport;

namespace {

// Connects every MIDI output of the editor's JACK client to the destination port.
bool connectEditorOutputs(const std::string& server, const std::string& destination) {
    jack_status_t status{};
    // JackServerName makes jack_client_open read the extra server argument, and JackNoStartServer
    // makes it fail instead of starting a server when none runs under that name.
    jack_client_t* probe = jack_client_open(
        "krqx-keys-probe", static_cast<jack_options_t>(JackNoStartServer | JackServerName), &status,
        server.c_str());
    if (!probe)
        return false;
    bool connected = false;
    // Null comes back when no port matches, which leaves connected false.
    if (const char** ports =
            jack_get_ports(probe, "^krqx-editor:", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput)) {
        // jack_connect stands first in the "or", so each port is tried even after one has
        // succeeded; one success is enough for true.
        for (const char** port = ports; *port; ++port)
            connected = jack_connect(probe, *port, destination.c_str()) == 0 || connected;
        jack_free(ports);
    }
    // Connections between other clients' ports outlive the client that made them, so the probe can
    // close at once.
    jack_client_close(probe);
    return connected;
}

class KeyboardNotesOverJack : public JackWireFixture {
protected:
    KeyboardNotesOverJack() : JackWireFixture(0, {0}) {
        // Qt needs its application object before the first widget is built.
        testApplication();
        window = std::make_unique<MainEditorIEditorExtensions_vst_rack_qx>();
        panel = std::make_unique<Keyboard>(nullptr, window.get());
        panel->initialize(api);
    }
    ~KeyboardNotesOverJack() override {
        // The panel was given the window's pointer, so it goes first; both are gone before the
        // base fixture is torn down.
        panel.reset();
        window.reset();
    }

    std::unique_ptr<MainEditorIEditorExtensions_vst_rack_qx> window;
    std::unique_ptr<Keyboard> panel;
};

} // namespace

TEST_F(KeyboardNotesOverJack, JackMidiDumpOnTheEditorsOutputPrintsTheKeysNotes) {
    ASSERT_TRUE(pair);
    auto dump = jackServer.startClient({"jack_midi_dump", "keys-dump"});
    // The port appears only once the started process has registered it; connecting earlier would
    // fail.
    ASSERT_TRUE(jackServer.waitForPort("keys-dump:input"));
    ASSERT_TRUE(connectEditorOutputs(jackServer.name(), "keys-dump:input"));
    api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kSelectPart, 0, 0, ~0u,
                          IMemAPI::kPostNotify);
    // Sets parameter 2 of part 0, the part selected above, to 4; the keys' notes then carry 4 in
    // the low half of their status byte.
    api->MAPI_setIndParam(EditorValues::kMultiPartParam8, 2, 0, 4, ~0u, IMemAPI::kPostNotify);

    panel->keyboardOn(60, 90);
    panel->keyboardOff(60, 40);
    // Note on is 0x90 + 4 = 0x94 with velocity 90, note off 0x84 with release velocity 40,
    // expected in the order played.
    for (const Bytes& note : {Bytes{0x94, 60, 90}, Bytes{0x84, 60, 40}}) {
        const auto line = dump->readLine(std::chrono::seconds(10));
        ASSERT_TRUE(line);
        EXPECT_EQ(dumpedBytes(*line), hexBytes(note));
    }
}
