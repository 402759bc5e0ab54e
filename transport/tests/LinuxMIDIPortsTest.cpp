// Opening ports by number and sending in paced packets, over the in-process MIDI system.
#include "transport/tests/support/VirtualTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

using namespace transport_test;
using krqx::testsupport::Bytes;
using krqx::testsupport::sysexOfLength;

namespace {

// The pause the instrument's receive buffer needs between two packets of a long message.
constexpr std::int64_t kInstrumentPauseMs = 100;

// A clock that only moves when the sender sleeps on it: each sleep moves it on by the part of
// the time asked for that wake, as a sleep that wakes early would.
class SteppedClock : public TMIDIPacketClock {
public:
    explicit SteppedClock(int percentOfEachSleep = 100) : m_percent(percentOfEachSleep) {}
    std::int64_t nowMs() override { return now; }
    void sleepMs(int milliseconds) override {
        asked.push_back(milliseconds);
        now += std::max<std::int64_t>(1, milliseconds * m_percent / 100);
    }

    std::int64_t now = 0;
    std::vector<int> asked;

private:
    int m_percent;
};

// A destination that records each packet with the clock's time when it arrived.
struct RecordingDestination {
    struct Packet {
        Bytes bytes;
        std::int64_t at;
    };
    explicit RecordingDestination(SteppedClock* clock = nullptr) : m_clock(clock) {}
    MidiSys_vst_rack_qx::VirtualDestination endpoint{
        "Synth", "Port 1", [this](const unsigned char* b, int n) {
            std::lock_guard lock(mutex);
            packets.push_back({Bytes(b, b + n), m_clock ? m_clock->now : 0});
        }};
    std::mutex mutex;
    std::vector<Packet> packets;

private:
    SteppedClock* m_clock;
};

TEST(LinuxMIDIPortsTest, PortNumbersStartAtOneAndEndAtTheListsEnd) {
    VirtualTransport midi;
    RecordingDestination destination;
    EXPECT_EQ(midi.transport->openInput(0), 0);
    EXPECT_EQ(midi.transport->openInput(2), 0);
    EXPECT_EQ(midi.transport->openOutput(0), 0);
    EXPECT_EQ(midi.transport->openOutput(2), 0);
    EXPECT_NE(midi.transport->openInput(1), 0);
    EXPECT_NE(midi.transport->openOutput(1), 0);
}

TEST(LinuxMIDIPortsTest, ALongMessageLeavesInPacketsAHundredMillisecondsApart) {
    SteppedClock clock;
    VirtualTransport midi(&clock);
    RecordingDestination destination(&clock);
    ASSERT_NE(midi.transport->openOutput(1), 0);
    const Bytes message = sysexOfLength(10000);
    ASSERT_TRUE(midi.transport->outputData(static_cast<int>(message.size()), message.data()));
    ASSERT_EQ(destination.packets.size(), 3u);
    Bytes joined;
    const std::size_t sizes[] = {4096, 4096, 1808};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(destination.packets[i].bytes.size(), sizes[i]);
        joined.insert(joined.end(), destination.packets[i].bytes.begin(),
                      destination.packets[i].bytes.end());
        EXPECT_EQ(destination.packets[i].at, static_cast<std::int64_t>(i) * kInstrumentPauseMs);
    }
    EXPECT_EQ(joined, message);
    // One pause between two packets, none after the last.
    EXPECT_EQ(clock.asked, (std::vector<int>{100, 100}));
}

TEST(LinuxMIDIPortsTest, ASleepThatWakesEarlyIsFollowedByOneForTheRestOfThePause) {
    SteppedClock clock(40);
    VirtualTransport midi(&clock);
    RecordingDestination destination(&clock);
    ASSERT_NE(midi.transport->openOutput(1), 0);
    const Bytes message = sysexOfLength(TLinuxMIDI::kPacketBytes + 1);
    ASSERT_TRUE(midi.transport->outputData(static_cast<int>(message.size()), message.data()));
    ASSERT_EQ(destination.packets.size(), 2u);
    EXPECT_GE(destination.packets[1].at - destination.packets[0].at, kInstrumentPauseMs);
    // 40 of the 100 pass, then 24 of the 60 left, 14 of 36, and so on to the last millisecond.
    EXPECT_EQ(clock.asked, (std::vector<int>{100, 60, 36, 22, 14, 9, 6, 4, 3, 2, 1}));
    EXPECT_EQ(destination.packets[1].at, kInstrumentPauseMs);
}

TEST(LinuxMIDIPortsTest, ALeadByteTravelsInTheFirstPacket) {
    SteppedClock clock;
    VirtualTransport midi(&clock);
    RecordingDestination destination;
    ASSERT_NE(midi.transport->openOutput(1), 0);
    Bytes body = sysexOfLength(4097);
    body.erase(body.begin()); // the F0 comes as the lead byte
    ASSERT_TRUE(midi.transport->outputData(4096, body.data(), 0xF0));
    ASSERT_EQ(destination.packets.size(), 2u);
    EXPECT_EQ(destination.packets[0].bytes.size(), 4096u);
    EXPECT_EQ(destination.packets[0].bytes[0], 0xF0);
    EXPECT_EQ(destination.packets[0].bytes[1], body[0]);
    EXPECT_EQ(destination.packets[1].bytes, Bytes{0xF7});
}

TEST(LinuxMIDIPortsTest, NothingIsSentWithoutADestinationNorBeyondOnePacket) {
    VirtualTransport midi;
    RecordingDestination destination;
    const Bytes note{0x90, 0x3C, 0x40};
    EXPECT_FALSE(midi.transport->outputData(3, note.data()));
    ASSERT_NE(midi.transport->openOutput(1), 0);
    EXPECT_FALSE(midi.transport->outputData(0, note.data()));
    EXPECT_TRUE(midi.transport->outputData(3, note.data()));
    const Bytes tooLong(TLinuxMIDI::kPacketBytes + 1, 0x00);
    EXPECT_FALSE(midi.transport->outputData2(static_cast<int>(tooLong.size()), tooLong.data(), 0));
    EXPECT_EQ(midi.transport->closeOutput(), 0);
    EXPECT_FALSE(midi.transport->outputData(3, note.data()));
    EXPECT_EQ(destination.packets.size(), 1u);
}

} // namespace
