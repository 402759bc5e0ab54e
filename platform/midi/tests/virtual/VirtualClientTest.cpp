// The in-process MIDI system: listing, reading a source and sending to a destination.
#include "platform/midi/virtual/VirtualClient.h"
#include "platform/midi/tests/support/PacketCollector.h"
#include "platform/midi/virtual/VirtualEndpoints.h"

#include <gtest/gtest.h>

#include <memory>

using namespace MidiSys_vst_rack_qx;
using MidiSys_vst_rack_qx::test::Bytes;
using MidiSys_vst_rack_qx::test::PacketCollector;

namespace {

TEST(VirtualClientTest, ListsEndpointsInTheOrderTheyWereMadeWhileTheyLive) {
    VirtualClient client;
    // The client is made before any endpoint, so the counts below come from a list that follows
    // endpoints as they come and go, not from one taken when the client opened.
    VirtualSource first("Synth", "Out A");
    auto second = std::make_unique<VirtualSource>("Pad", "Out B");
    VirtualDestination sink("Synth", "In", nullptr);
    ASSERT_EQ(client.sourceCount(), 2);
    EXPECT_EQ(client.destinationCount(), 1);
    EndpointName name;
    ASSERT_TRUE(client.sourceName(1, name));
    EXPECT_EQ(name.device, "Pad");
    EXPECT_EQ(name.endpoint, "Out B");
    // Two sources give indices 0 and 1, so the index equal to the count is refused.
    EXPECT_FALSE(client.sourceName(2, name));
    second.reset();
    EXPECT_EQ(client.sourceCount(), 1);
}

TEST(VirtualClientTest, ReadsOnlyTheConnectedSourceAndNothingAfterDisconnecting) {
    VirtualSource a("A", "out");
    VirtualSource b("B", "out");
    VirtualClient client;
    PacketCollector collector;
    // Index 0 is valid here, since a exists; the refusal comes from the missing port alone.
    EXPECT_FALSE(client.connectSource(0)) << "no input port yet";
    ASSERT_TRUE(client.createInputPort("Input port", &PacketCollector::read, &collector));
    // Indices follow the order of making: a is 0 and b is 1.
    ASSERT_TRUE(client.connectSource(1));
    const Bytes note{0x90, 0x3C, 0x40};
    // A source tells whether a client read what it gave.
    EXPECT_FALSE(a.transmit(note.data(), 3));
    EXPECT_TRUE(b.transmit(note.data(), 3));
    EXPECT_FALSE(b.transmit(note.data(), 0)); // an empty packet is not delivered
    client.disconnectSource();
    EXPECT_FALSE(b.transmit(note.data(), 3));
    // packets() does not wait as waitForBytes() does, so this holds only if a packet is delivered
    // before transmit() returns.
    EXPECT_EQ(collector.packets(), std::vector<Bytes>{note});
}

TEST(VirtualClientTest, SendsToTheSelectedDestinationUntilItIsClearedOrGone) {
    // Declared before the sink, whose handler holds a reference to it, so that it is destroyed
    // after the sink.
    std::vector<Bytes> received;
    auto sink = std::make_unique<VirtualDestination>(
        "Synth", "In", [&](const unsigned char* b, int n) { received.emplace_back(b, b + n); });
    VirtualClient client;
    const Bytes note{0x90, 0x3C, 0x40};
    EXPECT_FALSE(client.selectDestination(0)) << "no output port yet";
    ASSERT_TRUE(client.createOutputPort("Output port"));
    EXPECT_FALSE(client.selectDestination(1));
    ASSERT_TRUE(client.selectDestination(0));
    EXPECT_TRUE(client.send(note.data(), 3));
    client.clearDestination();
    EXPECT_FALSE(client.send(note.data(), 3));
    ASSERT_TRUE(client.selectDestination(0));
    // The destination goes while still selected; the next send must report failure, not reach the
    // handler.
    sink.reset();
    EXPECT_FALSE(client.send(note.data(), 3));
    EXPECT_EQ(received, std::vector<Bytes>{note});
}

} // namespace

namespace {

// A plain int with no lock, read without waiting: the counts below rely on notices arriving on the
// test's thread before the endpoint's constructor or destructor returns.
int notices = 0;
void countNotice(void*) {
    ++notices;
}

TEST(VirtualClientTest, EndpointsMadeOrRemovedAreToldAndAConnectionToARemovedOneIsLost) {
    VirtualClient client;
    // Static state outlives a test, so a repeated run in one process would otherwise start from
    // the last count.
    notices = 0;
    client.setEndpointsChangedProc(&countNotice, nullptr);
    auto source = std::make_unique<VirtualSource>("Synth", "Out");
    auto sink = std::make_unique<VirtualDestination>("Synth", "In", nullptr);
    EXPECT_EQ(notices, 2);
    ASSERT_TRUE(client.createInputPort("Input port", nullptr, nullptr));
    ASSERT_TRUE(client.createOutputPort("Output port"));
    ASSERT_TRUE(client.connectSource(0));
    ASSERT_TRUE(client.selectDestination(0));
    EXPECT_TRUE(client.sourceConnected());
    EXPECT_TRUE(client.destinationConnected());
    source.reset();
    sink.reset();
    // Two notices for the making and two for the removal, one for each endpoint; connecting and
    // selecting add none.
    EXPECT_EQ(notices, 4);
    EXPECT_FALSE(client.sourceConnected());
    EXPECT_FALSE(client.destinationConnected());
    client.setEndpointsChangedProc(nullptr, nullptr);
    // With the procedure cleared, a new endpoint leaves the count at 4.
    VirtualSource later("Synth", "Out");
    EXPECT_EQ(notices, 4);
}

} // namespace
