// How incoming bytes become channel messages and whole system-exclusive messages, read by read
// through the in-process MIDI system.
#include "transport/MIDIStreamAssembler.h"
#include "transport/tests/support/ObserverRecorder.h"
#include "transport/tests/support/VirtualTransport.h"

#include <gtest/gtest.h>

using namespace transport_test;
using krqx::testsupport::hexBytes;
using krqx::testsupport::sysexOfLength;

namespace {

// One row of a table: each element of reads is transmitted separately, so where a message is split
// between them is part of the case. The sysex list leaves out the closing kLast, which
// expectReadsGive adds itself.
struct AssemblyCase {
    const char* what;
    std::vector<Bytes> reads;
    std::vector<Bytes> channel; // delivered at once, in order
    std::vector<Bytes> sysex;   // delivered by the delivery thread, in order
};

const Bytes kMessage{0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x00, 0x7F, 0xF7};
const Bytes kIdentity{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

// Lengths come from the status byte: 90 takes three bytes, so {90, 3C} is one short and gives
// nothing. In {B0, 07, 64, 90} the first three bytes are delivered and the 90 at offset 3 would
// need six bytes where four arrived. The next read does not complete such a remainder.
const AssemblyCase kCases[] = {
    {"note on and note off in one read",
     {{0x90, 0x3C, 0x40, 0x80, 0x3C, 0x00}},
     {{0x90, 0x3C, 0x40}, {0x80, 0x3C, 0x00}},
     {}},
    {"two-byte and pitch-bend messages",
     {{0xC0, 0x05}, {0xD0, 0x7F}, {0xE0, 0x00, 0x40}},
     {{0xC0, 0x05}, {0xD0, 0x7F}, {0xE0, 0x00, 0x40}},
     {}},
    {"a channel message cut short by the end of the read is not delivered",
     {{0x90, 0x3C}, {0xB0, 0x07, 0x64, 0x90}},
     {{0xB0, 0x07, 0x64}},
     {}},
    {"a message in one read", {kMessage}, {}, {kMessage}},
    {"a message split over three reads",
     {{0xF0, 0x43, 0x10}, {0x4C, 0x00, 0x00}, {0x00, 0x7F, 0xF7}},
     {},
     {kMessage}},
    {"two messages in one read",
     {{0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x00, 0x7F, 0xF7, 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}},
     {},
     {kMessage, kIdentity}},
    {"a message and a note after it in one read",
     {{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7, 0x90, 0x3C, 0x40}},
     {{0x90, 0x3C, 0x40}},
     {kIdentity}},
    {"stray data bytes outside a message are dropped",
     {{0x3C, 0x40}, {0x00, 0x7F, 0xF7}, {0xF7}},
     {},
     {}},
};

// A message every case ends with: once it is delivered, every message before it was.
const Bytes kLast{0xF0, 0x7D, 0x01, 0xF7};

// Every case gets its own transport and observer, so nothing pending carries over to the next. A
// failed ASSERT leaves only this function, and the caller's loop goes on with the next case.
void expectReadsGive(const AssemblyCase& c) {
    SCOPED_TRACE(c.what);
    VirtualTransport midi;
    ObserverRecorder observer;
    // The input has to be open before the first transmit: bytes sent earlier reach nobody.
    ASSERT_NE(midi.transport->openInput(1), 0);
    midi.transport->registerMIDIobserver(&observer);
    for (const Bytes& read : c.reads)
        midi.transmit(read);
    // Being last in the queue, it makes an unwanted message show up: that one would arrive before
    // it and the lists would differ. Its F0 also ends whatever the case left pending.
    midi.transmit(kLast);
    std::vector<Bytes> expected = c.sysex;
    expected.push_back(kLast);
    ASSERT_TRUE(observer.waitForSysex(expected.size()));
    EXPECT_EQ(ObserverRecorder::bytesOf(observer.sysex()), expected);
    // Needs no wait of its own, since channel messages are delivered inside transmit, on this
    // thread.
    EXPECT_EQ(ObserverRecorder::bytesOf(observer.channel()), c.channel);
}

TEST(MIDIStreamAssemblyTest, ReadsBecomeTheMessagesTheyHold) {
    for (const AssemblyCase& c : kCases)
        expectReadsGive(c);
}

// MIDI lets clock and active sensing arrive between any two bytes; taken into a bulk dump they
// would corrupt it.
TEST(MIDIStreamAssemblyTest, RealTimeBytesAreNeverPartOfAMessageAndChangeNoFraming) {
    // In the first case 13 bytes arrive, four of them real-time (F8, FE, F8, FF), and the nine
    // left are exactly kMessage. The empty channel lists also show that real-time bytes are not
    // passed to observers as messages of their own.
    const AssemblyCase cases[] = {
        {"inside a pending message, in its reads and as reads of their own",
         {{0xF0, 0x43, 0xF8, 0x10}, {0xFE}, {0x4C, 0x00, 0x00, 0x00, 0xF8, 0x7F, 0xFF, 0xF7}},
         {},
         {kMessage}},
        {"right before the end of a message and before a message",
         {{0xF8, 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xFA, 0xF7}},
         {},
         {kIdentity}},
        {"before a channel message and as a read of its own",
         {{0xF8, 0x90, 0x3C, 0x40}, {0xFE}},
         {{0x90, 0x3C, 0x40}},
         {}},
        {"while nothing is pending", {{0xF8}, {0xFE, 0xFC}}, {}, {}},
    };
    for (const AssemblyCase& c : cases)
        expectReadsGive(c);
}

// The message is dropped unfinished: only a message that reached its F7 is handed on.
TEST(MIDIStreamAssemblyTest, AnyStatusByteButRealTimeEndsAPendingMessage) {
    // Once a message is broken off, the data bytes and the F7 that would have finished it belong
    // to nothing and are dropped. After the note in the third case, {00, 00, 00, 7F, F7} therefore
    // gives no message, and neither does {4C, F7} after the F2.
    const AssemblyCase cases[] = {
        {"an F0 in a later read starts the next message",
         {{0xF0, 0x43, 0x10, 0x4C}, {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}},
         {},
         {kIdentity}},
        {"an F0 in the same read starts the next message",
         {{0xF0, 0x43, 0x10, 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}},
         {},
         {kIdentity}},
        {"a note in a read of its own, the rest of the message then stray",
         {{0xF0, 0x43, 0x10, 0x4C}, {0x90, 0x3C, 0x40}, {0x00, 0x00, 0x00, 0x7F, 0xF7}},
         {{0x90, 0x3C, 0x40}},
         {}},
        {"a note inside the message's read",
         {{0xF0, 0x43, 0x10, 0x90, 0x3C, 0x40}},
         {{0x90, 0x3C, 0x40}},
         {}},
        {"a system-common byte, itself stray",
         {{0xF0, 0x43, 0x10, 0xF2, 0x00, 0x00}, {0x4C, 0xF7}},
         {},
         {}},
    };
    for (const AssemblyCase& c : cases)
        expectReadsGive(c);
}

TEST(MIDIStreamAssemblyTest, AMessageThatNeverEndsIsDroppedWithItsRestUntilTheNextBegins) {
    VirtualTransport midi;
    ObserverRecorder observer;
    ASSERT_NE(midi.transport->openInput(1), 0);
    midi.transport->registerMIDIobserver(&observer);
    const Bytes body(64 * 1024, 0x11);
    midi.transmit({0xF0, 0x43});
    // Comparing with <= sends one block more than fits: the data exceeds the limit whatever its
    // value, also when it is an exact multiple of 64 KiB.
    for (int sent = 0; sent <= TMIDIStreamAssembler::kLargestMessage; sent += 64 * 1024)
        midi.transmit(body);
    // This F7 must not complete the oversized message, nor may the 11 before it start anything.
    midi.transmit({0x11, 0xF7});
    midi.transmit(kIdentity);
    // A single message is expected, so a truncated dump handed on at the F7 would come first and
    // fail the comparison.
    ASSERT_TRUE(observer.waitForSysex(1));
    EXPECT_EQ(ObserverRecorder::bytesOf(observer.sysex()), std::vector<Bytes>{kIdentity});
}

} // namespace
