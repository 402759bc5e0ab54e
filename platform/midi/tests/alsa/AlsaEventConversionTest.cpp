// The sequencer's event conversion in both directions, without a sequencer device.
#include "platform/midi/alsa/AlsaEventDecoder.h"
#include "platform/midi/alsa/AlsaEventEncoder.h"
#include "platform/midi/tests/support/PacketCollector.h"

#include <gtest/gtest.h>

using namespace MidiSys_vst_rack_qx;
using krqx::testsupport::sysexOfLength;
using MidiSys_vst_rack_qx::test::Bytes;

namespace {

// Both vectors get one entry per event, so events[i] and sysex[i] describe the same event. The
// data pointer inside a stored SYSEX event must not be followed after encoding; compare the copy
// in sysex instead.
struct Encoded {
    std::vector<snd_seq_event_t> events;
    std::vector<Bytes> sysex; // the bytes of each SYSEX event, copied while they are valid
};

Encoded encode(AlsaEventEncoder& encoder, const Bytes& packet) {
    Encoded out;
    encoder.encode(packet.data(), static_cast<int>(packet.size()), [&](snd_seq_event_t& e) {
        out.events.push_back(e);
        const auto* data = static_cast<const unsigned char*>(e.data.ext.ptr);
        // The ext part of the event's data union has meaning only for SYSEX, so the type decides
        // whether the pointer is followed. Other events add an empty entry, which keeps the
        // indexes of the two vectors equal.
        out.sysex.push_back(e.type == SND_SEQ_EVENT_SYSEX ? Bytes(data, data + e.data.ext.len)
                                                          : Bytes{});
        // True lets the encoder go on to the next event; false would end the encoding.
        return true;
    });
    return out;
}

Bytes decode(AlsaEventDecoder& decoder, const snd_seq_event_t& event) {
    const auto bytes = decoder.decode(event);
    return Bytes(bytes.begin(), bytes.end());
}

TEST(AlsaEventConversionTest, ChannelAndSystemMessagesBecomeTheirEventsAndComeBackWhole) {
    struct Case {
        Bytes bytes;
        snd_seq_event_type_t type;
    };
    const Case cases[] = {
        {{0x90, 0x3C, 0x40}, SND_SEQ_EVENT_NOTEON},
        {{0x80, 0x3C, 0x00}, SND_SEQ_EVENT_NOTEOFF},
        {{0xB3, 0x07, 0x64}, SND_SEQ_EVENT_CONTROLLER},
        {{0xC0, 0x05}, SND_SEQ_EVENT_PGMCHANGE},
        {{0xD0, 0x7F}, SND_SEQ_EVENT_CHANPRESS},
        {{0xE0, 0x00, 0x40}, SND_SEQ_EVENT_PITCHBEND},
        {{0xF8}, SND_SEQ_EVENT_CLOCK},
    };
    // One encoder and one decoder serve all the cases, so a state left behind by one message would
    // show in the next.
    AlsaEventEncoder encoder;
    AlsaEventDecoder decoder;
    for (const Case& c : cases) {
        const Encoded out = encode(encoder, c.bytes);
        ASSERT_EQ(out.events.size(), 1u) << int(c.bytes[0]);
        EXPECT_EQ(out.events[0].type, c.type) << int(c.bytes[0]);
        EXPECT_EQ(decode(decoder, out.events[0]), c.bytes) << int(c.bytes[0]);
    }
}

TEST(AlsaEventConversionTest, RunningStatusIsSentAsWholeEventsAndDecodedWithItsStatusByte) {
    AlsaEventEncoder encoder;
    AlsaEventDecoder decoder;
    const Encoded out = encode(encoder, {0x90, 0x3C, 0x40, 0x3E, 0x40});
    ASSERT_EQ(out.events.size(), 2u);
    EXPECT_EQ(out.events[1].data.note.note, 0x3E);
    EXPECT_EQ(decode(decoder, out.events[0]), (Bytes{0x90, 0x3C, 0x40}));
    // A decoder that left out a repeated status byte would give only 3E 40 here.
    EXPECT_EQ(decode(decoder, out.events[1]), (Bytes{0x90, 0x3E, 0x40}));
}

TEST(AlsaEventConversionTest, SystemExclusiveLeavesInChunksThatJoinToTheMessage) {
    AlsaEventEncoder encoder;
    const Bytes message = sysexOfLength(600);
    const Encoded out = encode(encoder, message);
    // 600 bytes at 256 to a chunk make 256 + 256 + 88.
    ASSERT_EQ(out.sysex.size(), 3u);
    EXPECT_EQ(out.sysex[0].size(), 256u);
    EXPECT_EQ(out.sysex[2].size(), 88u);
    Bytes joined;
    for (const Bytes& chunk : out.sysex)
        joined.insert(joined.end(), chunk.begin(), chunk.end());
    EXPECT_EQ(joined, message);
}

TEST(AlsaEventConversionTest, PacketEndingInsideAMessageSendsItsPartAndTheNextPacketGoesOn) {
    AlsaEventEncoder encoder;
    const Bytes message = sysexOfLength(300);
    // The cut leaves F0 and 99 more bytes in the first packet, and the last 200 bytes, F7 among
    // them, in the second.
    const Bytes first(message.begin(), message.begin() + 100);
    const Bytes second(message.begin() + 100, message.end());
    const Encoded a = encode(encoder, first);
    ASSERT_EQ(a.sysex.size(), 1u);
    EXPECT_EQ(a.sysex[0], first);
    // The continuation has no F0 of its own and must not be read as running status.
    Encoded b = encode(encoder, Bytes(second.begin(), second.end()));
    Bytes joined;
    for (const Bytes& chunk : b.sysex)
        joined.insert(joined.end(), chunk.begin(), chunk.end());
    // Only SYSEX events contribute bytes to the join, so continuation bytes turned into any other
    // event would be missing here.
    EXPECT_EQ(joined, second);
    // After F7 the encoder is back to channel messages.
    const Encoded c = encode(encoder, {0x90, 0x3C, 0x40});
    ASSERT_EQ(c.events.size(), 1u);
    EXPECT_EQ(c.events[0].type, SND_SEQ_EVENT_NOTEON);
}

TEST(AlsaEventConversionTest,
     ReceivedSystemExclusiveChunksPassAsTheyCameAndOtherEventsGiveNothing) {
    AlsaEventDecoder decoder;
    Bytes chunk{0xF0, 0x43, 0x10};
    snd_seq_event_t sysex;
    snd_seq_ev_clear(&sysex);
    // The event keeps a pointer to chunk, not a copy, so chunk must live until the event is
    // decoded. It has no F7: a part of a message has to pass as well.
    snd_seq_ev_set_sysex(&sysex, static_cast<unsigned>(chunk.size()), chunk.data());
    EXPECT_EQ(decode(decoder, sysex), chunk);

    snd_seq_event_t announcement;
    snd_seq_ev_clear(&announcement);
    announcement.type = SND_SEQ_EVENT_PORT_START;
    EXPECT_TRUE(decode(decoder, announcement).empty());
}

TEST(AlsaEventConversionTest, ARefusedEventStopsTheEncoding) {
    AlsaEventEncoder encoder;
    const Bytes notes{0x90, 0x3C, 0x40, 0x90, 0x3E, 0x40};
    int seen = 0;
    // The first call makes seen 1, and 1 < 1 is false, so the first note is refused and the second
    // is never offered.
    EXPECT_FALSE(encoder.encode(notes.data(), static_cast<int>(notes.size()),
                                [&](snd_seq_event_t&) { return ++seen < 1; }));
    EXPECT_EQ(seen, 1);
}

} // namespace
