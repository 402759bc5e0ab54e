// The chunk engine under both formats, seen through WAV files.

#include "contsrv/files/OpenMode.h"
#include "contsrv/samples/WavFile.h"
#include "contsrv/tests/support/SampleFileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ContSrv_vst_rack_qx;
using namespace SampleFileTestSupport;

namespace {

constexpr char kName[] = "/test/scan.wav";

// Takes the writer by value and returns it extended, so the caller must assign the result to keep
// the chunk. Byte rate and block align are left 0, so the sizes the tests expect have to follow
// from channels and bits alone.
ByteWriter fmt16(ByteWriter w, std::uint16_t channels, std::uint16_t bits) {
    w.id("fmt ").u32(16).u16(1).u16(channels).u32(1000).u32(0).u16(0).u16(bits);
    return w;
}

WavFile readWav(Bytes const& body) {
    putInStore(kName, container(true, "RIFF", "WAVE", body));
    return WavFile(kName, OpenMode_Read, 1);
}

} // namespace

TEST(RiffWaveFileScanTest, FileWithOnlyAHeaderHasNoChunks) {
    WavFile file = readWav({});
    ASSERT_NE(file.getHeader(), nullptr);
    EXPECT_EQ(file.getHeader()->fileType, RiffWaveFile::makeID("WAVE"));
    EXPECT_EQ(file.getRegistedChunk(WavFormatChunk::ID), nullptr);
    EXPECT_EQ(file.getImageDataSize(), 0u);

    // Shorter than a header: nothing at all.
    putInStore(kName, {'R', 'I', 'F'});
    // Opening such a file does not throw, so getHeader has to be checked for null before it is
    // used.
    WavFile tiny(kName, OpenMode_Read, 1);
    EXPECT_EQ(tiny.getHeader(), nullptr);
}

TEST(RiffWaveFileScanTest, FirstOccurrenceWinsAndUnknownChunksAreSkipped) {
    ByteWriter w = fmt16(ByteWriter(true), 1, 16);
    w.id("junk").u32(5).raw({1, 2, 3, 4, 5}).u8(0); // odd, padded
    // A scan that took a pad for granted after odd sizes would land one byte inside the next "fmt
    // " and lose its place.
    w.id("odd!").u32(3).raw({9, 9, 9});             // odd, unpadded
    w = fmt16(w, 2, 8);
    w.id("data").u32(6).raw({1, 2, 3, 4, 5, 6});
    WavFile file = readWav(w.bytes());
    // Channels and bits tell the two "fmt " chunks apart; the length does not, since 6 bytes make
    // 3 frames as mono 16-bit and as stereo 8-bit alike.
    EXPECT_EQ(file.getSampleBlockCount(), 1);
    EXPECT_EQ(file.getBitsPerSample(), 16);
    EXPECT_EQ(file.getImageDataSize(), 6u);
    EXPECT_EQ(file.getSampleLength(), 3u);
}

TEST(RiffWaveFileScanTest, ABodyLongerThanItsChunkEndsTheScan) {
    ByteWriter w = fmt16(ByteWriter(true), 1, 16);
    // Four bytes are too few for an instrument body. The chunk is not registered and neither is
    // the well-formed "data" after it, while "fmt " before it stays available.
    w.id("inst").u32(4).raw({60, 0, 0, 0});
    w.id("data").u32(2).raw({1, 2});
    WavFile file = readWav(w.bytes());
    EXPECT_NE(file.getRegistedChunk(WavFormatChunk::ID), nullptr);
    EXPECT_EQ(file.getRegistedChunk(WavInstrumentChunk::ID), nullptr);
    EXPECT_EQ(file.getRegistedChunk(WavFile::DataChunkID), nullptr);
}

