// The JACK client against a real jackd and outside JACK clients.
#include "platform/midi/jack/JackClient.h"
#include "platform/midi/tests/support/PacketCollector.h"
#include "testsupport/JackTestServer.h"
#include "testsupport/MidiText.h"

#include <gtest/gtest.h>

using namespace MidiSys_vst_rack_qx;
using namespace krqx::testsupport;
using krqx::testsupport::sysexOfLength;
using MidiSys_vst_rack_qx::test::Bytes;
using MidiSys_vst_rack_qx::test::PacketCollector;

namespace {

class JackClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.running()); }
    JackTestServer server;
};

TEST_F(JackClientTest, ListsOtherClientsPortsByClientAndNameButNeverItsOwn) {
    auto client = JackClient::open("MIDI Client");
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->createInputPort("Input port", &PacketCollector::read, nullptr));
    ASSERT_TRUE(client->createOutputPort("Output port"));
    auto dump = server.startClient({"jack_midi_dump", "outside-dump"});
    ASSERT_TRUE(server.waitForPort("outside-dump:input"));
    ASSERT_EQ(client->destinationCount(), 1);
    EXPECT_EQ(client->sourceCount(), 0);
    EndpointName name;
    ASSERT_TRUE(client->destinationName(0, name));
    EXPECT_EQ(name.device, "outside-dump");
    EXPECT_EQ(name.endpoint, "input");
}

TEST_F(JackClientTest, PacketsReachAnOutsideClientAsTheyWereSent) {
    auto client = JackClient::open("MIDI Client");
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->createOutputPort("Output port"));
    auto dump = server.startClient({"jack_midi_dump", "outside-dump"});
    ASSERT_TRUE(server.waitForPort("outside-dump:input"));
    const Bytes note{0x90, 0x3C, 0x40};
    EXPECT_FALSE(client->send(note.data(), 3)) << "no destination yet";
    ASSERT_TRUE(client->selectDestination(0));
    const Bytes sysex = sysexOfLength(300);
    ASSERT_TRUE(client->send(sysex.data(), static_cast<int>(sysex.size())));
    ASSERT_TRUE(client->send(note.data(), 3));
    for (const Bytes& expected : {sysex, note}) {
        const auto line = dump->readLine(std::chrono::seconds(10));
        ASSERT_TRUE(line);
        EXPECT_EQ(dumpedBytes(*line), hexBytes(expected));
    }
}

TEST_F(JackClientTest, EventsOfAnOutsideSenderArriveOnTheReceivingThreadInOrder) {
    auto client = JackClient::open("MIDI Client");
    ASSERT_TRUE(client);
    PacketCollector collector;
    ASSERT_TRUE(client->createInputPort("Input port", &PacketCollector::read, &collector));
    const Bytes sysex = sysexOfLength(2000);
    const Bytes note{0x90, 0x3C, 0x40};
    auto sender = server.startClient({"/usr/bin/python3", testScriptFolder() + "/jack_midi_send.py",
                                      hexBytes(sysex, ""), hexBytes(note, "")});
    ASSERT_TRUE(server.waitForPort("krqx-outside-sender:out"));
    ASSERT_EQ(client->sourceCount(), 1);
    ASSERT_TRUE(client->connectSource(0));
    Bytes expected = sysex;
    expected.insert(expected.end(), note.begin(), note.end());
    EXPECT_EQ(collector.waitForBytes(expected.size()), expected);
    EXPECT_EQ(collector.packets().size(), 2u) << "one packet per JACK event";
    EXPECT_EQ(sender->wait(std::chrono::seconds(10)), 0);
}

} // namespace
