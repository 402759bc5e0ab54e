// Two clients of a real ALSA sequencer talking to each other. Machines without a sequencer
// device (most containers and build machines) skip these tests and say so.
#include "platform/midi/alsa/AlsaClient.h"
#include "platform/midi/tests/support/PacketCollector.h"

#include <gtest/gtest.h>

using namespace MidiSys_vst_rack_qx;
using krqx::testsupport::sysexOfLength;
using MidiSys_vst_rack_qx::test::Bytes;
using MidiSys_vst_rack_qx::test::PacketCollector;

namespace {

class AlsaLiveTest : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so the tests may take a sequencer for
    // granted.
    void SetUp() override {
        if (!AlsaClient::sequencerPresent())
            GTEST_SKIP() << "no ALSA sequencer on this machine (/dev/snd/seq): the live "
                            "sequencer tests were skipped";
    }

    // The position of the port named endpoint of client among the listed endpoints, or -1.
    template <typename Count, typename Name>
    static int find(Count count, Name name, const std::string& device, const std::string& port) {
        // The count is asked again on every pass, so the bound follows ports that come or go
        // during the search. An index whose name can't be read is passed over.
        for (int i = 0; i < count(); ++i) {
            EndpointName n;
            if (name(i, n) && n.device == device && n.endpoint == port)
                return i;
        }
        return -1;
    }
};

TEST_F(AlsaLiveTest, AMessageOfManyChunksAndANoteArriveWholeAtAnotherClient) {
    auto sender = AlsaClient::open("krqx sender");
    auto receiver = AlsaClient::open("krqx receiver");
    ASSERT_TRUE(sender && receiver);
    PacketCollector collector;
    ASSERT_TRUE(receiver->createInputPort("Input port", &PacketCollector::read, &collector));
    ASSERT_TRUE(sender->createOutputPort("Output port"));
    // The sequencer is shared by the whole machine and may list other ports, so both ends are
    // looked up by name rather than taken as index 0.
    const int destination =
        find([&] { return sender->destinationCount(); },
             [&](int i, EndpointName& n) { return sender->destinationName(i, n); }, "krqx receiver",
             "Input port");
    const int source = find([&] { return receiver->sourceCount(); },
                            [&](int i, EndpointName& n) { return receiver->sourceName(i, n); },
                            "krqx sender", "Output port");
    ASSERT_GE(destination, 0);
    ASSERT_GE(source, 0);
    ASSERT_TRUE(receiver->connectSource(source));
    ASSERT_TRUE(sender->selectDestination(destination));

    const Bytes sysex = sysexOfLength(10000);
    const Bytes note{0x90, 0x3C, 0x40};
    ASSERT_TRUE(sender->send(sysex.data(), 4096));
    // The second call carries the remaining 5904 bytes and starts inside the message, without an
    // F0, so the sender must remember between calls that a message is open.
    ASSERT_TRUE(sender->send(sysex.data() + 4096, static_cast<int>(sysex.size()) - 4096));
    ASSERT_TRUE(sender->send(note.data(), 3));
    Bytes expected = sysex;
    expected.insert(expected.end(), note.begin(), note.end());
    // The bytes are compared joined, since the message may arrive as several packets.
    EXPECT_EQ(collector.waitForBytes(expected.size()), expected);

    // Only the receiver lets go; the sender keeps its destination, so the next send must still
    // succeed while nothing arrives.
    receiver->disconnectSource();
    const auto before = collector.packets().size();
    ASSERT_TRUE(sender->send(note.data(), 3));
    // Asking for 10006 bytes when only 10003 should ever come makes the wait last its full 300 ms,
    // which gives a stray note time to show up.
    EXPECT_EQ(collector.waitForBytes(expected.size() + 3, std::chrono::milliseconds(300)).size(),
              expected.size());
    EXPECT_EQ(collector.packets().size(), before);
}

} // namespace
