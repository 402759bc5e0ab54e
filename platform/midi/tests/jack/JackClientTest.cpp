// The JACK client against a real jackd and outside JACK clients.
#include "platform/midi/jack/JackClient.h"
#include "platform/midi/tests/support/PacketCollector.h"
#include "testsupport/JackTestServer.h"
#include "testsupport/MidiText.h"

#include <jack/midiport.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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
    // The input port has a client of its own, so that no graph cycle runs through this one.
    EXPECT_EQ(client->inputPortName(), client->clientName() + " In:Input port");
    EXPECT_EQ(client->outputPortName(), client->clientName() + ":Output port");
    auto dump = server.startClient({"jack_midi_dump", "outside-dump"});
    ASSERT_TRUE(server.waitForPort("outside-dump:input"));
    ASSERT_EQ(client->destinationCount(), 1);
    EXPECT_EQ(client->sourceCount(), 0);
    EndpointName name;
    ASSERT_TRUE(client->destinationName(0, name));
    EXPECT_EQ(name.device, "outside-dump");
    EXPECT_EQ(name.endpoint, "input");
}

// A program that opens two clients under one name (the server numbers the second) is never
// offered the ports of one in the lists of the other; a client of another name sees them all.
TEST_F(JackClientTest, ClientsOpenedUnderOneNameNeverListEachOthersPorts) {
    auto first = JackClient::open("MIDI Client");
    auto second = JackClient::open("MIDI Client");
    auto stranger = JackClient::open("Stranger");
    ASSERT_TRUE(first && second && stranger);
    ASSERT_NE(first->clientName(), second->clientName());
    for (JackClient* client : {first.get(), second.get()}) {
        ASSERT_TRUE(client->createInputPort("Input port", &PacketCollector::read, nullptr));
        ASSERT_TRUE(client->createOutputPort("Output port"));
    }
    auto dump = server.startClient({"jack_midi_dump", "outside-dump"});
    ASSERT_TRUE(server.waitForPort("outside-dump:input"));
    auto names = [](JackClient& client, bool sources) {
        std::vector<std::string> found;
        const int count = sources ? client.sourceCount() : client.destinationCount();
        for (int i = 0; i < count; ++i) {
            EndpointName name;
            if (sources ? client.sourceName(i, name) : client.destinationName(i, name))
                found.push_back(name.device + ":" + name.endpoint);
        }
        return found;
    };
    using Names = std::vector<std::string>;
    for (JackClient* client : {first.get(), second.get()}) {
        SCOPED_TRACE(client->clientName());
        EXPECT_EQ(names(*client, true), Names{}) << "another of its own outputs offered as input";
        EXPECT_EQ(names(*client, false), Names{"outside-dump:input"});
    }
    EXPECT_EQ(names(*stranger, true).size(), 2u);
    EXPECT_EQ(names(*stranger, false).size(), 3u);
    // A client closed leaves the name to the others: the one that comes next lists no port of
    // the one still open.
    first.reset();
    auto third = JackClient::open("MIDI Client");
    ASSERT_TRUE(third);
    EXPECT_EQ(names(*third, true), Names{});
    EXPECT_EQ(names(*third, false), Names{"outside-dump:input"});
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

namespace {

// A bare JACK client with one MIDI port and a process callback of the test's own.
class OnePortClient {
public:
    OnePortClient(const char* name, unsigned long direction, JackProcessCallback process,
                  void* owner) {
        client_ = jack_client_open(name, JackNoStartServer, nullptr);
        if (!client_)
            return;
        port_ = jack_port_register(client_, direction == JackPortIsInput ? "in" : "out",
                                   JACK_DEFAULT_MIDI_TYPE, direction, 0);
        jack_set_process_callback(client_, process, owner);
        ready_ = port_ && jack_activate(client_) == 0;
    }
    ~OnePortClient() {
        if (client_)
            jack_client_close(client_);
    }
    OnePortClient(const OnePortClient&) = delete;
    OnePortClient& operator=(const OnePortClient&) = delete;
    bool ready() const { return ready_; }
    void* buffer(jack_nframes_t frames) const { return jack_port_get_buffer(port_, frames); }

private:
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    bool ready_ = false;
};

// Counts the MIDI events reaching its input port.
class CountingReceiver {
public:
    explicit CountingReceiver(const char* name)
        : client_(name, JackPortIsInput, &CountingReceiver::process, this) {}
    bool ready() const { return client_.ready(); }
    int count() const { return count_.load(); }
    // Waits until this many more cycles have run.
    void waitForCycles(int n) const {
        const int until = cycles_.load() + n;
        while (cycles_.load() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool waitForCount(int n, std::chrono::milliseconds timeout) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (count_.load() < n && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return count_.load() >= n;
    }

private:
    static int process(jack_nframes_t frames, void* self) {
        auto* me = static_cast<CountingReceiver*>(self);
        me->count_ += static_cast<int>(jack_midi_get_event_count(me->client_.buffer(frames)));
        ++me->cycles_;
        return 0;
    }
    std::atomic<int> count_{0};
    std::atomic<int> cycles_{0};
    // Last: its cycles start once it is made, and end before the count goes.
    OnePortClient client_;
};

// A client with an output port whose cycle, when asked, runs past the period: the server then
// keeps the graph it had, and takes new connections only from the cycle after, while a client
// reading from this one runs late in the old graph.
class LateUpstream {
public:
    bool ready() const { return client_.ready(); }
    // Makes the next cycle late and returns once it has begun.
    void beLate() {
        late_ = true;
        while (!lateBegun_.exchange(false))
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

private:
    static int process(jack_nframes_t frames, void* self) {
        auto* me = static_cast<LateUpstream*>(self);
        jack_midi_clear_buffer(me->client_.buffer(frames));
        if (!me->late_.exchange(false))
            return 0;
        me->lateBegun_ = true;
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::microseconds(frames * 1500000LL / 48000);
        while (std::chrono::steady_clock::now() < until) {
        }
        return 0;
    }
    std::atomic<bool> late_{false};
    std::atomic<bool> lateBegun_{false};
    OnePortClient client_{"late", JackPortIsOutput, &LateUpstream::process, this};
};

int destinationOf(JackClient& client, const char* device) {
    EndpointName name;
    for (int index = 0; index < client.destinationCount(); ++index)
        if (client.destinationName(index, name) && name.device == device)
            return index;
    return -1;
}

// The first packet after a destination is chosen waits for the cycle that routes the new
// connection: a cycle still running in the graph from before the connection must not send it
// into a port that nobody reads.
TEST(JackClientConnectionTest, APacketSentWhileTheNewConnectionIsNotRoutedYetArrivesLater) {
    JackTestServer server(1024);
    ASSERT_TRUE(server.running());
    auto sender = JackClient::open("Sender");
    CountingReceiver receiver("counting");
    LateUpstream upstream;
    ASSERT_TRUE(sender && receiver.ready() && upstream.ready());
    // Reading from the late client makes the sender run after it, in the graph of that cycle.
    ASSERT_TRUE(sender->createInputPort("in", &PacketCollector::read, nullptr));
    ASSERT_EQ(sender->sourceCount(), 1);
    ASSERT_TRUE(sender->connectSource(0));
    ASSERT_TRUE(sender->createOutputPort("out"));
    ASSERT_EQ(sender->destinationCount(), 1);
    for (int round = 1; round <= 5; ++round) {
        upstream.beLate();
        ASSERT_TRUE(sender->selectDestination(0));
        const Bytes note{0x90, static_cast<unsigned char>(round), 0x40};
        ASSERT_TRUE(sender->send(note.data(), 3));
        ASSERT_TRUE(receiver.waitForCount(round, std::chrono::seconds(5))) << "round " << round;
        sender->clearDestination();
    }
}

// A destination that goes away before its connection is routed holds what was sent to it for a
// few cycles only: none of it reaches the destination chosen next.
TEST(JackClientConnectionTest, WhatWasSentToADestinationThatWentAwayReachesNoOtherOne) {
    JackTestServer server(1024);
    ASSERT_TRUE(server.running());
    auto sender = JackClient::open("Sender");
    CountingReceiver first("first");
    auto second = std::make_unique<CountingReceiver>("second");
    LateUpstream upstream;
    ASSERT_TRUE(sender && first.ready() && second->ready() && upstream.ready());
    ASSERT_TRUE(sender->createInputPort("in", &PacketCollector::read, nullptr));
    ASSERT_TRUE(sender->connectSource(0));
    ASSERT_TRUE(sender->createOutputPort("out"));
    upstream.beLate();
    ASSERT_TRUE(sender->selectDestination(destinationOf(*sender, "second")));
    second.reset();
    ASSERT_TRUE(sender->send(Bytes{0x90, 0x01, 0x40}.data(), 3));
    first.waitForCycles(40);
    ASSERT_TRUE(sender->selectDestination(destinationOf(*sender, "first")));
    ASSERT_TRUE(sender->send(Bytes{0x90, 0x02, 0x40}.data(), 3));
    ASSERT_TRUE(first.waitForCount(1, std::chrono::seconds(5)));
    first.waitForCycles(2);
    EXPECT_EQ(first.count(), 1);
}

} // namespace

namespace {

int silentProcess(jack_nframes_t, void*) {
    return 0;
}

// Counts the notices of changed endpoints, on the server's notification thread.
struct ChangeCounter {
    static void changed(void* self) {
        auto* counter = static_cast<ChangeCounter*>(self);
        std::lock_guard lock(counter->mutex);
        ++counter->count;
        counter->seen.notify_all();
    }
    bool waitForMore(int before) {
        std::unique_lock lock(mutex);
        return seen.wait_for(lock, std::chrono::seconds(10), [&] { return count > before; });
    }
    int now() {
        std::lock_guard lock(mutex);
        return count;
    }
    std::mutex mutex;
    std::condition_variable seen;
    int count = 0;
};

// Another client's ports coming and going are told; a connection to a port that went does not
// stand, not even once a port of the same name is back, until it is made again.
TEST(JackClientChangesTest, PortsThatComeAndGoAreToldAndALostConnectionIsSeen) {
    JackTestServer server;
    ASSERT_TRUE(server.running());
    ChangeCounter changes; // outlives the client
    auto client = JackClient::open("MIDI Client");
    ASSERT_TRUE(client);
    client->setEndpointsChangedProc(&ChangeCounter::changed, &changes);
    ASSERT_TRUE(client->createInputPort("Input port", &PacketCollector::read, nullptr));
    ASSERT_TRUE(client->createOutputPort("Output port"));
    EXPECT_FALSE(client->sourceConnected());
    EXPECT_FALSE(client->destinationConnected());

    int before = changes.now();
    auto source =
        std::make_unique<OnePortClient>("device", JackPortIsOutput, &silentProcess, nullptr);
    auto destination =
        std::make_unique<OnePortClient>("synth", JackPortIsInput, &silentProcess, nullptr);
    ASSERT_TRUE(source->ready() && destination->ready());
    EXPECT_TRUE(changes.waitForMore(before)) << "no notice of the new ports";
    ASSERT_TRUE(client->connectSource(0));
    ASSERT_TRUE(client->selectDestination(0));
    EXPECT_TRUE(client->sourceConnected());
    EXPECT_TRUE(client->destinationConnected());

    before = changes.now();
    source.reset();
    destination.reset();
    EXPECT_TRUE(changes.waitForMore(before)) << "no notice of the ports that went";
    source = std::make_unique<OnePortClient>("device", JackPortIsOutput, &silentProcess, nullptr);
    destination =
        std::make_unique<OnePortClient>("synth", JackPortIsInput, &silentProcess, nullptr);
    ASSERT_TRUE(source->ready() && destination->ready());
    EXPECT_FALSE(client->sourceConnected());
    EXPECT_FALSE(client->destinationConnected());
    ASSERT_TRUE(client->connectSource(0));
    ASSERT_TRUE(client->selectDestination(0));
    EXPECT_TRUE(client->sourceConnected());
    EXPECT_TRUE(client->destinationConnected());

    // No notice reaches the procedure once it is taken back.
    client->setEndpointsChangedProc(nullptr, nullptr);
    before = changes.now();
    source.reset();
    EXPECT_EQ(changes.now(), before);
}

} // namespace
