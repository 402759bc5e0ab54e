// Who receives what, on which thread, and what happens around the delivery thread's life.
#include "transport/tests/support/ObserverRecorder.h"
#include "transport/tests/support/VirtualTransport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

using namespace transport_test;

namespace {

const Bytes kNote{0x90, 0x3C, 0x40};
const Bytes kIdentity{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

// transmit runs the input callback on the calling thread, so here the input thread is the test's
// own. The order between the note and the system-exclusive message is not checked, as two threads
// deliver them.
TEST(MIDITransportDeliveryTest, ChannelMessagesComeOnTheInputThreadAndMessagesOnTheDeliveryThread) {
    VirtualTransport midi;
    ObserverRecorder first;
    ObserverRecorder second;
    ASSERT_NE(midi.transport->openInput(1), 0);
    midi.transport->registerMIDIobserver(&first);
    midi.transport->registerMIDIobserver(&second);
    // A second entry in the list would give first the note twice and fail the size check below.
    midi.transport->registerMIDIobserver(&first); // once is enough
    midi.transmit(kIdentity);
    midi.transmit(kNote);
    for (ObserverRecorder* observer : {&first, &second}) {
        ASSERT_TRUE(observer->waitForSysex(1));
        const auto channel = observer->channel();
        const auto sysex = observer->sysex();
        ASSERT_EQ(channel.size(), 1u);
        ASSERT_EQ(sysex.size(), 1u);
        EXPECT_EQ(channel[0].bytes, kNote);
        EXPECT_EQ(channel[0].thread, std::this_thread::get_id());
        EXPECT_EQ(sysex[0].bytes, kIdentity);
        EXPECT_NE(sysex[0].thread, std::this_thread::get_id());
        EXPECT_TRUE(channel[0].third && sysex[0].third);
    }
}

// The input stays closed, so no delivery thread runs. doEvent goes straight to the observers and
// has finished when it returns, which is why nothing is waited for.
TEST(MIDITransportDeliveryTest, DoEventDeliversOnTheCallersThreadAsAMessage) {
    VirtualTransport midi;
    ObserverRecorder observer;
    midi.transport->registerMIDIobserver(&observer);
    TMIDIEvent event{QByteArray(reinterpret_cast<const char*>(kIdentity.data()), 6)};
    midi.transport->doEvent(event);
    const auto sysex = observer.sysex();
    ASSERT_EQ(sysex.size(), 1u);
    EXPECT_EQ(sysex[0].bytes, kIdentity);
    EXPECT_EQ(sysex[0].thread, std::this_thread::get_id());
}

TEST(MIDITransportDeliveryTest, AMessageCompletedWithoutADeliveryThreadIsDiscarded) {
    VirtualTransport midi;
    ObserverRecorder observer;
    midi.transport->registerMIDIobserver(&observer);
    const Bytes other{0xF0, 0x7D, 0x02, 0xF7};
    // Calls read directly, as no input is open. The message is assembled, but with no delivery
    // thread there is nothing to post it to. It is not kept for a thread started later, so only
    // other arrives.
    midi.transport->read(static_cast<int>(kIdentity.size()), kIdentity.data(), true, false);
    midi.transport->stopPusherThread(); // nothing to stop
    ASSERT_NE(midi.transport->openInput(1), 0);
    midi.transmit(other);
    ASSERT_TRUE(observer.waitForSysex(1));
    EXPECT_EQ(ObserverRecorder::bytesOf(observer.sysex()), std::vector<Bytes>{other});
}

// The bytes sent while the input is closed must neither arrive late nor be queued for the new
// thread: one message and no note are left after reopening.
TEST(MIDITransportDeliveryTest, AClosedInputDeliversNothingAndReopensWithANewThread) {
    VirtualTransport midi;
    ObserverRecorder observer;
    ASSERT_NE(midi.transport->openInput(1), 0);
    midi.transport->registerMIDIobserver(&observer);
    EXPECT_EQ(midi.transport->closeInput(), 0);
    midi.transmit(kNote);
    midi.transmit(kIdentity);
    ASSERT_NE(midi.transport->openInput(1), 0);
    midi.transmit(kIdentity);
    ASSERT_TRUE(observer.waitForSysex(1));
    EXPECT_TRUE(observer.channel().empty());
    EXPECT_EQ(observer.sysex().size(), 1u);
}

// Holds the delivery thread inside its first message until the test lets it go.
class BlockingObserver : public TMIDIReaderRefConInterface {
public:
    int read(int, const void*, bool, bool fourth) override {
        // Channel messages come with fourth set and are ignored, so only system-exclusive messages
        // count and block.
        if (fourth)
            return 0;
        // Only the first message sees 0. The promises can be used just once, so later messages
        // have to pass by them.
        if (delivered++ == 0) {
            entered.set_value();
            release.get_future().wait();
        }
        return 0;
    }
    std::atomic<int> delivered{0};
    std::promise<void> entered;
    std::promise<void> release;
};

// The blocker is registered first, so the recorder gets nothing until it returns. The delivery
// thread holds the observer mutex meanwhile: a note transmitted before release is set would wait
// for that mutex on this thread and never reach the line that frees it.
TEST(MIDITransportDeliveryTest, MessagesBeyondAFullQueueAreDroppedWholeAndTheRestDelivered) {
    VirtualTransport midi;
    BlockingObserver blocker;
    ObserverRecorder recorder;
    ASSERT_NE(midi.transport->openInput(1), 0);
    midi.transport->registerMIDIobserver(&blocker);
    midi.transport->registerMIDIobserver(&recorder);
    midi.transmit(kIdentity);
    // The first message must have left the queue before the loop fills it. Of the 2100 that
    // follow, 2048 then fit and 52 are dropped.
    ASSERT_EQ(blocker.entered.get_future().wait_for(std::chrono::seconds(10)),
              std::future_status::ready);
    // The queue holds 2048 entries of 8 bytes; the rest find it full.
    for (int i = 0; i < 2100; ++i)
        midi.transmit({0xF0, 0x7D, static_cast<unsigned char>(i & 0x7F), 0xF7});
    blocker.release.set_value();
    ASSERT_TRUE(recorder.waitForSysex(1 + 2048));
    // Shows that the queue takes messages again once it has been emptied.
    midi.transmit(kIdentity);
    ASSERT_TRUE(recorder.waitForSysex(1 + 2048 + 1));
    const auto sysex = recorder.sysex();
    EXPECT_EQ(sysex.size(), 1u + 2048u + 1u);
    // Index 0 is the first kIdentity, so message i stands at i + 1 and index 2048 holds i = 2047,
    // whose third byte is 2047 & 7F = 7F.
    EXPECT_EQ(sysex[2048].bytes,
              (Bytes{0xF0, 0x7D, static_cast<unsigned char>(2047 & 0x7F), 0xF7}));
    EXPECT_EQ(sysex.back().bytes, kIdentity);
}

// The count starts at 1 for the creator, so AddRef gives 2 and the second Release reaches 0 and
// destroys the transport.
TEST(MIDITransportDeliveryTest, ReleaseDestroysOnlyWhenTheLastReferenceGoes) {
    VirtualTransport midi;
    EXPECT_EQ(midi.transport->AddRef(), 2u);
    EXPECT_EQ(midi.transport->Release(), 1u);
    EXPECT_EQ(midi.transport->Release(), 0u);
    // The object is gone, so the fixture must not keep a pointer to it.
    midi.transport = nullptr;
}

} // namespace
