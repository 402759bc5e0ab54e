/*
 * Checks WavFile against RIFF bytes put together by hand, without outside tools. Small builders
 * make single chunks, which are joined into a container, placed in the store and opened for
 * reading, so a test can leave out, repeat or distort one chunk at a time. The writing tests go
 * the other way: they set the values, start the image, write it, and compare the stored bytes once
 * the writer is destroyed. Reading and writing share one store name, so each test has to put its
 * own file there before it looks at it.
 */
#include "contsrv/samples/WavFile.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/tests/support/SampleFileTestSupport.h"

#include <gtest/gtest.h>

using namespace ContSrv_vst_rack_qx;
using namespace SampleFileTestSupport;

namespace {

constexpr char kName[] = "/test/sample.wav";

// The byte rate and block size are derived, so they agree with the other fields: 44100 Hz, 2
// channels and 16 bits give 176400 bytes per second and blocks of 4 bytes.
Bytes fmtChunk(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    ByteWriter w(true);
    w.id("fmt ").u32(16).u16(tag).u16(channels).u32(rate).u32(rate * channels * bits / 8);
    w.u16(channels * bits / 8).u16(bits);
    return w.bytes();
}

// The size field leaves out the pad byte: a size of 3 gives 8 + 3 + 1 = 12 bytes in the file, but
// still says 3.
Bytes dataChunk(std::uint32_t size) {
    ByteWriter w(true);
    w.id("data").u32(size).zeros(size);
    if (size % 2 != 0) {
        w.u8(0);
    }
    return w.bytes();
}

Bytes wav(std::initializer_list<Bytes> chunks) {
    Bytes all;
    for (Bytes const& c : chunks) {
        all.insert(all.end(), c.begin(), c.end());
    }
    return container(true, "RIFF", "WAVE", all);
}

// Each further loop is shifted by one frame so that the loops can be told apart: three loops from
// 10 to 90 become 10-90, 11-91 and 12-92.
Bytes samplerChunk(std::uint32_t loops, std::uint32_t type, std::uint32_t start,
                   std::uint32_t end) {
    ByteWriter w(true);
    w.id("smpl").u32(36 + 24 * loops).zeros(28).u32(loops).u32(0);
    for (std::uint32_t i = 0; i < loops; ++i) {
        w.u32(i).u32(type).u32(start + i).u32(end + i).u32(0).u32(0);
    }
    return w.bytes();
}

// The object is built directly in the caller's variable, so WavFile need not be copyable or
// movable.
WavFile readWav(Bytes const& bytes) {
    putInStore(kName, bytes);
    return WavFile(kName, OpenMode_Read, 1);
}

} // namespace

TEST(WavFileTest, DefaultsWithoutInstrumentOrFormatChunk) {
    WavFile noInst = readWav(wav({fmtChunk(1, 2, 44100, 16), dataChunk(4000)}));
    EXPECT_EQ(noInst.getNoteLow(), 0);
    EXPECT_EQ(noInst.getNoteHigh(), 127);
    EXPECT_EQ(noInst.getVelocityLow(), 0);
    EXPECT_EQ(noInst.getVelocityHigh(), 127);
    EXPECT_EQ(noInst.getCenterNote(), 60);
    EXPECT_EQ(noInst.getFineTune(), 64);
    EXPECT_EQ(noInst.getVolume(), 127);
    EXPECT_EQ(noInst.getPan(), 64);
    EXPECT_EQ(noInst.getCoarseTune(), 64);
    EXPECT_EQ(noInst.getSampleLength(), 1000u); // 16-bit stereo, 4000 bytes
    EXPECT_EQ(noInst.getLoopType(), GenericWaveFile::LoopType_Off);
    EXPECT_EQ(noInst.getLoopEndPoint(), 1000u);

    // Without a format chunk the frame size is unknown, so the length is 0 and not the result of a
    // division by zero, while the image size still comes from the data chunk.
    WavFile noFmt = readWav(wav({dataChunk(100)}));
    EXPECT_TRUE(noFmt.isLoadableFormat());
    EXPECT_EQ(noFmt.getSampleBlockCount(), 0);
    EXPECT_EQ(noFmt.getBitsPerSample(), 0);
    EXPECT_EQ(noFmt.getSampleLength(), 0u);
    EXPECT_EQ(noFmt.getImageDataSize(), 100u);
}

