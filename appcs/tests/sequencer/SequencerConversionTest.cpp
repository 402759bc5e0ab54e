/*
 * Feeds hand-built older arpeggio, pattern and song records to the converter and compares the
 * chunks it writes byte for byte. The output starts with a PHhd header, goes on with track chunks
 * whose events resemble those of a standard MIDI file, and ends with chunks that place the tracks
 * in time. chunks() runs a conversion and splits its output for the tests. Positions count 480
 * ticks to a quarter note, so a 4/4 measure is 1920 ticks.
 */
#include "appcs/tests/support/ConverterFixture.h"
#include "appcs/tests/support/OlderSequences.h"
#include "appcs/tests/support/SequencerBytes.h"

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;
using Chunks = std::vector<std::pair<std::string, Bytes>>;

class SequencerConversionTest : public ConverterFixture {
protected:
    // Runs the converter method given as a member pointer and returns the output as pairs of chunk
    // id and bytes. input and output belong to the fixture and are replaced by each call. The
    // default of 1 is the result of a successful conversion.
    Chunks chunks(Conversion conversion, const Bytes& record, unsigned int expected = 1) {
        input = dataOf(record);
        output = std::make_unique<Data>();
        // A smart pointer has no ->* of its own, hence the get().
        EXPECT_EQ((converter.get()->*conversion)(*input, *output), expected);
        return chunksOf(output->getPayload(), output->getPayloadLength());
    }
    static std::vector<std::string> ids(const Chunks& c) {
        std::vector<std::string> out;
        for (const auto& chunk : c) {
            out.push_back(chunk.first);
        }
        return out;
    }
    // "TRKa" of a track kind and number.
    static Bytes trka(std::uint8_t kind, std::uint8_t number) {
        // Just the first and fourth bytes vary. The tests expect kind 0 for the control track, 1
        // for the tracks of patterns and songs, and 3 for an arpeggio.
        return SequencerBytes()
            .raw({kind, 1, 1, number, 0, 0, 100, 0, 100, 0, 0, 100, 0, 100, 100, 0})
            .bytes();
    }
    // The name is preceded by its length, and start is the tick at which the phrase is placed.
    static Bytes phra(const std::string& name, std::uint32_t start) {
        return SequencerBytes()
            .u32(0)
            .u32(0)
            .u32(std::uint32_t(name.size()))
            .text(name)
            .at(start)
            .bytes();
    }
};

TEST_F(SequencerConversionTest, AnArpeggioWithItsSecondAndFourthTracksEmpty) {
    // Empty tracks give no chunk, and the others keep their own numbers: A00 and A02 in the names,
    // 1 and 3 in the track heads.
    OlderArpeggio a;
    a.name = "Arp1";
    // Mode 2 comes out as 6, so it goes through a table; mode 30 lies past its end and comes out
    // as 0.
    a.header[13] = 2;  // search mode of track 0
    a.header[15] = 30; // of track 2: beyond the table
    a.header[17] = 1;  // tracks numbered
    // Bytes 19 and 20 come out next to bytes 35 and 36, as the pairs 60, 1 and 64, 2 near the end
    // of the track head.
    a.header[19] = 60;
    a.header[20] = 64;
    a.header[35] = 1;
    a.header[36] = 2;
    a.header[51] = 9;
    // A note of gate 5, four ticks, tempo 0 (12.0 beats per minute), the end.
    a.tracks[0] = {0xC5, 60, 100, 0x84, 0xF5, 0x00, 0x00, 0xF2};
    // A note of gate 1 × 128 + 2, then the other end code.
    a.tracks[2] = {0xD1, 0x02, 62, 90, 0xF1};
    const Chunks c = chunks(&ContentConverter_vst_rack_qx::convertArpeggio, a.bytes());

    // This has to be an ASSERT, because the checks below index the chunks up to 6.
    ASSERT_EQ(ids(c),
              (std::vector<std::string>{"PHhd", "ATrk", "ATrk", "ARPa", "TRKa", "PHRa", "PHRa"}));
    // As in a MIDI file header, these are format 1, two tracks and 480 ticks per quarter. Empty
    // tracks are not counted.
    EXPECT_EQ(c[0].second, SequencerBytes().u16(1).u16(2).u16(480).text("Arp1").bytes());
    const auto trackHead = [&](std::uint8_t number, std::uint8_t mode) {
        return SequencerBytes()
            .u32(30)
            .raw({0, 0, number, number, mode})
            .raw({0xFF, 0x00, 0xFF, 0x0F, 0xFF, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x03,
                  0x00, 0x00, 0x06, 0x00, 0x7F, 0x00})
            .raw({9, 2, 60, 1, 64, 2, 0});
    };
    // 0xC5 carries gate 5 in its low bits and becomes status 0x91, with the gate after note and
    // velocity. The step 0x84 becomes the delta time 4 of the tempo event. At 12.0 beats per
    // minute a beat lasts 60,000,000 / 12 = 5,000,000 microseconds, which is 0x4C4B40.
    EXPECT_EQ(c[1].second, trackHead(1, 6)
                               .name("A00:Arp1")
                               .raw({0x00, 0x91, 60, 100, 0x00, 5})
                               .raw({0x04, 0xFF, 0x51, 0x03, 0x4C, 0x4B, 0x40})
                               .raw({0x00, 0xFF, 0x2F, 0x00})
                               .bytes());
    // Gate 130 needs two bytes as a variable-length number: 1 × 128 + 2 gives 0x81 0x02. The end
    // codes 0xF1 and 0xF2 lead to the same end event.
    EXPECT_EQ(c[2].second, trackHead(3, 0)
                               .name("A02:Arp1")
                               .raw({0x00, 0x91, 62, 90, 0x00, 0x81, 0x02})
                               .raw({0x00, 0xFF, 0x2F, 0x00})
                               .bytes());
    // The single section runs from tick 0 to 1920, one 4/4 measure.
    EXPECT_EQ(c[3].second, SequencerBytes()
                               .u32(4)
                               .text("Arp1")
                               .raw({0, 0, 0, 1})
                               .at(0)
                               .at(1920)
                               .raw({4, 2, 24, 8, 0xFF, 0xFF, 0xFF, 0x03, 0})
                               .bytes());
    EXPECT_EQ(c[4].second, trka(3, 0));
    EXPECT_EQ(c[5].second, phra("A00:Arp1", 0));
    EXPECT_EQ(c[6].second, phra("A02:Arp1", 0));
}

