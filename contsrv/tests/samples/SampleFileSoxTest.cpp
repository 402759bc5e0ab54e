// Sample files made by sox read correctly, and files our writers make are read by sox.

#include "contsrv/files/OpenMode.h"
#include "contsrv/samples/AifFile.h"
#include "contsrv/samples/FineTune.h"
#include "contsrv/samples/WavFile.h"
#include "contsrv/tests/support/SampleFileTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>

using namespace ContSrv_vst_rack_qx;
using namespace SampleFileTestSupport;

namespace {

// The chosen format also settles the byte order: every RIFF number is built and compared
// little-endian, every AIFF number big-endian.
enum class Format { Wav, Aiff };

struct Case {
    Format format;
    int channels;
    int bits;
    int rate;

    bool little() const { return format == Format::Wav; }
    char const* extension() const { return format == Format::Wav ? "wav" : "aiff"; }
    // Serves as the gtest name suffix and as the last part of the store path, so it has to be
    // unique per case and hold only letters, digits and underscores, for example
    // wav_2ch_24bit_48000.
    std::string name() const {
        return std::string(extension()) + "_" + std::to_string(channels) + "ch_" +
               std::to_string(bits) + "bit_" + std::to_string(rate);
    }
    // gtest finds this by argument-dependent lookup, so a failing case is reported by its name and
    // not as a dump of raw bytes.
    friend void PrintTo(Case const& c, std::ostream* out) { *out << c.name(); }
};

// The caller owns the reader or writer. Destroying it is how both tests end its use of the store
// entry, so it has to go out of scope before the same name is written or read again.
std::unique_ptr<GenericWaveFile> openSample(Format format, std::string const& name,
                                            unsigned int mode) {
    if (format == Format::Wav) {
        return std::make_unique<WavFile>(name.c_str(), mode, 7);
    }
    return std::make_unique<AifFile>(name.c_str(), mode, 7);
}

// Runs of blanks as one, so that tool output can be compared regardless of its column layout.
std::string squeezeSpaces(std::string const& text) {
    std::string out;
    for (char ch : text) {
        // A blank is kept only when the last kept character is not a blank, so "Start :   100"
        // becomes "Start : 100". The empty check comes before back(), which is undefined on an
        // empty string. Tabs and line ends pass through unchanged.
        if (ch != ' ' || out.empty() || out.back() != ' ') {
            out.push_back(ch);
        }
    }
    return out;
}

// Loop chunks that sox does not write: a forward loop over [start, end] and a key range.
void appendLoopChunks(Bytes& file, Format format, std::uint32_t start, std::uint32_t end) {
    if (format == Format::Wav) {
        ByteWriter chunks(true);
        // Root note 48, then two signed bytes: 0xF6 is -10 cents and 0xF4 is -12 dB. Keys 36 to 72
        // and velocities 10 to 100 follow, and a zero byte rounds the seven fields up to the
        // declared 8.
        chunks.id("inst").u32(8).u8(48).u8(0xF6).u8(0xF4).u8(36).u8(72).u8(10).u8(100).u8(0);
        // 60 bytes are the 36 fixed ones plus 24 for a single loop. The 1 after the zeros is the
        // loop count, and the loop's second word, 0, means forward.
        chunks.id("smpl").u32(60).zeros(28).u32(1).u32(0);
        chunks.u32(0).u32(0).u32(start).u32(end).u32(0).u32(0);
        file.insert(file.end(), chunks.bytes().begin(), chunks.bytes().end());
        // The container's outer size was written before these chunks existed, so it has to be
        // brought up to date or they lie outside the container.
        fixContainerSize(file, true);
        return;
    }
    ByteWriter chunks(false);
    // AIFF orders the fields differently: the gain comes last and takes 16 bits, so -12 dB is
    // 0xFFF4 here. The loops hold marker ids and no positions, hence the MARK chunk below.
    chunks.id("INST").u32(20).u8(48).u8(0xF6).u8(36).u8(72).u8(10).u8(100).u16(0xFFF4);
    // The sustain loop plays forward (mode 1) from marker 1 to marker 2. The release loop is all
    // zero, that is, off.
    chunks.u16(1).u16(1).u16(2).u16(0).u16(0).u16(0);
    // Marker names of odd and even length: the second marker is found only when the first
    // name is read as a counted string with its pad byte.
    chunks.id("MARK").u32(2 + 6 + 2 + 6 + 10).u16(2);
    // Six bytes of id and position, then the count byte and one letter. These two are already
    // even, so no pad follows.
    chunks.u16(1).u32(start).u8(1).raw({'a'});
    // The count byte and eight letters make nine bytes, so a pad brings the name to ten. With the
    // 2-byte marker count the chunk holds 2 + 6 + 2 + 6 + 10 = 26 bytes.
    chunks.u16(2).u32(end).u8(8).raw({'e', 'n', 'd', ' ', 'l', 'o', 'o', 'p'}).u8(0);
    file.insert(file.end(), chunks.bytes().begin(), chunks.bytes().end());
    fixContainerSize(file, false);
}

// WithParamInterface adds only GetParam. ToolFolder already brings the testing::Test base, and
// TestWithParam would bring a second one.
class SampleFileSoxTest : public ToolFolder, public ::testing::WithParamInterface<Case> {};

constexpr std::uint32_t kFrames = 1001; // odd, so 8-bit mono data needs a pad byte

TEST_P(SampleFileSoxTest, SoxMadeFilesReadCorrectly) {
    Case const c = GetParam();
    auto const path = folder() / (std::string("in.") + c.extension());
    auto const rawPath = folder() / "in.raw";
    // -D turns dithering off, so no random noise gets into the samples, and the "s" after the
    // count makes it a number of samples, not seconds.
    run("sox -V1 -D -r " + std::to_string(c.rate) + " -n -b " + std::to_string(c.bits) + " -c " +
        std::to_string(c.channels) + " " + path.string() + " synth " + std::to_string(kFrames) +
        "s sine 440 vol 0.5");
    // The raw copy is written in the container's own byte order, so it can be compared byte for
    // byte with the image our reader delivers.
    run("sox -V1 -D " + path.string() + " -t raw " + (c.little() ? "-L " : "-B ") +
        rawPath.string());
    Bytes file = readDiskFile(path);
    Bytes const expectedImage = readDiskFile(rawPath);
    // 1001 frames of 24-bit mono are 3003 bytes, so this case has an odd sample chunk as well. A
    // wrong size stops the test here, since the later comparisons would mean nothing.
    ASSERT_EQ(expectedImage.size(), kFrames * c.channels * c.bits / 8);

    std::string const name = "/sox/" + c.name();
    putInStore(name, file);
    {
        auto sample = openSample(c.format, name, OpenMode_Read);
        EXPECT_TRUE(sample->isLoadableFormat());
        EXPECT_EQ(sample->getSampleBlockCount(), c.channels);
        EXPECT_EQ(sample->getBitsPerSample(), c.bits);
        EXPECT_EQ(sample->getSampleRate(), static_cast<std::uint32_t>(c.rate));
        EXPECT_EQ(sample->getSampleLength(), kFrames);
        EXPECT_EQ(sample->getImageDataSize(), expectedImage.size());
        EXPECT_EQ(sample->getLoopType(), GenericWaveFile::LoopType_Off);
        // Without loop data the points span the whole sample: 0 to the frame count.
        EXPECT_EQ(sample->getLoopStartPoint(), 0u);
        EXPECT_EQ(sample->getLoopEndPoint(), kFrames);
        EXPECT_EQ(sample->getEndian(), c.little() ? 1u : 0u);
        EXPECT_EQ(readWholeImage(*sample), expectedImage);
    }

    // The chunks go behind the samples, so for odd image sizes they are found only when the reader
    // steps over the pad byte.
    appendLoopChunks(file, c.format, 250, 990);
    putInStore(name, file);
    auto looped = openSample(c.format, name, OpenMode_Read);
    EXPECT_EQ(looped->getSampleLength(), kFrames);
    EXPECT_EQ(looped->getLoopType(), GenericWaveFile::LoopType_Forward);
    EXPECT_EQ(looped->getLoopStartPoint(), 250u);
    EXPECT_EQ(looped->getLoopEndPoint(), 990u);
    EXPECT_EQ(looped->getCenterNote(), 48);
    EXPECT_EQ(looped->getFineTune(), FineTune::fromCent(-10));
    // One volume step is 0.75 dB and 127 is full level: 12 / 0.75 = 16 steps, and 127 - 16 = 111.
    EXPECT_EQ(looped->getVolume(), 111); // -12 dB
    EXPECT_EQ(looped->getNoteLow(), 36);
    EXPECT_EQ(looped->getNoteHigh(), 72);
    EXPECT_EQ(looped->getVelocityLow(), 10);
    EXPECT_EQ(looped->getVelocityHigh(), 100);
    EXPECT_EQ(readWholeImage(*looped), expectedImage);
}

TEST_P(SampleFileSoxTest, OurFilesAreReadBySox) {
    Case const c = GetParam();
    std::string const name = "/ours/" + c.name();
    Bytes image(kFrames * c.channels * c.bits / 8);
    for (std::size_t i = 0; i < image.size(); ++i) {
        // Gives 3, 10, 17 and so on. As 7 is odd, the pattern repeats only after 256 bytes, so
        // swapped bytes or a piece written at the wrong offset show up.
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    {
        auto sample = openSample(c.format, name, OpenMode_Write);
        sample->setNoteLow(20);
        sample->setNoteHigh(90);
        sample->setVelocityLow(5);
        sample->setVelocityHigh(120);
        sample->setVolume(64);
        sample->setPan(64);
        sample->setCenterNote(61);
        sample->setCoarseTune(64);
        sample->setFineTune(70);
        sample->setSampleBlockCount(static_cast<std::uint16_t>(c.channels));
        sample->setBitsPerSample(static_cast<std::uint16_t>(c.bits));
        sample->setSampleRate(static_cast<std::uint32_t>(c.rate));
        sample->setLoopType(GenericWaveFile::LoopType_Forward);
        sample->setLoopStartPoint(100);
        sample->setLoopEndPoint(1000);
        sample->setSampleLength(kFrames);
        // All header values are set by now, and the returned image size has to follow from them:
        // 1001 frames of 24-bit stereo are 6006 bytes.
        ASSERT_EQ(sample->initImageReadWrite(), image.size());
        for (std::size_t done = 0; done < image.size();) {
            // In and out: the size offered, then the size taken. The last offer may be larger than
            // the rest: of 1001 bytes, the second call offers 1000 although one is left, and
            // relies on the writer to take just that one.
            std::uint32_t bytes = 1000;
            ASSERT_EQ(sample->writeImage(image.data() + done, bytes), ContSrvResult_Success);
            // A writer that takes nothing would keep this loop running forever.
            ASSERT_NE(bytes, 0u);
            done += bytes;
        }
    }
    auto const path = folder() / (std::string("out.") + c.extension());
    writeDiskFile(path, storeBytes(name));
    EXPECT_EQ(run("soxi -c " + path.string()), std::to_string(c.channels) + "\n");
    EXPECT_EQ(run("soxi -r " + path.string()), std::to_string(c.rate) + "\n");
    EXPECT_EQ(run("soxi -s " + path.string()), std::to_string(kFrames) + "\n");
    EXPECT_EQ(run("soxi -b " + path.string()), std::to_string(c.bits) + "\n");
    auto const rawPath = folder() / "out.raw";
    run("sox -V1 -D " + path.string() + " -t raw " + (c.little() ? "-L " : "-B ") +
        rawPath.string());
    EXPECT_EQ(readDiskFile(rawPath), image);

    // Python's own readers find the same format, samples and (AIFF) loop markers: they read the
    // chunks that follow the samples only when an odd sample chunk is padded.
    PythonReading const python = readWithPython(path, folder());
    EXPECT_EQ(python.channels, c.channels);
    EXPECT_EQ(python.sampleBytes, c.bits / 8);
    EXPECT_EQ(python.rate, c.rate);
    EXPECT_EQ(python.frames, static_cast<int>(kFrames));
    EXPECT_EQ(python.image, image);
    if (c.format == Format::Aiff) {
        // Each entry is the marker id and its position, so marker 1 is the loop start and marker 2
        // the loop end.
        EXPECT_EQ(python.markers, (std::vector<std::string>{"1:100", "2:1000"}));
    }
    // libsndfile's reader finds the loop and, for AIFF, the key range after the samples too.
    std::string const info = squeezeSpaces(run("sndfile-info " + path.string() + " 2>&1"));
    std::vector<std::string> const told =
        c.format == Format::Wav
            ? std::vector<std::string>{"Loop Count : 1", "Start : 100 End : 1000"}
            : std::vector<std::string>{"Base Note : 61", "Low Note : 20", "High Note : 90",
                                       "Position : 100", "Position : 1000"};
    for (std::string const& text : told) {
        EXPECT_NE(info.find(text), std::string::npos) << text << " in\n" << info;
    }

    // And our reader finds every value again.
    auto back = openSample(c.format, name, OpenMode_Read);
    EXPECT_EQ(back->getNoteLow(), 20);
    EXPECT_EQ(back->getNoteHigh(), 90);
    EXPECT_EQ(back->getVelocityLow(), 5);
    EXPECT_EQ(back->getVelocityHigh(), 120);
    // The file holds whole decibels, so this checks the rounding both ways: 64 is 63 steps below
    // full, 47.25 dB, stored as -47, and 47 / 0.75 = 62.67 steps lead back to 64.
    EXPECT_EQ(back->getVolume(), 64);
    EXPECT_EQ(back->getCenterNote(), 61);
    EXPECT_EQ(back->getFineTune(), 70);
    EXPECT_EQ(back->getSampleRate(), static_cast<std::uint32_t>(c.rate));
    EXPECT_EQ(back->getLoopType(), GenericWaveFile::LoopType_Forward);
    EXPECT_EQ(back->getLoopStartPoint(), 100u);
    EXPECT_EQ(back->getLoopEndPoint(), 1000u);
    EXPECT_EQ(back->getSampleLength(), kFrames);
    EXPECT_EQ(readWholeImage(*back), image);
}

// Every combination once: 2 formats, 2 channel counts, 3 widths and 4 rates make 48 cases, and
// each runs both tests above.
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (Format format : {Format::Wav, Format::Aiff}) {
        for (int channels : {1, 2}) {
            for (int bits : {8, 16, 24}) {
                for (int rate : {22050, 44100, 48000, 96000}) {
                    cases.push_back({format, channels, bits, rate});
                }
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Formats, SampleFileSoxTest, ::testing::ValuesIn(allCases()),
                         [](::testing::TestParamInfo<Case> const& info) {
                             return info.param.name();
                         });

} // namespace