TEST(WavFileTest, OnlyPcmIsLoadable) {
    // Tag 3 is floating point.
    EXPECT_FALSE(readWav(wav({fmtChunk(3, 1, 44100, 32), dataChunk(8)})).isLoadableFormat());
    // An extensible header counts by its sub-format.
    auto extensible = [](std::uint16_t subFormat) {
        ByteWriter w(true);
        // 40 bytes are the 16 basic ones, the 2-byte extension size and the 22 bytes it announces.
        // Tag 0xFFFE sends the reader to the sub-format, whose first two bytes hold the real tag.
        w.id("fmt ").u32(40).u16(0xFFFE).u16(1).u32(48000).u32(144000).u16(3).u16(24);
        w.u16(22).u16(24).u32(4).u16(subFormat).zeros(14);
        return wav({w.bytes(), dataChunk(6)});
    };
    WavFile pcm = readWav(extensible(1));
    EXPECT_TRUE(pcm.isLoadableFormat());
    // 6 bytes at 3 bytes per frame.
    EXPECT_EQ(pcm.getSampleLength(), 2u);
    EXPECT_FALSE(readWav(extensible(3)).isLoadableFormat());
}

TEST(WavFileTest, Loops) {
    // An alternating loop is not played, but its points are still reported.
    WavFile alternating =
        readWav(wav({fmtChunk(1, 1, 44100, 16), dataChunk(200), samplerChunk(1, 1, 10, 90)}));
    EXPECT_EQ(alternating.getLoopType(), GenericWaveFile::LoopType_Off);
    EXPECT_EQ(alternating.getLoopStartPoint(), 10u);
    EXPECT_EQ(alternating.getLoopEndPoint(), 90u);

    // With several loops the first one counts.
    WavFile several =
        readWav(wav({fmtChunk(1, 1, 44100, 16), dataChunk(200), samplerChunk(3, 0, 10, 90)}));
    EXPECT_EQ(several.getLoopType(), GenericWaveFile::LoopType_Forward);
    EXPECT_EQ(several.getLoopStartPoint(), 10u);
    EXPECT_EQ(several.getLoopEndPoint(), 90u);

    WavFile none =
        readWav(wav({fmtChunk(1, 1, 44100, 16), dataChunk(200), samplerChunk(0, 0, 0, 0)}));
    EXPECT_EQ(none.getLoopType(), GenericWaveFile::LoopType_Off);
    // With no loop in the chunk the end falls back to the sample length, 200 / 2 = 100, and not to
    // a stored 0.
    EXPECT_EQ(none.getLoopEndPoint(), 100u);
}

TEST(WavFileTest, VolumeIsGainInThreeQuarterDecibelSteps) {
    // The volume is 127 + gain / 0.75, held within 0 to 127: -12 gives 111, -95 gives 0.33 and so
    // 0, while -96 and 10 would fall outside and are clamped.
    for (auto [gain, volume] : {std::pair{0, 127}, {-12, 111}, {-96, 0}, {10, 127}, {-95, 0}}) {
        ByteWriter inst(true);
        inst.id("inst").u32(8).u8(60).u8(0).u8(static_cast<std::uint8_t>(gain)).u8(0).u8(127);
        inst.u8(0).u8(127).u8(0);
        EXPECT_EQ(readWav(wav({inst.bytes()})).getVolume(), volume) << gain;
    }
    // The way back yields whole decibels: volume 0 is 127 * 0.75 = 95.25 dB down, stored as -95,
    // and 64 is 47.25 dB down, stored as -47.
    for (auto [volume, gain] : {std::pair{127, 0}, {0, -95}, {64, -47}}) {
        WavFile file("/test/volume.wav", OpenMode_Write, 1);
        file.setVolume(static_cast<std::uint8_t>(volume));
        EXPECT_EQ(file.getInstrumentChunk().gain, gain) << volume;
    }
}

