// The JACK client under PipeWire's JACK library, against a private PipeWire daemon and outside
// JACK programs: the ports of PipeWire's MIDI bridge as JACK clients see them, connected at the
// first try, and an outside sender's events received whole.
#include "platform/midi/jack/JackClient.h"
#include "platform/midi/tests/support/PacketCollector.h"
#include "testsupport/JackTestServer.h"
#include "testsupport/MidiText.h"
#include "testsupport/PipeWireTestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using namespace MidiSys_vst_rack_qx;
using namespace krqx::testsupport;
using MidiSys_vst_rack_qx::test::Bytes;
using MidiSys_vst_rack_qx::test::PacketCollector;

namespace {

// The device part of the bridge's names: the card's long name, cleaned as PipeWire cleans it.
const std::string kDevice = "Orvane KORAL-R QX at usb-0000:00:14-0-2- high speed";

class JackClientOverPipeWire : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pipewire.running()); }

    // A program standing for the bridge: the client "Midi-Bridge" with the instrument's port 4
    // each way, named as the bridge names them.
    std::unique_ptr<ChildProcess> presentBridge() {
        auto bridge = pipewire.startClient(
            {"/usr/bin/python3", testScriptFolder() + "/jack_midi_ports.py", "Midi-Bridge",
             "out:" + kDevice + ":(capture_3) KORAL-R QX MIDI 4",
             "in:" + kDevice + ":(playback_3) KORAL-R QX MIDI 4"});
        const auto ready = bridge->readLine(std::chrono::seconds(20));
        EXPECT_TRUE(ready && *ready == "ready");
        return bridge;
    }

    PipeWireTestServer pipewire;
};

TEST_F(JackClientOverPipeWire, TheBridgesPortsAreListedByItsNamesAndConnectAtTheFirstTry) {
    auto bridge = presentBridge();
    // Each client's input port is made just before it connects: the server tells the client's
    // other half of it a little later.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        auto client = JackClient::open("MIDI Client");
        ASSERT_TRUE(client);
        ASSERT_EQ(client->sourceCount(), 1);
        ASSERT_EQ(client->destinationCount(), 1);
        EndpointName source, destination;
        ASSERT_TRUE(client->sourceName(0, source));
        ASSERT_TRUE(client->destinationName(0, destination));
        EXPECT_EQ(source.device, "Midi-Bridge");
        EXPECT_EQ(source.endpoint, kDevice + ":(capture_3) KORAL-R QX MIDI 4");
        EXPECT_EQ(destination.device, "Midi-Bridge");
        EXPECT_EQ(destination.endpoint, kDevice + ":(playback_3) KORAL-R QX MIDI 4");
        ASSERT_TRUE(client->createInputPort("Input port", &PacketCollector::read, nullptr));
        ASSERT_TRUE(client->createOutputPort("Output port"));
        EXPECT_TRUE(client->connectSource(0));
        EXPECT_TRUE(client->selectDestination(0));
    }
}

// Counts the client's notices that the system's endpoints changed.
struct Notices {
    static void told(void* self) {
        auto* notices = static_cast<Notices*>(self);
        {
            std::lock_guard lock(notices->mutex);
            ++notices->count;
        }
        notices->changed.notify_all();
    }
    int seen() {
        std::lock_guard lock(mutex);
        return count;
    }
    // Waits for a notice after the one seen; false when the deadline passed first.
    bool waitAfter(int seenBefore, std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex);
        return changed.wait_until(lock, deadline, [&] { return count != seenBefore; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

// The MIDI output ports a client lists, by client and name.
std::vector<std::string> sources(JackClient& client) {
    std::vector<std::string> found;
    for (int i = 0; i < client.sourceCount(); ++i) {
        EndpointName name;
        if (client.sourceName(i, name))
            found.push_back(name.device + ":" + name.endpoint);
    }
    return found;
}

// Waits on the client's notices until it lists that many sources, or the one named; false when
// the deadline passed first.
bool untilListed(JackClient& client, Notices& notices,
                 std::chrono::steady_clock::time_point deadline, std::size_t count,
                 const std::string& named = {}) {
    for (;;) {
        const int seen = notices.seen();
        const std::vector<std::string> now = sources(client);
        if (named.empty() ? now.size() >= count
                          : std::find(now.begin(), now.end(), named) != now.end())
            return true;
        if (!notices.waitAfter(seen, deadline))
            return false;
    }
}

// PipeWire numbers a second client opened under a name in port names only: the client itself
// still reads the name it asked for. The two are one program's all the same, and neither offers
// the other's output as an input beside the bridge's.
TEST_F(JackClientOverPipeWire, ClientsOpenedUnderOneNameNeverListEachOthersPorts) {
    auto first = JackClient::open("MIDI Client");
    auto second = JackClient::open("MIDI Client");
    auto stranger = JackClient::open("Stranger");
    ASSERT_TRUE(first && second && stranger);
    EXPECT_NE(first->clientName(), second->clientName());
    Notices notices[3];
    JackClient* const clients[] = {first.get(), second.get(), stranger.get()};
    for (int i = 0; i < 3; ++i)
        clients[i]->setEndpointsChangedProc(&Notices::told, &notices[i]);
    for (JackClient* client : {first.get(), second.get()}) {
        ASSERT_TRUE(client->createInputPort("Input port", &PacketCollector::read, nullptr));
        ASSERT_TRUE(client->createOutputPort("Output port"));
    }
    // Each client hears of the server's ports in the order they came: once the stranger lists
    // both outputs, a client that lists the bridge, which comes after them, has heard of both.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    ASSERT_TRUE(untilListed(*stranger, notices[2], deadline, 2));
    auto bridge = presentBridge();
    const std::string bridgePort = "Midi-Bridge:" + kDevice + ":(capture_3) KORAL-R QX MIDI 4";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(untilListed(*clients[i], notices[i], deadline, 0, bridgePort)) << i;
    for (JackClient* client : {first.get(), second.get()}) {
        SCOPED_TRACE(client->clientName());
        EXPECT_EQ(sources(*client), std::vector<std::string>{bridgePort})
            << "another of its own outputs offered as input";
    }
    EXPECT_EQ(sources(*stranger).size(), 3u);
    for (JackClient* client : clients)
        client->setEndpointsChangedProc(nullptr, nullptr);
}

TEST_F(JackClientOverPipeWire, EventsOfAnOutsideSenderArriveWholeAndInOrder) {
    Notices notices;
    auto client = JackClient::open("MIDI Client");
    ASSERT_TRUE(client);
    client->setEndpointsChangedProc(&Notices::told, &notices);
    PacketCollector collector;
    ASSERT_TRUE(client->createInputPort("Input port", &PacketCollector::read, &collector));
    const Bytes sysex = sysexOfLength(2000);
    const Bytes note{0x90, 0x3C, 0x40};
    auto sender =
        pipewire.startClient({"/usr/bin/python3", testScriptFolder() + "/jack_midi_send.py",
                              hexBytes(sysex, ""), hexBytes(note, "")});
    // The sender registers its port and then waits for a connection.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        const int seen = notices.seen();
        if (client->sourceCount() == 1 || !notices.waitAfter(seen, deadline))
            break;
    }
    ASSERT_EQ(client->sourceCount(), 1);
    ASSERT_TRUE(client->connectSource(0));
    Bytes expected = sysex;
    expected.insert(expected.end(), note.begin(), note.end());
    EXPECT_EQ(collector.waitForBytes(expected.size()), expected);
    EXPECT_EQ(sender->wait(std::chrono::seconds(10)), 0);
    client->setEndpointsChangedProc(nullptr, nullptr);
}

} // namespace