TEST_F(SequencerConversionTest, APatternPlacesItsPhrasesInSectionsOneMeasureApart) {
    OlderPattern p;
    p.name = "Pat";
    // Note of gate 2, eight ticks, a control change, every other event code, the end.
    p.phrases.push_back(
        {3, "Riff", {0xC2, 0x40, 0x50, 0x88, 0xFB, 0x07, 0x64, 0xF3, 0x21, 1,    2,    3,
                     4,    0xFC, 0,    0,    0,    9,    0xFC, 1,    5,    6,    7,    0xFA,
                     60,   10,   0xFD, 33,   0xFE, 0,    64,   0xF6, 0x43, 0x10, 0xF7, 0xF9,
                     1,    2,    0xFF, 0xFF, 5,    6,    0xFF, 0x10, 0xF2}});
    // A phrase is placed where the flags are set and the record holds a phrase of that number, as
    // on track 5 of section 0. Section 1 lacks the flags on track 5, and on track 6 it names
    // phrase 7, which the record does not contain.
    p.sections[0].flags[5] = 0xF8;
    p.sections[0].phrases[5] = 3;
    p.sections[1].phrases[5] = 3; // not placed
    p.sections[1].flags[6] = 0xF8;
    p.sections[1].phrases[6] = 7; // not used
    const Chunks c = chunks(&ContentConverter_vst_rack_qx::convertPattern, p.bytes());

    // This makes 53 chunks: the header, 16 control tracks, one note track, PTNa, the control TRKa
    // with its 16 PHRa, then 16 TRKa and one PHRa. The last TRKa group starts at index 36, and the
    // placed phrase moves those after track 5 up by one.
    ASSERT_EQ(c.size(), 1u + 16 + 1 + 1 + 1 + 16 + 16 + 1);
    EXPECT_EQ(c[0].second, SequencerBytes().u16(1).u16(17).u16(480).text("Pat").bytes());
    EXPECT_EQ(c[1].first, "CTrk");
    // 120.0 beats per minute: 500000 microseconds.
    EXPECT_EQ(c[1].second, SequencerBytes()
                               .name("C00:Pat")
                               .raw({0x00, 0xFF, 0x58, 0x04, 4, 2, 24, 8})
                               .raw({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20})
                               .raw({0x00, 0xFF, 0x2F, 0x00})
                               .bytes());
    // Section 1 gets its own meter but no tempo, since the pattern has a single tempo and it is
    // written with section 0.
    EXPECT_EQ(c[2].second, SequencerBytes()
                               .name("C01:Pat")
                               .raw({0x00, 0xFF, 0x58, 0x04, 4, 2, 24, 8})
                               .raw({0x00, 0xFF, 0x2F, 0x00})
                               .bytes());
    EXPECT_EQ(c[17].first, "NTrk");
    // 0xF3 0x21 1 2 3 4 becomes 0xB1 1 2 0xFF 4, and 0xFC 1 5 6 7 becomes 0xC1 7 5 6 with its last
    // byte in front. The 0xF6 message gains its length, 3, which counts the closing 0xF7. The
    // codes from 0xF9 up to the final 0xF2 write nothing, but must be skipped by their right
    // lengths, or the end code would be missed.
    EXPECT_EQ(c[17].second, SequencerBytes()
                                .name("003:Riff")
                                .raw({0x00, 0x91, 0x40, 0x50, 0x00, 0x02})
                                .raw({0x08, 0xB0, 0x07, 0x64})
                                .raw({0x00, 0xB1, 1, 2, 0xFF, 4})
                                .raw({0x00, 0xC0, 9})
                                .raw({0x00, 0xC1, 7, 5, 6})
                                .raw({0x00, 0xA0, 60, 10})
                                .raw({0x00, 0xD0, 33})
                                .raw({0x00, 0xE0, 0, 64})
                                .raw({0x00, 0xF0, 3, 0x43, 0x10, 0xF7})
                                .raw({0x00, 0xFF, 0x2F, 0x00})
                                .bytes());
    SequencerBytes ptna;
    ptna.u32(3).text("Pat").raw({0, 0, 0, 16});
    // Sections start 3840 ticks apart and last 1920, which leaves an empty measure between them:
    // section 1 runs from 3840 to 5760.
    for (std::uint32_t s = 0; s < 16; ++s) {
        ptna.at(3840 * s).at(3840 * s + 1920);
    }
    EXPECT_EQ(c[18].second, ptna.bytes());
    EXPECT_EQ(c[19].second, trka(0, 0));
    EXPECT_EQ(c[20].second, phra("C00:Pat", 0));
    EXPECT_EQ(c[21].second, phra("C01:Pat", 3840));
    // Track 5: its TRKa, then the phrase placed in section 0 only; track 6 places nothing.
    EXPECT_EQ(c[36 + 5].second, trka(1, 5));
    EXPECT_EQ(c[36 + 6].second, phra("003:Riff", 0));
    EXPECT_EQ(c[36 + 7].second, trka(1, 6));
}

