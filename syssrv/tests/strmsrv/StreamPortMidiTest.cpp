#include "syssrv/strmsrv/StreamPortMIDI.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace StrmSrv_vst_rack_qx;
using EvtSrv_vst_rack_qx::EventPortManager;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

// Writes every message it receives as text.
class MidiSink : public StreamPortMIDI {
public:
    using StreamPortMIDI::StreamPortMIDI;
    std::vector<std::string> got;
    void receiveNoteOff(unsigned char n, unsigned char v, unsigned int g) override {
        log("off", n, v, g);
    }
    void receiveNoteOn(unsigned char n, unsigned char v, unsigned int g) override {
        log("on", n, v, g);
    }
    void receiveControlChange(unsigned char c, unsigned char v, unsigned int g) override {
        log("cc", c, v, g);
    }
    void receiveProgramChange(unsigned char p, unsigned int g) override { log("pc", p, 0, g); }
    void receiveRealTimeMessage(unsigned char s, unsigned int g) override { log("rt", s, 0, g); }
    void receiveMetaEvent(const unsigned char* d, unsigned int n, unsigned int g) override {
        log("meta", d[1], n, g);
    }

private:
    void log(const char* what, unsigned a, unsigned b, unsigned g) {
        got.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b) + " g" +
                      std::to_string(g));
    }
};

class StreamPortMidiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sink.makePublic("MIDI_Keyboard_0_Snk"), 1u);
        ASSERT_EQ(source.connect("MIDI_Keyboard_0_Snk", "MIDI_Keyboard_0_Src"), 1u);
        source.setGroupId(7);
    }
    EventPortManager ports;
    MidiSink sink{&ports};
    StreamPortMIDI source{&ports};
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(StreamPortMidiTest, DisconnectReleasesSoundingNotesAndPedals) {
    EXPECT_EQ(source.sendNoteOn(60, 100, 3), 1u);
    EXPECT_EQ(source.sendNoteOn(60, 90, 3), 1u);
    EXPECT_EQ(source.sendNoteOff(60, 0, 3), 1u);
    EXPECT_EQ(source.sendNoteOn(62, 80, 0), 1u); // the port's own group
    EXPECT_EQ(source.sendControlChange(64, 127, 0), 1u);
    sink.got.clear();
    source.disconnect(nullptr);
    EXPECT_EQ(sink.got, (Log{"cc 64 0 g7", "off 60 0 g3", "off 62 0 g7"}));
    EXPECT_EQ(source.getNoteCount(3, 60), 0u);
    EXPECT_EQ(source.getSustain(), 0);
}

TEST_F(StreamPortMidiTest, NoteCountersStopAtTheirLimits) {
    for (int i = 0; i < 300; ++i)
        source.addNoteOn(10, 1, 0);
    EXPECT_EQ(source.getNoteCount(0, 10), 255u);
    source.addNoteOff(11, 0, 0);
    EXPECT_EQ(source.getNoteCount(0, 11), 0u);
    source.addNoteOn(200, 1, 0); // not a note: sent as given, not counted
    EXPECT_EQ(source.getNoteCount(0, 200), 0u);
}

TEST_F(StreamPortMidiTest, SendFilterBlocksByKind) {
    struct Case {
        std::uint16_t filter;
        unsigned char controller;
        bool appended;
    };
    const Case cases[] = {{MIDIFilter_Mode, 121, false},
                          {MIDIFilter_Ctrl, 121, true},
                          {MIDIFilter_Ctrl, 7, false},
                          {MIDIFilter_Mode, 7, true}};
    for (const Case& c : cases) {
        StreamPortMIDI port(&ports);
        port.setSendFilter(c.filter);
        const unsigned int before = port.getPendingBatch().getLength();
        port.addControlChange(c.controller, 0, 0);
        EXPECT_EQ(port.getPendingBatch().getLength() > before, c.appended)
            << c.filter << "/" << int(c.controller);
    }
    source.setSendFilter(MIDIFilter_Note | MIDIFilter_RealClock);
    EXPECT_EQ(source.sendNoteOn(1, 1, 0), StreamPortMIDI::Result_Filtered);
    EXPECT_EQ(source.sendRealTimeMessage(0xF8, 0), StreamPortMIDI::Result_Filtered);
    EXPECT_EQ(source.sendRealTimeMessage(0xFE, 0), 1u);
    EXPECT_EQ(sink.got, Log{"rt 254 0 g7"});
}

TEST_F(StreamPortMidiTest, ProgramChangesWithAndWithoutBank) {
    EXPECT_EQ(source.sendProgramChange(255, 255, 255, 0), 1u); // nothing to send
    EXPECT_TRUE(sink.got.empty());
    EXPECT_EQ(source.sendProgramChange(5, 1, 2, 0), 1u);
    EXPECT_EQ(source.sendProgramChange(6, 255, 2, 0), 1u);
    EXPECT_EQ(sink.got, (Log{"cc 0 1 g7", "cc 32 2 g7", "pc 5 0 g7", "pc 6 0 g7"}));
    sink.got.clear();
    EXPECT_EQ(source.sendRPN(0, 0, 2, 255, 0), 1u);
    EXPECT_EQ(sink.got, (Log{"cc 101 0 g7", "cc 100 0 g7", "cc 6 2 g7"}));
}

TEST_F(StreamPortMidiTest, ReceivedRecordsAreCheckedAndFiltered) {
    auto record = [](MemoryHolder& h, std::vector<unsigned char> message) {
        h.writeU32(4 + static_cast<unsigned int>(message.size()));
        h.writeU32(1);
        h.writeBytes(message.data(), static_cast<unsigned int>(message.size()));
    };
    MemoryHolder ok(996);
    record(ok, {0x92, 60, 1}); // a channel in the status: not a stream record
    record(ok, {0xFF});
    record(ok, {0xFF, 3, 0});
    record(ok, {0x90, 60}); // too short for a note
    EXPECT_EQ(source.sendServerPort(0, &ok, nullptr, 0), EvtSrv_vst_rack_qx::EvtResult_Success);
    EXPECT_EQ(sink.got, (Log{"rt 255 0 g1", "meta 3 3 g1"}));

    MemoryHolder bad(996);
    bad.writeU32(4000); // runs past the payload
    bad.writeU32(1);
    EXPECT_EQ(source.sendServerPort(0, &bad, nullptr, 0), 2u);

    sink.got.clear();
    sink.setReceiveFilter(MIDIFilter_Note);
    EXPECT_EQ(source.sendNoteOn(1, 1, 0), 1u);
    EXPECT_TRUE(sink.got.empty());
}
