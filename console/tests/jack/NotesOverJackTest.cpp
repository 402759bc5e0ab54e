// Notes between the host and the instrument through a real JACK server: the editor's MIDI port
// pair is a JACK client, the simulated instrument another.
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SettingsPrefs.h"
#include "testsupport/JackTestServer.h"

#include <condition_variable>
#include <mutex>
#include <vector>

using namespace console_test;

namespace {

// The main editor's receiver of the instrument's notes.
class KeySink : public QObject {
public:
    static void on(QObject* receiver, int channel, int key, int velocity) {
        auto* sink = static_cast<KeySink*>(receiver);
        std::lock_guard lock(sink->mutex);
        sink->keys.push_back({channel, key, velocity});
        sink->arrived.notify_all();
    }
    bool waitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(10),
                                [&] { return keys.size() >= count; });
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::vector<int>> keys;
};

class NotesOverJackTest : public ConsoleFixture {
protected:
    NotesOverJackTest() {
        EXPECT_TRUE(server.running());
        EXPECT_TRUE(link.ready());
        pair = std::make_unique<TransportPortPair>(
            new TLinuxMIDI(nullptr, MidiSys_vst_rack_qx::openMidiClient(
                                        MidiSys_vst_rack_qx::BackendKind::Jack, "krqx-editor")),
            0);
        EXPECT_TRUE(pair->open());
        EXPECT_TRUE(link.connectAnswers());
        pair->attach(api);
        api->MAPI_associate(pair.get(), &prefs, 0, nullptr);
    }
    ~NotesOverJackTest() override {
        api->MAPI_clearNoteOnCallback();
        if (pair)
            pair->attach(nullptr);
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    }

    krqx::testsupport::JackTestServer server;
    SettingsPrefs prefs;
    SimulatedInstrument instrument;
    JackInstrumentLink link{instrument};
    std::unique_ptr<TransportPortPair> pair;
};

} // namespace

TEST_F(NotesOverJackTest, NotesGoBothWays) {
    ASSERT_TRUE(pair);
    const Bytes note{0x92, 48, 77};
    EXPECT_EQ(api->MAPI_writeMIDI(note.data(), static_cast<int>(note.size())), S_OK);
    ASSERT_TRUE(instrument.waitForMessages(1));
    EXPECT_EQ(instrument.messages().front(), note);

    KeySink sink;
    ASSERT_EQ(api->MAPI_setNoteOnCallback(&KeySink::on, &sink), S_OK);
    instrument.transmit({0x9C, 60, 101});
    ASSERT_TRUE(sink.waitFor(1));
    EXPECT_EQ(sink.keys.front(), (std::vector<int>{12, 60, 101}));
}
