// Notes between the host and the instrument: the host's notes leave through the MIDI port pair,
// the instrument's arrive at the note callbacks the main editor registers, over the real
// transport.
#include "console/tests/support/WireFixture.h"

#include "testsupport/QtTestApplication.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

using namespace console_test;

namespace {

using Note = std::tuple<char, int, int, int>; // on/off, channel, key, velocity

// The receiver the main editor registers; the callbacks record into it.
class NoteSink : public QObject {
public:
    static void on(QObject* receiver, int channel, int key, int velocity) {
        static_cast<NoteSink*>(receiver)->record({'+', channel, key, velocity});
    }
    static void off(QObject* receiver, int channel, int key, int velocity) {
        static_cast<NoteSink*>(receiver)->record({'-', channel, key, velocity});
    }
    bool waitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(10),
                                [&] { return notes.size() >= count; });
    }
    std::vector<Note> got() {
        std::lock_guard lock(mutex);
        return notes;
    }

private:
    void record(const Note& note) {
        std::lock_guard lock(mutex);
        notes.push_back(note);
        arrived.notify_all();
    }
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Note> notes;
};

class NoteCallbacksTest : public WireFixture {
protected:
    ~NoteCallbacksTest() override {
        api->MAPI_clearNoteOnCallback();
        api->MAPI_clearNoteOffCallback();
    }
    void play(const Bytes& message) { instrument.transmit(message); }
    // A note-on that surely arrives after everything sent before it.
    void fence(NoteSink& sink, std::size_t count) {
        play({0x9F, 1, 1});
        ASSERT_TRUE(sink.waitFor(count + 1));
    }
};

} // namespace

TEST_F(NoteCallbacksTest, TheHostsNotesReachTheInstrument) {
    const Bytes notes[] = {{0x90, 60, 100}, {0x85, 61, 0}};
    for (const Bytes& note : notes)
        EXPECT_EQ(api->MAPI_writeMIDI(note.data(), static_cast<int>(note.size())), S_OK);
    EXPECT_EQ(instrumentGot(2), (std::vector<Bytes>{notes[0], notes[1]}));
}

TEST_F(NoteCallbacksTest, TheInstrumentsNotesReachTheCallbacksWithTheirReceiver) {
    NoteSink sink;
    EXPECT_EQ(api->MAPI_setNoteOnCallback(&NoteSink::on, &sink), S_OK);
    EXPECT_EQ(api->MAPI_setNoteOffCallback(&NoteSink::off, &sink), S_OK);
    play({0x93, 64, 90});
    play({0x83, 64, 10});
    // A note-on without velocity ends the note.
    play({0x9A, 65, 0});
    ASSERT_TRUE(sink.waitFor(3));
    EXPECT_EQ(sink.got(),
              (std::vector<Note>{{'+', 3, 64, 90}, {'-', 3, 64, 10}, {'-', 10, 65, 0}}));
}

TEST_F(NoteCallbacksTest, ARegistrationWithoutReceiverOrCallbackKeepsThePreviousOne) {
    NoteSink sink;
    ASSERT_EQ(api->MAPI_setNoteOnCallback(&NoteSink::on, &sink), S_OK);
    EXPECT_EQ(api->MAPI_setNoteOnCallback(&NoteSink::off, nullptr), E_FAIL);
    EXPECT_EQ(api->MAPI_setNoteOnCallback(nullptr, &sink), E_FAIL);
    EXPECT_EQ(api->MAPI_setNoteOffCallback(nullptr, &sink), E_FAIL);
    play({0x90, 70, 1});
    ASSERT_TRUE(sink.waitFor(1));
    EXPECT_EQ(sink.got(), (std::vector<Note>{{'+', 0, 70, 1}}));
}

TEST_F(NoteCallbacksTest, StoppedReceptionClearedCallbacksAndDestroyedReceiversGetNothing) {
    NoteSink sink;
    ASSERT_EQ(api->MAPI_setNoteOnCallback(&NoteSink::on, &sink), S_OK);
    ASSERT_EQ(api->MAPI_setNoteOffCallback(&NoteSink::off, &sink), S_OK);

    // The Qt side tells every note it handed on, stopped or not. The count lives as long as the
    // connections: the receive thread may tell the last fence's note after the test's end.
    const auto handled = std::make_shared<std::atomic<int>>(0);
    const auto count = [handled] { ++*handled; };
    QObject::connect(&qself(), &J5VQObject::noteOn, &sink, count, Qt::DirectConnection);
    QObject::connect(&qself(), &J5VQObject::noteOff, &sink, count, Qt::DirectConnection);
    api->MAPI_stopRecieveNoteOn(true);
    play({0x90, 71, 1});
    play({0x80, 71, 1});
    ASSERT_TRUE(runEventsUntil([&] { return *handled == 2; }));
    api->MAPI_stopRecieveNoteOn(false);
    fence(sink, 0);

    EXPECT_EQ(api->MAPI_clearNoteOffCallback(), S_OK);
    play({0x80, 72, 1});
    fence(sink, 1);

    auto gone = std::make_unique<NoteSink>();
    ASSERT_EQ(api->MAPI_setNoteOffCallback(&NoteSink::off, gone.get()), S_OK);
    gone.reset();
    play({0x80, 73, 1});
    fence(sink, 2);

    EXPECT_EQ(sink.got(), (std::vector<Note>{{'+', 15, 1, 1}, {'+', 15, 1, 1}, {'+', 15, 1, 1}}));
}
