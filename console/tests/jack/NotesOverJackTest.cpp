// Notes between the host and the instrument through a real JACK server: the editor's MIDI port
// pair is a JACK client, the simulated instrument another.
#include "console/tests/support/JackWireFixture.h"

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

// The MIDI port pair alone: channel messages.
class NotesOverJackTest : public JackWireFixture {
protected:
    NotesOverJackTest() : JackWireFixture(0, {0}) {}
    ~NotesOverJackTest() override { api->MAPI_clearNoteOnCallback(); }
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
