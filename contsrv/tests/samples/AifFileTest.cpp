/*
 * Checks AifFile in both directions against files built byte by byte in the test store. For
 * reading, chunks are composed in memory, wrapped as a FORM of type AIFF and opened through
 * readAif. For writing, an AifFile gets its settings, then initImageReadWrite, then writeImage,
 * and the stored bytes are compared with a hand-built file. The tests share one store name, so
 * each puts or writes its own content before reading.
 */
#include "contsrv/samples/AifFile.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/tests/support/SampleFileTestSupport.h"

#include <gtest/gtest.h>

using namespace ContSrv_vst_rack_qx;
using namespace SampleFileTestSupport;

namespace {

constexpr char kName[] = "/test/sample.aif";

// The body is 18 bytes: 2 for channels, 4 for frames, 2 for bits and 10 for the rate. Rates given
// with four bytes are filled up with zeros.
Bytes commChunk(std::uint16_t channels, std::uint32_t frames, std::uint16_t bits,
                AifSampleRate::Bytes const& rate) {
    ByteWriter w(false);
    w.id("COMM").u32(18).u16(channels).u32(frames).u16(bits);
    w.raw(Bytes(rate.begin(), rate.end()));
    return w.bytes();
}

Bytes aif(std::initializer_list<Bytes> chunks) {
    Bytes all;
    for (Bytes const& c : chunks) {
        all.insert(all.end(), c.begin(), c.end());
    }
    return container(false, "FORM", "AIFF", all);
}

AifFile readAif(Bytes const& bytes) {
    putInStore(kName, bytes);
    return AifFile(kName, OpenMode_Read, 1);
}

// 0x400E less the bias 16383 is exponent 15, which leaves the top 16 mantissa bits, 0xAC44, as the
// integer 44100.
Bytes const kComm44100 = commChunk(1, 500, 16, {0x40, 0x0E, 0xAC, 0x44});

} // namespace

TEST(AifFileTest, DefaultsWithoutInstrumentOrMarkerChunk) {
    AifFile file = readAif(aif({kComm44100}));
    EXPECT_EQ(file.getCenterNote(), 64);
    EXPECT_EQ(file.getNoteLow(), 0);
    EXPECT_EQ(file.getNoteHigh(), 127);
    EXPECT_EQ(file.getVelocityLow(), 1);
    EXPECT_EQ(file.getVelocityHigh(), 127);
    EXPECT_EQ(file.getFineTune(), 64);
    EXPECT_EQ(file.getVolume(), 127);
    EXPECT_EQ(file.getLoopType(), GenericWaveFile::LoopType_Off);
    EXPECT_EQ(file.getLoopStartPoint(), 0u);
    EXPECT_EQ(file.getLoopEndPoint(), 500u);
    EXPECT_EQ(file.getSampleRate(), 44100u);
    EXPECT_TRUE(file.isLoadableFormat());

    ByteWriter mark(false);
    // Size 18 is 2 for the count plus 16 for the marker: id 2, position 4, length byte 1, text 8
    // and a pad to an even length. One marker alone moves neither loop point, so position 7 must
    // not show up.
    mark.id("MARK").u32(18).u16(1).u16(1).u32(7).u8(8).raw(
        {'b', 'e', 'g', ' ', 'l', 'o', 'o', 'p'});
    mark.u8(0);
    AifFile oneMarker = readAif(aif({kComm44100, mark.bytes()}));
    EXPECT_EQ(oneMarker.getLoopStartPoint(), 0u);
    EXPECT_EQ(oneMarker.getLoopEndPoint(), 500u);
}

TEST(AifFileTest, SampleRatesReadWhole) {
    EXPECT_EQ(readAif(aif({commChunk(1, 1, 16, {0x40, 0x0E, 0xBB, 0x80})})).getSampleRate(),
              48000u);
    // 96000 does not fit in 16 bits: 0xBB80 is 48000, and the exponent one higher doubles it.
    EXPECT_EQ(readAif(aif({commChunk(1, 1, 16, {0x40, 0x0F, 0xBB, 0x80})})).getSampleRate(),
              96000u);
}