// A data chunk that declares more than the file holds (written to a pipe, or cut) is read to the
// file's end in whole frames; a declared size the file does hold is taken as it is.
TEST(RiffWaveFileScanTest, DataRunningPastTheFileIsReadToItsEndInWholeFrames) {
    struct Case {
        char const* what;
        std::uint16_t channels;
        std::uint32_t declared;
        std::size_t held;
        std::uint32_t image;
    };
    // The image is the smaller of declared and held, rounded down to whole frames when the data is
    // cut: 5 held bytes of mono 16-bit give 4, and 6 held bytes of stereo, at 4 bytes a frame,
    // give 4 as well.
    Case const cases[] = {
        {"declared as held", 1, 6, 6, 6},
        {"one byte more than held", 1, 7, 6, 6},
        {"all ones", 1, 0xFFFFFFFF, 6, 6},
        {"cut inside a sample", 1, 0xFFFFFFF0, 5, 4},
        {"cut inside a stereo frame", 2, 0x7FFFF000, 6, 4},
        {"cut before the first frame", 2, 100, 3, 0},
    };
    for (Case const& c : cases) {
        ByteWriter w = fmt16(ByteWriter(true), c.channels, 16);
        Bytes samples(c.held);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<std::uint8_t>(i + 1);
        }
        w.id("data").u32(c.declared).raw(samples);
        WavFile file = readWav(w.bytes());
        EXPECT_EQ(file.isDataCutShort(), c.declared > c.held) << c.what;
        EXPECT_EQ(file.getImageDataSize(), c.image) << c.what;
        EXPECT_EQ(file.getSampleLength(), c.image / 2 / c.channels) << c.what;
        // The buffer is 8 bytes larger than the image, so the read asks for more than there is and
        // must report the shorter count. In the last case that count is 0, still with success.
        Bytes got(c.image + 8, 0xEE);
        std::uint32_t bytes = static_cast<std::uint32_t>(got.size());
        file.initImageReadWrite();
        ASSERT_EQ(file.readImage(got.data(), bytes), ContSrvResult_Success) << c.what;
        EXPECT_EQ(bytes, c.image) << c.what;
        EXPECT_TRUE(std::equal(samples.begin(), samples.begin() + c.image, got.begin())) << c.what;
    }

    // Other chunks are still refused when they run past the file.
    ByteWriter f(true);
    f.id("fmt ").u32(16).u16(1).u16(2); // cut inside the body
    WavFile cut = readWav(f.bytes());
    EXPECT_EQ(cut.getRegistedChunk(WavFormatChunk::ID), nullptr);
}

TEST(RiffWaveFileScanTest, ImageIsReadInWholeSamples) {
    ByteWriter w = fmt16(ByteWriter(true), 2, 16);
    w.id("LIST").u32(2).raw({0, 0});
    Bytes samples(2000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::uint8_t>(i);
    }
    w.id("data").u32(2000).raw(samples);
    WavFile file = readWav(w.bytes());
    ASSERT_EQ(file.initImageReadWrite(), 2000u);
    EXPECT_TRUE(file.isFirstImage());
    Bytes got(2000);
    // The count goes in as the room offered and comes back as the bytes transferred: 1001 would
    // split a 16-bit sample, so 1000 are read.
    std::uint32_t bytes = 1001;
    ASSERT_EQ(file.readImage(got.data(), bytes), ContSrvResult_Success);
    EXPECT_EQ(bytes, 1000u);
    EXPECT_FALSE(file.isFirstImage());
    // Reading continues where the last call stopped. Only 1000 bytes of room are left in the
    // buffer, so the test relies on the request being limited to the rest of the image.
    bytes = 5000;
    ASSERT_EQ(file.readImage(got.data() + 1000, bytes), ContSrvResult_Success);
    EXPECT_EQ(bytes, 1000u);
    EXPECT_EQ(got, samples);
    // The end of the image is reported as success with a count of 0, so a reading loop has to test
    // the count, not the result.
    bytes = 10;
    EXPECT_EQ(file.readImage(got.data(), bytes), ContSrvResult_Success);
    EXPECT_EQ(bytes, 0u);
}