TEST(WavFileTest, WritesTheExpectedBytes) {
    {
        WavFile file(kName, OpenMode_Write, 1);
        file.setNoteLow(1);
        file.setNoteHigh(2);
        file.setVelocityLow(3);
        file.setVelocityHigh(4);
        file.setVolume(127);
        file.setCenterNote(60);
        file.setFineTune(64);
        file.setSampleBlockCount(1);
        file.setBitsPerSample(8);
        file.setSampleRate(22050);
        file.setLoopType(GenericWaveFile::LoopType_Alternate); // WAV keeps no such loop
        file.setLoopStartPoint(0);
        file.setLoopEndPoint(3);
        file.setSampleLength(3);
        ASSERT_EQ(file.initImageReadWrite(), 3u);
        std::uint8_t const samples[] = {0x80, 0x90, 0xA0};
        std::uint32_t bytes = 3;
        ASSERT_EQ(file.writeImage(samples, bytes), ContSrvResult_Success);
        EXPECT_EQ(bytes, 3u);
        // The image is complete: further pieces transfer nothing.
        EXPECT_EQ(file.writeImage(samples, bytes), ContSrvResult_Success);
        EXPECT_EQ(bytes, 0u);
    }
    ByteWriter expected(true);
    // The outer size counts the pad byte, the data chunk's own size does not: 12 is 8 header
    // bytes, 3 samples and 1 pad.
    expected.id("RIFF").u32(4 + 24 + 12 + 16 + 44).id("WAVE");
    expected.id("fmt ").u32(16).u16(1).u16(1).u32(22050).u32(22050).u16(1).u16(8);
    expected.id("data").u32(3).u8(0x80).u8(0x90).u8(0xA0).u8(0); // odd: padded
    expected.id("inst").u32(8).u8(60).u8(0).u8(0).u8(1).u8(2).u8(3).u8(4).u8(0);
    // The sampler chunk is written without a loop too; its loop count is then among the zeros.
    expected.id("smpl").u32(36).zeros(36);
    EXPECT_EQ(storeBytes(kName), expected.bytes());
}

TEST(WavFileTest, ForwardLoopIsWrittenWithItsPoints) {
    {
        WavFile file(kName, OpenMode_Write, 1);
        file.setSampleBlockCount(2);
        file.setBitsPerSample(16);
        file.setSampleRate(44100);
        file.setLoopType(GenericWaveFile::LoopType_Forward);
        file.setLoopStartPoint(5);
        file.setLoopEndPoint(9);
        file.setNoteLow(0);
        file.setSampleLength(10);
        // 2 channels of 2 bytes make 4 per frame, and 44100 * 4 = 176400.
        EXPECT_EQ(file.getFormatChunk().blockAlign, 4);
        EXPECT_EQ(file.getFormatChunk().averageBytesPerSecond, 176400u);
        Bytes image(40, 0x11);
        file.initImageReadWrite();
        std::uint32_t bytes = 40;
        ASSERT_EQ(file.writeImage(image.data(), bytes), ContSrvResult_Success);
    }
    Bytes const written = storeBytes(kName);
    ByteWriter smpl(true);
    smpl.id("smpl").u32(60).zeros(28).u32(1).u32(0).u32(0).u32(0).u32(5).u32(9).u32(0).u32(0);
    // 68 bytes are the 8-byte chunk header and its 60 bytes of content. In a shorter file end() -
    // 68 would point before the first byte.
    ASSERT_GE(written.size(), 68u);
    EXPECT_EQ(Bytes(written.end() - 68, written.end()), smpl.bytes());
    WavFile back(kName, OpenMode_Read, 1);
    EXPECT_EQ(back.getLoopType(), GenericWaveFile::LoopType_Forward);
    EXPECT_EQ(back.getLoopEndPoint(), 9u);
}
