// The receive queues: order, thinning of part volumes and voice numbers, the heartbeat filter,
// the drain and the stop.
#include "console/midi/CMidiReceive.h"
#include "console/midi/CMidiReceiveData.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "testsupport/MidiText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using console_test::SimulatedInstrument;
using krqx::testsupport::Bytes;
using krqx::testsupport::hexBytes;

namespace {

// A receiver that records what each entry gets; while held, the first message waits in it, so
// that the test can queue messages behind a busy thread.
class RecordingReceiver : public CMidiReceive {
public:
    RecordingReceiver() : CMidiReceive(nullptr, nullptr) {}

    bool preMidiReceive(int length, const unsigned char* bytes, bool) override {
        return record(pre, length, bytes);
    }
    bool midiReceive(int length, const unsigned char* bytes, bool) override {
        return record(main, length, bytes);
    }
    void hold() {
        std::lock_guard lock(mutex);
        held = true;
    }
    void release() {
        std::lock_guard lock(mutex);
        held = false;
        changed.notify_all();
    }
    // Waits until the entry got count messages, or the deadline passed.
    bool waitFor(const std::vector<Bytes>& entry, std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10),
                                [&] { return entry.size() >= count; });
    }
    std::vector<Bytes> taken(const std::vector<Bytes>& entry) {
        std::lock_guard lock(mutex);
        return entry;
    }

    std::vector<Bytes> pre;
    std::vector<Bytes> main;

private:
    bool record(std::vector<Bytes>& entry, int length, const unsigned char* bytes) {
        std::unique_lock lock(mutex);
        entry.emplace_back(bytes, bytes + length);
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return !held; });
        return true;
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
};

Bytes partVolume(unsigned char part, unsigned char value) {
    return SimulatedInstrument::parameterChange(0x37, part, 0x0E, {value});
}

void enqueue(CMidiReceiveThreadSuper& thread, const Bytes& message) {
    thread.enqueue(message.data(), static_cast<int>(message.size()));
}

class ReceiveQueueTest : public ::testing::Test {
protected:
    // Queues messages behind a first one that the receiver holds, then lets it go; answers
    // what the receiver got after the first.
    std::vector<Bytes> processedBehindBusyThread(const std::vector<Bytes>& messages) {
        const Bytes first = SimulatedInstrument::parameterChange(0x00, 0x00, 0x00, {1});
        receiver.hold();
        enqueue(thread, first);
        EXPECT_TRUE(receiver.waitFor(receiver.main, 1));
        for (const Bytes& m : messages)
            enqueue(thread, m);
        receiver.release();
        thread.allProcess();
        auto got = receiver.taken(receiver.main);
        got.erase(got.begin());
        return got;
    }

    RecordingReceiver receiver;
    CMidiReceiveThread thread{&receiver};
};

std::vector<std::string> hex(const std::vector<Bytes>& messages) {
    std::vector<std::string> out;
    for (const Bytes& m : messages)
        out.push_back(hexBytes(m));
    return out;
}

} // namespace

TEST_F(ReceiveQueueTest, OlderPartVolumesAreThinnedOutBeforeTheOldestIsTaken) {
    const Bytes a = partVolume(1, 10), b = partVolume(1, 20), c = partVolume(2, 5),
                d = partVolume(1, 30);
    EXPECT_EQ(hex(processedBehindBusyThread({a, b, c, d})), hex({c, d}));
}

TEST_F(ReceiveQueueTest, AMessageBetweenTwoPartVolumesProtectsTheOlderOne) {
    const Bytes a = partVolume(1, 10);
    const Bytes other = SimulatedInstrument::parameterChange(0x37, 0x01, 0x0F, {7});
    const Bytes d = partVolume(1, 30);
    EXPECT_EQ(hex(processedBehindBusyThread({a, other, d})), hex({a, other, d}));
}

TEST_F(ReceiveQueueTest, ANewerVoiceNumberOfAPartReplacesTheQueuedOne) {
    const Bytes part3 = SimulatedInstrument::parameterChange(0x37, 0x03, 0x03, {5});
    const Bytes part4 = SimulatedInstrument::parameterChange(0x37, 0x04, 0x03, {6});
    const Bytes part3Again = SimulatedInstrument::parameterChange(0x37, 0x03, 0x03, {9});
    const Bytes voiceMode = SimulatedInstrument::parameterChange(0x65, 0x00, 0x02, {1});
    const Bytes voiceModeAgain = SimulatedInstrument::parameterChange(0x65, 0x00, 0x02, {2});
    EXPECT_EQ(hex(processedBehindBusyThread({part3, part4, voiceMode, part3Again, voiceModeAgain})),
              hex({part4, part3Again, voiceModeAgain}));
}

