// Opening ports by number and sending in paced packets, over the in-process MIDI system.
#include "transport/tests/support/VirtualTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

using namespace transport_test;
using krqx::testsupport::Bytes;
using krqx::testsupport::sysexOfLength;

namespace {

using Clock = std::chrono::steady_clock;

// A destination that records each packet with the time it arrived.
struct RecordingDestination {
    struct Packet {
        Bytes bytes;
        Clock::time_point at;
    };
    MidiSys_vst_rack_qx::VirtualDestination endpoint{
        "Synth", "Port 1", [this](const unsigned char* b, int n) {
            std::lock_guard lock(mutex);
            packets.push_back({Bytes(b, b + n), Clock::now()});
        }};
    std::mutex mutex;
    std::vector<Packet> packets;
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

TEST(LinuxMIDIPortsTest, ALongMessageLeavesInPacketsWithPausesBetweenThem) {
    VirtualTransport midi;
    RecordingDestination destination;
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
        if (i > 0)
            EXPECT_GE(destination.packets[i].at - destination.packets[i - 1].at,
                      std::chrono::milliseconds(TLinuxMIDI::kPacketPauseMs));
    }
    EXPECT_EQ(joined, message);
}

TEST(LinuxMIDIPortsTest, ALeadByteTravelsInTheFirstPacket) {
    VirtualTransport midi;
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