TEST_F(SequencerConversionTest, APatternTempoOfZeroCountsAsTwelveBeatsPerMinute) {
    // The tempo counts tenths of a beat, so 1200 gives 500,000 microseconds. A tempo of 1 would
    // give 600,000,000, which does not fit the three bytes, and is held at 0xFFFFFF.
    const std::pair<std::uint16_t, Bytes> cases[] = {
        {1200, {0x07, 0xA1, 0x20}}, {0, {0x4C, 0x4B, 0x40}}, {1, {0xFF, 0xFF, 0xFF}}};
    for (const auto& [tempo, microseconds] : cases) {
        OlderPattern p;
        p.tempo = tempo;
        const Chunks c = chunks(&ContentConverter_vst_rack_qx::convertPattern, p.bytes());
        ASSERT_GT(c.size(), 1u);
        const Bytes& control = c[1].second;
        ASSERT_GE(control.size(), 8u);
        // The chunk closes with a four-byte end event, so the three tempo bytes start seven before
        // the end. The size check keeps these iterators inside the chunk.
        EXPECT_EQ(Bytes(control.end() - 7, control.end() - 4), microseconds) << tempo;
    }
}

TEST_F(SequencerConversionTest, ASongWritesMeterThenTempoAtTheSameTime) {
    OlderSong s;
    s.tracks[2] = {0xC1, 0x3C, 0x40, 0xF2};
    // 15 × 128 ticks on, then 140.0 beats per minute.
    s.tempoTrack = {0xAF, 0x00, 0xF5, 120, 10, 0xF2};
    // One 4/4 measure on, then 3/4.
    s.meterTrack = {0xC0, 0x01, 0xF7, ThreeFour, 0xF2};
    const Chunks c = chunks(&ContentConverter_vst_rack_qx::convertSong, s.bytes());

    ASSERT_EQ(ids(c).size(), 1u + 1 + 1 + 1 + 1 + 1 + 16 + 1);
    EXPECT_EQ(c[0].second, SequencerBytes().u16(1).u16(2).u16(480).text("Song").bytes());
    // Tempo and meter tracks are merged by time. Both changes fall on tick 1920, written as 0x8F
    // 0x00; the meter takes that delta and the tempo follows with 0. The tempo bytes 120 and 10
    // stand low part first: 120 + 10 × 128 = 1400 tenths, and 60,000,000 / 140 gives 428,571, or
    // 0x068A1B. The meter's 3, 2 means 3/4, as the unit is a power of two.
    EXPECT_EQ(c[1].second, SequencerBytes()
                               .name("C00:Song")
                               .raw({0x00, 0xFF, 0x58, 0x04, 4, 2, 24, 8})
                               .raw({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20})
                               .raw({0x8F, 0x00, 0xFF, 0x58, 0x04, 3, 2, 24, 8})
                               .raw({0x00, 0xFF, 0x51, 0x03, 0x06, 0x8A, 0x1B})
                               .raw({0x00, 0xFF, 0x2F, 0x00})
                               .bytes());
    EXPECT_EQ(c[2].second, SequencerBytes()
                               .name("002:")
                               .raw({0x00, 0x91, 0x3C, 0x40, 0x00, 0x01})
                               .raw({0x00, 0xFF, 0x2F, 0x00})
                               .bytes());
    // Unlike PTNa and ARPa, a song carries no section list after its name.
    EXPECT_EQ(c[3], (std::pair<std::string, Bytes>{
                        "SNGa", SequencerBytes().u32(4).text("Song").raw({0, 0, 0}).bytes()}));
    EXPECT_EQ(c[4].second, trka(0, 0));
    EXPECT_EQ(c[5].second, phra("C00:Song", 0));
    EXPECT_EQ(c[6 + 2].second, trka(1, 2));
    EXPECT_EQ(c[6 + 3].second, phra("002:", 0));
}