TEST_F(ReceiveQueueTest, HeartbeatsReachOnlyThePreReceiveThread) {
    CPreMidiReceiveThread pre{&receiver};
    const Bytes heartBeat = SimulatedInstrument::parameterChange(0x70, 0x01, 0x00, {0});
    const Bytes activeSense = SimulatedInstrument::parameterChange(0x70, 0x00, 0x06, {0});
    const Bytes change = partVolume(0, 1);
    for (const Bytes* m : {&heartBeat, &activeSense, &change}) {
        enqueue(pre, *m);
        enqueue(thread, *m);
    }
    ASSERT_TRUE(receiver.waitFor(receiver.pre, 3));
    ASSERT_TRUE(receiver.waitFor(receiver.main, 1));
    thread.allProcess();
    EXPECT_EQ(hex(receiver.taken(receiver.pre)), hex({heartBeat, activeSense, change}));
    EXPECT_EQ(hex(receiver.taken(receiver.main)), hex({change}));
}

// What a drain waits for: everything queued before it and while it waits is processed; then it
// ends, without waiting for the instrument to fall quiet. The instrument here keeps sending while
// the drain runs; a drain that waited for a quiet time would end only after it stopped.
TEST_F(ReceiveQueueTest, ADrainEndsOnceEverythingQueuedIsProcessed) {
    CPreMidiReceiveThread pre{&receiver};
    const struct {
        const char* what;
        CMidiReceiveThreadSuper& queue;
        std::vector<Bytes>& entry;
    } threads[] = {{"receive thread", thread, receiver.main},
                   {"pre-receive thread", pre, receiver.pre}};
    for (const auto& t : threads) {
        SCOPED_TRACE(t.what);
        // Not running yet: nothing to wait for.
        t.queue.allProcess();

        // Busy with the first message, two more behind it.
        receiver.hold();
        const std::size_t before = receiver.taken(t.entry).size();
        enqueue(t.queue, partVolume(0, 1));
        ASSERT_TRUE(receiver.waitFor(t.entry, before + 1));
        enqueue(t.queue, partVolume(0, 2));
        enqueue(t.queue, partVolume(1, 3));

        // The instrument lets the first message go, then sends a message every 20 ms, for up
        // to ten seconds or until the drain has ended.
        std::mutex mutex;
        std::condition_variable drainedChanged;
        bool drained = false;
        std::atomic<bool> ranOut{false};
        std::thread instrument([&] {
            for (int sent = 0; sent < 500; ++sent) {
                std::unique_lock lock(mutex);
                if (drainedChanged.wait_for(lock, std::chrono::milliseconds(20),
                                            [&] { return drained; }))
                    return;
                lock.unlock();
                if (sent == 0)
                    receiver.release();
                enqueue(t.queue, SimulatedInstrument::parameterChange(
                                     0x37, 2, 0x0F, {static_cast<unsigned char>(sent % 128)}));
            }
            ranOut = true;
        });
        t.queue.allProcess();
        const bool endedWhileSending = !ranOut;
        const std::size_t processed = receiver.taken(t.entry).size() - before;
        {
            std::lock_guard lock(mutex);
            drained = true;
        }
        drainedChanged.notify_all();
        instrument.join();
        EXPECT_TRUE(endedWhileSending);
        EXPECT_GE(processed, 3u);
    }
}

TEST_F(ReceiveQueueTest, NothingIsQueuedAfterTheStop) {
    enqueue(thread, partVolume(0, 1));
    ASSERT_TRUE(receiver.waitFor(receiver.main, 1));
    thread.stop();
    EXPECT_TRUE(thread.isStop());
    enqueue(thread, partVolume(0, 2));
    EXPECT_TRUE(thread.isQueueEmpty());
    EXPECT_EQ(receiver.taken(receiver.main).size(), 1u);
}

TEST(ReceiveDataTest, OnlyPartVolumeChangesMayBeThinnedOut) {
    const Bytes volume = partVolume(1, 10);
    const struct {
        const char* what;
        Bytes message;
        bool thinOutOk;
    } cases[] = {
        {"first part's volume", partVolume(0, 10), true},
        {"last part's volume", partVolume(15, 10), true},
        {"a part beyond the sixteenth", partVolume(16, 10), false},
        {"a part's pan", SimulatedInstrument::parameterChange(0x37, 1, 0x0F, {64}), false},
        {"a volume cut before its address", Bytes(volume.begin(), volume.begin() + 6), false},
        {"a note", Bytes{0x90, 60, 100}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CMidiReceiveData data(c.message.data(), static_cast<int>(c.message.size()));
        EXPECT_EQ(data.thinOutOk(), c.thinOutOk);
    }
}
