// The transport on a real jackd, talking to JACK clients that are not ours: jack_midi_dump
// prints what the transport sent, a Python JACK client and jack_midiseq send to it.
#include "platform/midi/MidiClient.h"
#include "testsupport/JackTestServer.h"
#include "testsupport/MidiText.h"
#include "transport/LinuxMIDI.h"
#include "transport/tests/support/ObserverRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace krqx::testsupport;
using transport_test::ObserverRecorder;

namespace {

const Bytes kNoteOn{0x90, 0x3C, 0x40};
const Bytes kNoteOff{0x80, 0x3C, 0x40};
const Bytes kIdentityRequest{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

class JackTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        // The editor's own way in: the setting names JACK, the export makes the transport.
        setenv("KORAL_RACK_QX_MIDI", "jack", 1);
    }

    // A transport through the export; released by the fixture.
    TLinuxMIDI* makeTransport() {
        auto* transport = dynamic_cast<TLinuxMIDI*>(MIDITransportInstance(nullptr));
        if (transport)
            transports.push_back(transport);
        return transport;
    }
    void TearDown() override {
        for (TLinuxMIDI* transport : transports)
            transport->Release();
    }
    // Starts the outside sender with messages; it sends once its port is connected.
    std::unique_ptr<ChildProcess> startSender(const std::vector<Bytes>& messages) {
        std::vector<std::string> argv{"/usr/bin/python3",
                                      testScriptFolder() + "/jack_midi_send.py"};
        for (const Bytes& m : messages)
            argv.push_back(hexBytes(m, ""));
        auto sender = server.startClient(argv);
        EXPECT_TRUE(server.waitForPort("krqx-outside-sender:out"));
        return sender;
    }

    JackTestServer server;
    std::vector<TLinuxMIDI*> transports;
};

TEST_F(JackTransportTest, JackMidiDumpPrintsExactlyWhatTheTransportSent) {
    auto dump = server.startClient({"jack_midi_dump", "outside-dump"});
    ASSERT_TRUE(server.waitForPort("outside-dump:input"));
    TLinuxMIDI* transport = makeTransport();
    ASSERT_TRUE(transport);
    ASSERT_NE(transport->openOutput(1), 0);
    const Bytes bulk = sysexOfLength(10000);
    for (const Bytes* message : {&kNoteOn, &kIdentityRequest, &kNoteOff, &bulk})
        ASSERT_TRUE(transport->outputData(static_cast<int>(message->size()), message->data()));

    for (const Bytes* message : {&kNoteOn, &kIdentityRequest, &kNoteOff}) {
        const auto line = dump->readLine(std::chrono::seconds(10));
        ASSERT_TRUE(line);
        EXPECT_EQ(dumpedBytes(*line), hexBytes(*message));
    }
    // The long message leaves as three paced pieces: two of 4096 bytes and the rest.
    std::string pieces;
    for (std::size_t size : {4096u, 4096u, 1808u}) {
        const auto line = dump->readLine(std::chrono::seconds(10));
        ASSERT_TRUE(line);
        const std::string bytes = dumpedBytes(*line);
        EXPECT_EQ(bytes.size(), size * 3 - 1);
        pieces += (pieces.empty() ? "" : " ") + bytes;
    }
    EXPECT_EQ(pieces, hexBytes(bulk));
}

TEST_F(JackTransportTest, MessagesOfAnOutsideSenderArriveWholeOnTheDeliveryThread) {
    const Bytes bulk = sysexOfLength(5000);
    auto sender = startSender({kIdentityRequest, bulk, kNoteOn});
    TLinuxMIDI* transport = makeTransport();
    ASSERT_TRUE(transport);
    ObserverRecorder observer;
    transport->registerMIDIobserver(&observer);
    ASSERT_NE(transport->openInput(1), 0);
    ASSERT_TRUE(observer.waitForSysex(2));
    ASSERT_TRUE(observer.waitForChannel(1));
    ASSERT_EQ(sender->wait(std::chrono::seconds(10)), 0);
    EXPECT_EQ(ObserverRecorder::bytesOf(observer.sysex()),
              (std::vector<Bytes>{kIdentityRequest, bulk}));
    const auto channel = observer.channel();
    ASSERT_EQ(channel.size(), 1u);
    EXPECT_EQ(channel[0].bytes, kNoteOn);
    const auto delivery = observer.sysex()[0].thread;
    EXPECT_NE(delivery, std::this_thread::get_id());
    EXPECT_NE(delivery, channel[0].thread);
}

TEST_F(JackTransportTest, NotesOfJackMidiseqArriveAsChannelMessages) {
    // Half a second at 48 kHz, middle C from the start for 2000 frames.
    auto sequencer =
        server.startClient({"jack_midiseq", "outside-seq", "24000", "0", "60", "2000"});
    ASSERT_TRUE(server.waitForPort("outside-seq:out"));
    TLinuxMIDI* transport = makeTransport();
    ASSERT_TRUE(transport);
    ObserverRecorder observer;
    transport->registerMIDIobserver(&observer);
    ASSERT_NE(transport->openInput(1), 0);
    // The first message may be either half of the loop; two in a row are a note and its end.
    ASSERT_TRUE(observer.waitForChannel(3));
    transport->closeInput();
    const auto channel = ObserverRecorder::bytesOf(observer.channel());
    ASSERT_GE(channel.size(), 3u);
    const bool onFirst = channel[0] == kNoteOn;
    EXPECT_EQ(channel[onFirst ? 0 : 1], kNoteOn);
    EXPECT_EQ(channel[onFirst ? 1 : 2], kNoteOff);
    EXPECT_TRUE(observer.sysex().empty());
}

TEST_F(JackTransportTest, TenThousandByteMessageMakesTheRoundTripByteForByte) {
    // The receiver is another program's: the editor lists no port of its own clients.
    TLinuxMIDI* receiver = new TLinuxMIDI(
        nullptr,
        MidiSys_vst_rack_qx::openMidiClient(MidiSys_vst_rack_qx::BackendKind::Jack, "Receiver"));
    transports.push_back(receiver);
    TLinuxMIDI* sender = makeTransport();
    ASSERT_TRUE(sender);
    ObserverRecorder observer;
    receiver->registerMIDIobserver(&observer);
    // Each lists only the other's port. The sender's output port comes first, with no
    // destination yet; then the receiver connects to it, and the sender to the receiver's input.
    EXPECT_EQ(sender->openOutput(1), 0);
    ASSERT_NE(receiver->openInput(1), 0);
    ASSERT_NE(sender->openOutput(1), 0);
    const Bytes bulk = sysexOfLength(10000);
    ASSERT_TRUE(sender->outputData(static_cast<int>(bulk.size()), bulk.data()));
    ASSERT_TRUE(observer.waitForSysex(1));
    const auto sysex = observer.sysex();
    ASSERT_EQ(sysex.size(), 1u);
    EXPECT_EQ(sysex[0].bytes, bulk);
    EXPECT_NE(sysex[0].thread, std::this_thread::get_id());
}

} // namespace