TEST(AifFileTest, LoopModesAndMarkersInStoredOrder) {
    for (auto [mode, type] : {std::pair{0, GenericWaveFile::LoopType_Off},
                              {1, GenericWaveFile::LoopType_Forward},
                              {2, GenericWaveFile::LoopType_Alternate},
                              {3, GenericWaveFile::LoopType_Off}}) {
        ByteWriter inst(false);
        inst.id("INST").u32(20).u8(60).u8(0).u8(0).u8(127).u8(1).u8(127).u16(0);
        inst.u16(static_cast<std::uint32_t>(mode)).u16(2).u16(1).zeros(6);
        // Markers stored end-first: the stored order decides, not the ids in "INST".
        ByteWriter mark(false);
        mark.id("MARK").u32(2 + 8 + 10).u16(2);
        // An empty name takes a length byte and a pad, so this marker is 8 bytes; "end" with its
        // length byte is already even and makes 10.
        mark.u16(2).u32(30).u8(0).u8(0);
        mark.u16(1).u32(400).u8(3).raw({'e', 'n', 'd'});
        mark.id("SSND").u32(8 + 2).u32(0).u32(0).raw({0x12, 0x34});
        AifFile file = readAif(aif({kComm44100, inst.bytes(), mark.bytes()}));
        EXPECT_EQ(file.getLoopType(), type) << mode;
        EXPECT_EQ(file.getLoopStartPoint(), 30u);
        EXPECT_EQ(file.getLoopEndPoint(), 400u);
        // The sound chunk's 10 bytes less 8 for offset and block size; the 500 frames in "COMM" do
        // not enter into it.
        EXPECT_EQ(file.getImageDataSize(), 2u);
    }
}

TEST(AifFileTest, WritesTheExpectedBytes) {
    std::uint8_t const samples[] = {1, 2, 3, 4, 5};
    {
        // The inner scope destroys the writer before the stored bytes are compared and the file is
        // opened again.
        AifFile file(kName, OpenMode_Write, 1);
        file.setNoteLow(10);
        file.setNoteHigh(20);
        file.setVelocityLow(30);
        file.setVelocityHigh(40);
        file.setVolume(0);
        file.setCenterNote(50);
        file.setFineTune(95);
        file.setSampleBlockCount(1);
        file.setBitsPerSample(8);
        file.setSampleRate(22050);
        file.setLoopType(GenericWaveFile::LoopType_Alternate);
        file.setLoopStartPoint(1);
        file.setLoopEndPoint(4);
        file.setSampleLength(5);
        ASSERT_EQ(file.getRegistedChunk(AifSoundChunk::ID)->getSize(), 13u);
        ASSERT_EQ(file.initImageReadWrite(), 5u);
        std::uint32_t bytes = 5;
        ASSERT_EQ(file.writeImage(samples, bytes), ContSrvResult_Success);
    }
    ByteWriter e(false);
    // After the form type, each term is one chunk with its 8-byte header; the 22 is 8 + 13 and the
    // pad byte, which counts here though not in the chunk's own size.
    e.id("FORM").u32(4 + 26 + 22 + 28 + 42).id("AIFF");
    e.id("COMM").u32(18).u16(1).u32(5).u16(8).raw({0x40, 0x0E, 0x56, 0x22, 0, 0, 0, 0, 0, 0});
    // The odd sound chunk is followed by its pad byte: its size stays 13.
    e.id("SSND").u32(13).u32(0).u32(0).raw({1, 2, 3, 4, 5}).u8(0);
    // Fine tune 95 is stored as +50 cents, and volume 0 as gain 0xFFA1, which is -95 as a signed
    // 16-bit number.
    e.id("INST").u32(20).u8(50).u8(50).u8(10).u8(20).u8(30).u8(40).u16(0xFFA1);
    e.u16(2).u16(1).u16(2).u16(0).u16(0).u16(0);
    e.id("MARK").u32(34).u16(2);
    e.u16(1).u32(1).u8(8).raw({'b', 'e', 'g', ' ', 'l', 'o', 'o', 'p'}).u8(0);
    e.u16(2).u32(4).u8(8).raw({'e', 'n', 'd', ' ', 'l', 'o', 'o', 'p'}).u8(0);
    EXPECT_EQ(storeBytes(kName), e.bytes());

    // The chunks after the padded sound chunk read back.
    AifFile back(kName, OpenMode_Read, 1);
    EXPECT_EQ(back.getLoopType(), GenericWaveFile::LoopType_Alternate);
    EXPECT_EQ(back.getLoopEndPoint(), 4u);
    EXPECT_EQ(back.getVolume(), 0);
    EXPECT_EQ(back.getSampleRate(), 22050u);
}

TEST(AifFileTest, EightBitMonoSoundChunkSize) {
    AifFile file(kName, OpenMode_Write, 1);
    file.setSampleBlockCount(1);
    file.setBitsPerSample(8);
    file.setSampleLength(1000);
    EXPECT_EQ(file.getRegistedChunk(AifSoundChunk::ID)->getSize(), 1008u);
    EXPECT_EQ(file.getImageDataSize(), 1000u);
    EXPECT_EQ(file.getSampleLength(), 1000u);
}