TEST(RiffWaveFileScanTest, SampleSizeZeroTransfersNothing) {
    // Four bits make no whole byte per sample (4 / 8 is 0), so there is no unit to round the
    // request to, and the read is refused.
    ByteWriter w = fmt16(ByteWriter(true), 1, 4);
    w.id("data").u32(4).raw({1, 2, 3, 4});
    WavFile file = readWav(w.bytes());
    file.initImageReadWrite();
    std::uint8_t buffer[4];
    std::uint32_t bytes = 4;
    EXPECT_EQ(file.readImage(buffer, bytes), ContSrvResult_BadArgument);
    EXPECT_EQ(bytes, 0u);
}

TEST(RiffWaveFileScanTest, FilesThatAreNotOpen) {
    // Removes any entry left under this name, so that the open really fails.
    File::remove("/test/missing.wav");
    WavFile missing("/test/missing.wav", OpenMode_Read, 1);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.getHeader(), nullptr);
    EXPECT_EQ(missing.seekChunkBody(WavFile::DataChunkID), ContSrvResult_InvalidArgument);

    // A read-only store entry cannot be written.
    static std::uint8_t const fixed[] = {1, 2, 3};
    File::remove("/test/fixed.wav");
    File::setFixedFile("/test/fixed.wav", fixed, sizeof fixed);
    WavFile file("/test/fixed.wav", OpenMode_Read, 1);
    // These settings supply the chunks a write needs, so the refusal below is InvalidArgument for
    // the file itself and not the BadArgument that a missing chunk gives.
    file.setSampleBlockCount(1);
    file.setBitsPerSample(8);
    file.setSampleLength(1);
    file.setNoteLow(0);
    file.setLoopType(GenericWaveFile::LoopType_Off);
    file.initImageReadWrite();
    std::uint32_t bytes = 1;
    EXPECT_EQ(file.writeImage(fixed, bytes), ContSrvResult_InvalidArgument);
    EXPECT_EQ(bytes, 0u);
    File::remove("/test/fixed.wav");
}

TEST(RiffWaveFileScanTest, WritingNeedsEveryListedChunk) {
    WavFile file(kName, OpenMode_Write, 1);
    file.setSampleBlockCount(1);
    file.setBitsPerSample(16);
    file.setSampleLength(2); // no "inst" nor "smpl"
    file.initImageReadWrite();
    std::uint8_t const samples[4] = {};
    std::uint32_t bytes = 4;
    EXPECT_EQ(file.writeImage(samples, bytes), ContSrvResult_BadArgument);

    // The sample length is never set here, so there is no data chunk either; the refused write
    // also sets the count to 0.
    WavFile noData(kName, OpenMode_Write, 1);
    noData.setSampleBlockCount(1);
    noData.initImageReadWrite();
    bytes = 4;
    EXPECT_EQ(noData.writeImage(samples, bytes), ContSrvResult_BadArgument);
    EXPECT_EQ(bytes, 0u);
}

TEST(RiffWaveFileScanTest, AnEmptyImageStillWritesEveryChunk) {
    {
        WavFile file(kName, OpenMode_Write, 1);
        file.setSampleBlockCount(1);
        file.setBitsPerSample(16);
        file.setNoteLow(0);
        file.setLoopType(GenericWaveFile::LoopType_Off);
        // Setting the length to 0 is not the same as leaving it unset: it still provides the data
        // chunk, and the write then succeeds with a null buffer and a count of 0.
        file.setSampleLength(0);
        EXPECT_EQ(file.initImageReadWrite(), 0u);
        std::uint32_t bytes = 0;
        EXPECT_EQ(file.writeImage(nullptr, bytes), ContSrvResult_Success);
    }
    WavFile back(kName, OpenMode_Read, 1);
    EXPECT_NE(back.getRegistedChunk(WavSamplerChunk::ID), nullptr);
    // The size in a RIFF header leaves out the id and the size field itself, 8 bytes together.
    EXPECT_EQ(back.getHeader()->fileSize, storeBytes(kName).size() - 8);
}
