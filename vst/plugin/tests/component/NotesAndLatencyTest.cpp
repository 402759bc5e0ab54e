// Notes between the host and the instrument's bytes, the queue of the editor's notes, and the
// latency a host is told.
#include "vst/plugin/component/ComponentLatency.h"
#include "vst/plugin/component/HostNotes.h"
#include "vst/plugin/component/MidiOutQueue.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

using Steinberg::Vst::Event;
using Bytes = std::array<std::uint8_t, 3>;

// Checks three independent pieces: HostNotes between events and three MIDI bytes, the bounded
// MidiOutQueue, and the sample count from ComponentLatency. The two directions of HostNotes are
// not mirror images: a sounding note goes in at velocity 127 whatever the host sent, and a
// note-off comes out as a note-on of velocity 0. This helper fills the note-on fields for every
// type but note-off, so the data event in the table has a valid channel and pitch and can be
// turned down only for its type.
Event hostNote(Steinberg::uint16 type, Steinberg::int16 channel, Steinberg::int16 pitch,
               float velocity) {
    Event e{};
    e.type = type;
    if (type == Event::kNoteOffEvent)
        e.noteOff = {channel, pitch, velocity, -1, 0};
    else
        e.noteOn = {channel, pitch, 0, velocity, 0, -1};
    return e;
}

TEST(NotesAndLatencyTest, HostNotesReachTheInstrumentAsFullVelocityNotes) {
    struct Case {
        Event event;
        std::optional<Bytes> bytes;
    };
    // The status byte is 0x90 or 0x80 plus the channel, so channel 15 gives 0x9F. Velocity 0.01
    // still becomes 127, while exactly 0 stays 0, which MIDI takes as a release. Pitches 128 and
    // -1 do not fit a seven-bit data byte.
    const Case cases[] = {
        {hostNote(Event::kNoteOnEvent, 0, 60, 0.01f), Bytes{0x90, 60, 127}},
        {hostNote(Event::kNoteOnEvent, 3, 61, 0.0f), Bytes{0x93, 61, 0}},
        {hostNote(Event::kNoteOnEvent, 15, 127, 1.0f), Bytes{0x9F, 127, 127}},
        {hostNote(Event::kNoteOffEvent, 2, 62, 0.8f), Bytes{0x82, 62, 0}},
        {hostNote(Event::kNoteOnEvent, 0, 128, 1.0f), std::nullopt},
        {hostNote(Event::kNoteOffEvent, 0, -1, 0.0f), std::nullopt},
        {hostNote(Event::kDataEvent, 0, 60, 1.0f), std::nullopt},
    };
    // The message reads the pitch through noteOn for note-offs too; channel and pitch come first
    // in both structures.
    for (const Case& c : cases)
        EXPECT_EQ(HostNotes::toMidi(c.event), c.bytes)
            << "type " << c.event.type << " pitch " << c.event.noteOn.pitch;
}

TEST(NotesAndLatencyTest, EditorNotesBecomeHostNoteOns) {
    const Bytes on{0x94, 64, 127};
    auto e = HostNotes::fromMidi(on.data(), 3);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, Event::kNoteOnEvent);
    EXPECT_EQ(e->busIndex, 0);
    EXPECT_EQ(e->noteOn.channel, 4);
    EXPECT_EQ(e->noteOn.pitch, 64);
    EXPECT_FLOAT_EQ(e->noteOn.velocity, 1.0f);
    EXPECT_EQ(e->noteOn.noteId, -1);

    // The release velocity 90 is dropped on the way.
    const Bytes off{0x85, 64, 90};
    e = HostNotes::fromMidi(off.data(), 3);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, Event::kNoteOnEvent);
    EXPECT_EQ(e->noteOn.velocity, 0.0f);

    const Bytes control{0xB0, 7, 100};
    // 0x80 has its top bit set, which marks a status byte, so it cannot be a pitch.
    const Bytes badData{0x90, 0x80, 100};
    const std::uint8_t sysex[] = {0xF0, 0x43, 0xF7};
    EXPECT_FALSE(HostNotes::fromMidi(control.data(), 3));
    EXPECT_FALSE(HostNotes::fromMidi(badData.data(), 3));
    EXPECT_FALSE(HostNotes::fromMidi(sysex, 3));
    EXPECT_FALSE(HostNotes::fromMidi(on.data(), 2));
    EXPECT_FALSE(HostNotes::fromMidi(nullptr, 3));
}

TEST(NotesAndLatencyTest, TheHundredAndFirstNoteEmptiesTheQueueFirst) {
    MidiOutQueue queue;
    Event e{};
    for (int i = 0; i < 100; ++i) {
        e.noteOn.pitch = static_cast<Steinberg::int16>(i);
        queue.push(e);
    }
    EXPECT_EQ(queue.size(), 100u);
    e.noteOn.pitch = 100;
    // A push onto 100 waiting events discards them all and then stores its own, so the size falls
    // from 100 to 1.
    queue.push(e);
    ASSERT_EQ(queue.size(), 1u);
    Event out{};
    ASSERT_TRUE(queue.pop(out));
    EXPECT_EQ(out.noteOn.pitch, 100);
    EXPECT_FALSE(queue.pop(out));

    // Across the ring's end, in order.
    for (int i = 0; i < 150; ++i) {
        e.noteOn.pitch = static_cast<Steinberg::int16>(i);
        queue.push(e);
        // 150 pushes against 75 pops never leave more than 75 waiting, so the emptying at 100
        // stays out of play and 75 to 149 remain.
        if (i % 2 == 0)
            queue.pop(out);
    }
    Steinberg::int16 previous = -1;
    while (queue.pop(out)) {
        EXPECT_GT(out.noteOn.pitch, previous);
        previous = out.noteOn.pitch;
    }
    EXPECT_EQ(previous, 149);
}

TEST(NotesAndLatencyTest, LatencyByConnectionType) {
    struct Case {
        bool unicode;
        int connectType;
        double rate;
        Steinberg::uint32 samples;
    };
    // At 48000, types 0 and 1 give 1 ms (48 samples) and type 2 gives 5 ms (240). At 44100 that is
    // 220.5, cut to 220. Other types, hosts that are not unicode, and rates that are negative, not
    // a number or too large for the result give 0.
    const Case cases[] = {
        {true, 0, 48000, 48},  {true, 1, 48000, 48}, {true, 2, 48000, 240},
        {true, 3, 48000, 0},   {true, -1, 48000, 0}, {false, 2, 48000, 0},
        {true, 2, 44100, 220}, {true, 0, -48000, 0}, {true, 0, std::nan(""), 0},
        {true, 2, 1e300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComponentLatency::samples(c.unicode, c.connectType, c.rate), c.samples)
            << c.unicode << " " << c.connectType << " " << c.rate;
}

} // namespace