TEST_F(SequencerConversionTest, MalformedContentsAreRefusedWithTheirResult) {
    // The header size is a big-endian 32-bit number at the start of the record, so byte 3 alone
    // sets it for values below 256. 53 is the accepted size.
    const auto arpeggio = [](Bytes track0, std::uint32_t headerSize = 53) {
        OlderArpeggio a;
        a.tracks[0] = std::move(track0);
        Bytes b = a.bytes();
        b[3] = static_cast<std::uint8_t>(headerSize);
        return b;
    };
    OlderPattern badMeter;
    badMeter.sections[9].meter = (3 << 3) | 3;
    OlderSong badTempoCode;
    // 0xC0 begins a step of measures in the meter track, but the tempo track refuses it.
    badTempoCode.tempoTrack = {0x80, 0xC0, 0xF2};
    OlderSong badMeterUnit;
    badMeterUnit.meterTrack = {0xF7, 0x00, 0xF2};
    OlderSong unended;
    unended.tracks[0] = {0x81};
    // Records that end too early give ReadError and unacceptable values BadFormat, which also
    // covers an arpeggio without a track. The block mark has a result of its own, BadArgument.
    const struct {
        const char* what;
        Conversion conversion;
        Bytes record;
        unsigned int result;
    } cases[] = {
        {"header size", &ContentConverter_vst_rack_qx::convertArpeggio, arpeggio({0xF2}, 52),
         ContSrvResult_BadFormat},
        {"no track", &ContentConverter_vst_rack_qx::convertArpeggio, arpeggio({}),
         ContSrvResult_BadFormat},
        {"no end code", &ContentConverter_vst_rack_qx::convertArpeggio, arpeggio({0xC1, 60, 64}),
         ContSrvResult_ReadError},
        {"block mark", &ContentConverter_vst_rack_qx::convertArpeggio, arpeggio({0xFF, 0x00, 0xF2}),
         ContSrvResult_BadArgument},
        {"cut header", &ContentConverter_vst_rack_qx::convertArpeggio, Bytes{0, 0, 0, 53, 1, 2, 3},
         ContSrvResult_ReadError},
        {"section meter", &ContentConverter_vst_rack_qx::convertPattern, badMeter.bytes(),
         ContSrvResult_BadFormat},
        {"cut pattern", &ContentConverter_vst_rack_qx::convertPattern, Bytes(700, 0),
         ContSrvResult_ReadError},
        {"tempo code", &ContentConverter_vst_rack_qx::convertSong, badTempoCode.bytes(),
         ContSrvResult_BadFormat},
        {"meter unit", &ContentConverter_vst_rack_qx::convertSong, badMeterUnit.bytes(),
         ContSrvResult_BadFormat},
        {"track end", &ContentConverter_vst_rack_qx::convertSong, unended.bytes(),
         ContSrvResult_ReadError},
        {"cut song", &ContentConverter_vst_rack_qx::convertSong, Bytes(100, 0),
         ContSrvResult_ReadError},
    };
    for (const auto& c : cases) {
        // The result is checked inside chunks(), so this trace is what names the failing case.
        SCOPED_TRACE(c.what);
        chunks(c.conversion, c.record, c.result);
    }
}

} // namespace
} // namespace AppcsTest
