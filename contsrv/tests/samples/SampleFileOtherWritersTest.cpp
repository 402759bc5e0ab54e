// Sample files as other tools write them: AIFF-C with and without compression (sox, libsndfile,
// Python's aifc), extensible WAV headers, files written to a pipe (sizes never filled in) and
// files cut short or patched to claim more than they hold.

#include "contsrv/files/Endian.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/samples/AifFile.h"
#include "contsrv/samples/WavFile.h"
#include "contsrv/tests/support/SampleFileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

using namespace ContSrv_vst_rack_qx;
using namespace SampleFileTestSupport;

namespace {

constexpr std::uint32_t kFrames = 1001;

std::unique_ptr<GenericWaveFile> openSample(std::string const& name) {
    if (name.ends_with(".wav")) {
        return std::make_unique<WavFile>(name.c_str(), OpenMode_Read, 9);
    }
    return std::make_unique<AifFile>(name.c_str(), OpenMode_Read, 9);
}

// The offset of the first occurrence of a chunk id (or another four-letter text) in a file.
std::size_t find(Bytes const& file, char const (&id)[5]) {
    auto const at = std::search(file.begin(), file.end(), id, id + 4);
    EXPECT_NE(at, file.end()) << id;
    return static_cast<std::size_t>(at - file.begin());
}

void put32(Bytes& file, std::size_t at, std::uint32_t value, bool little) {
    for (int i = 0; i < 4; ++i) {
        int const shift = little ? 8 * i : 8 * (3 - i);
        file[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> shift);
    }
}

class SampleFileOtherWritersTest : public ToolFolder {
protected:
    // A sine of kFrames frames made by sox, as a file of the given name in the tool folder;
    // returns its samples as big-endian (or little-endian) raw bytes.
    Bytes makeSine(std::string const& name, int channels, int bits, bool little = false) {
        std::string const path = (folder() / name).string();
        run("sox -V1 -D -r 8000 -n -b " + std::to_string(bits) + " -c " + std::to_string(channels) +
            " " + path + " synth " + std::to_string(kFrames) + "s sine 440 vol 0.5");
        return rawOf(name, little);
    }
    Bytes rawOf(std::string const& name, bool little) {
        auto const raw = folder() / "samples.raw";
        run("sox -V1 -D " + (folder() / name).string() + " -t raw " + (little ? "-L " : "-B ") +
            raw.string());
        return readDiskFile(raw);
    }
    // The file in the tool folder, put into the store under a name with the same ending.
    std::string store(std::string const& name) {
        return store(name, readDiskFile(folder() / name));
    }
    std::string store(std::string const& name, Bytes const& bytes) {
        std::string const storeName = "/other/" + name;
        putInStore(storeName, bytes);
        return storeName;
    }
    std::string path(std::string const& name) const { return (folder() / name).string(); }
};

// "NONE", "twos" and "sowt" hold plain integers: they load, and little-endian "sowt" samples are
// handed on big-endian like every other AIFF's.
TEST_F(SampleFileOtherWritersTest, AiffCWithPlainSamplesLoads) {
    Bytes const big16 = makeSine("src16.wav", 2, 16);
    Bytes const big24 = makeSine("src24.wav", 1, 24);
    std::ofstream(folder() / "src16.raw", std::ios::binary)
        .write(reinterpret_cast<char const*>(big16.data()),
               static_cast<std::streamsize>(big16.size()));
    struct Case {
        char const* what;
        std::function<std::string()> make; // the file's name in the tool folder
        int channels;
        int bits;
        Bytes const& image;
    };
    Case const cases[] = {
        {"sox AIFF-C",
         [&] {
             run("sox -V1 -D " + path("src16.wav") + " " + path("sox.aifc"));
             return std::string("sox.aifc");
         },
         2, 16, big16},
        {"libsndfile sowt 16-bit",
         [&] {
             run("sndfile-convert -pcm16 -endian=little " + path("src16.wav") + " " +
                 path("sowt16.aif"));
             return std::string("sowt16.aif");
         },
         2, 16, big16},
        {"sowt 24-bit",
         [&] {
             // sox's AIFF-C with its type and every sample's bytes turned around.
             run("sox -V1 -D " + path("src24.wav") + " " + path("none24.aifc"));
             Bytes bytes = readDiskFile(folder() / "none24.aifc");
             std::copy_n("sowt", 4, bytes.begin() + static_cast<long>(find(bytes, "NONE")));
             auto const samples = bytes.begin() + static_cast<long>(find(bytes, "SSND") + 16);
             for (std::size_t i = 0; i < kFrames; ++i) {
                 std::reverse(samples + static_cast<long>(3 * i),
                              samples + static_cast<long>(3 * i + 3));
             }
             writeDiskFile(folder() / "sowt24.aifc", bytes);
             return std::string("sowt24.aifc");
         },
         1, 24, big24},
        {"Python sowt",
         [&] {
             run("/usr/bin/python3 -W ignore -c \"import aifc; f = aifc.open('" +
                 path("python.aifc") +
                 "', 'wb'); f.setnchannels(2); f.setsampwidth(2); f.setframerate(8000); "
                 "f.setcomptype(b'sowt', b''); f.writeframes(open('" +
                 path("src16.raw") + "', 'rb').read()); f.close()\"");
             return std::string("python.aifc");
         },
         2, 16, big16},
        {"twos",
         [&] {
             run("sox -V1 -D " + path("src16.wav") + " " + path("none.aifc"));
             Bytes bytes = readDiskFile(folder() / "none.aifc");
             std::copy_n("twos", 4, bytes.begin() + static_cast<long>(find(bytes, "NONE")));
             writeDiskFile(folder() / "twos.aifc", bytes);
             return std::string("twos.aifc");
         },
         2, 16, big16},
    };
    for (Case const& c : cases) {
        std::string const file = c.make();
        Bytes const bytes = readDiskFile(folder() / file);
        ASSERT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "AIFC") << c.what;
        auto sample = openSample(store(file));
        EXPECT_TRUE(sample->isLoadableFormat()) << c.what;
        EXPECT_EQ(sample->getSampleBlockCount(), c.channels) << c.what;
        EXPECT_EQ(sample->getBitsPerSample(), c.bits) << c.what;
        EXPECT_EQ(sample->getSampleRate(), 8000u) << c.what;
        EXPECT_EQ(sample->getSampleLength(), kFrames) << c.what;
        EXPECT_EQ(sample->getEndian(), Endian::Big) << c.what;
        EXPECT_EQ(readWholeImage(*sample), c.image) << c.what;
    }
}

// Compressed samples would be read as noise, and so would samples of a type the reader does not
// know: such files are not loadable.
TEST_F(SampleFileOtherWritersTest, OtherAiffCTypesAreNotLoadable) {
    makeSine("src.wav", 1, 16);
    struct Case {
        char const* what;
        std::string command;
    };
    Case const cases[] = {
        {"A-law", "sndfile-convert -alaw " + path("src.wav") + " " + path("out.aif")},
        {"u-law", "sndfile-convert -ulaw " + path("src.wav") + " " + path("out.aif")},
        {"32-bit float", "sndfile-convert -float32 " + path("src.wav") + " " + path("out.aif")},
        {"DWVW", "sndfile-convert -dwvw12 " + path("src.wav") + " " + path("out.aif")},
        {"sox float",
         "sox -V1 -D " + path("src.wav") + " -e floating-point -b 32 " + path("out.aifc")},
        // Plain, but none of the three types that load.
        {"libsndfile 24-bit little-endian",
         "sndfile-convert -pcm24 -endian=little " + path("src.wav") + " " + path("out.aif")},
    };
    for (Case const& c : cases) {
        std::filesystem::remove(folder() / "out.aif");
        std::filesystem::remove(folder() / "out.aifc");
        run(c.command);
        std::string const file =
            std::filesystem::exists(folder() / "out.aif") ? "out.aif" : "out.aifc";
        auto sample = openSample(store(file));
        EXPECT_FALSE(sample->isLoadableFormat()) << c.what;
        EXPECT_EQ(sample->getSampleBlockCount(), 1) << c.what;
    }
}

// The extensible header names its real sample format in a sub-format: PCM loads like format 1.
TEST_F(SampleFileOtherWritersTest, ExtensibleWavLoadsByItsSubFormat) {
    struct Case {
        char const* what;
        int channels;
        int bits;
        std::uint16_t subFormat;
        bool loadable;
    };
    Case const cases[] = {
        {"24-bit PCM", 2, 24, 1, true},
        {"16-bit PCM, three channels", 3, 16, 1, true},
        {"float named by the sub-format", 2, 24, 3, false},
    };
    for (Case const& c : cases) {
        Bytes const raw = makeSine("ext.wav", c.channels, c.bits, true);
        Bytes bytes = readDiskFile(folder() / "ext.wav");
        ASSERT_EQ(bytes[20] | (bytes[21] << 8), 0xFFFE) << c.what << ": not an extensible header";
        // The sub-format GUID begins after the 16 common bytes, the extension size, the valid
        // bits and the channel mask.
        std::size_t const subFormat = 20 + 16 + 2 + 2 + 4;
        ASSERT_EQ(bytes[subFormat] | (bytes[subFormat + 1] << 8), 1) << c.what;
        bytes[subFormat] = static_cast<std::uint8_t>(c.subFormat);
        auto sample = openSample(store("ext.wav", bytes));
        EXPECT_EQ(sample->isLoadableFormat(), c.loadable) << c.what;
        EXPECT_EQ(sample->getSampleBlockCount(), c.channels) << c.what;
        EXPECT_EQ(sample->getBitsPerSample(), c.bits) << c.what;
        EXPECT_EQ(sample->getSampleLength(), kFrames) << c.what;
        if (c.loadable) {
            EXPECT_EQ(readWholeImage(*sample), raw) << c.what;
        }
    }
}

// A file written to a pipe cannot go back to fill in its sizes, and a cut file holds less than
// it says: both give the whole frames they hold, and say so in their length.
TEST_F(SampleFileOtherWritersTest, PipedCutAndPatchedFilesGiveTheFramesTheyHold) {
    Bytes const wavRaw = makeSine("full.wav", 2, 16, true);
    Bytes const aiffRaw = makeSine("full.aiff", 2, 16);
    Bytes const wav = readDiskFile(folder() / "full.wav");
    Bytes const aiff = readDiskFile(folder() / "full.aiff");
    std::size_t const frameBytes = 4;
    struct Case {
        char const* what;
        std::string name;
        std::function<Bytes()> make;
        std::uint32_t frames;
    };
    auto piped = [&](std::string const& type) {
        run("sox -V1 -D -r 8000 -n -b 16 -c 2 -t " + type + " - synth " + std::to_string(kFrames) +
            "s sine 440 vol 0.5 | cat > " + path("piped"));
        return readDiskFile(folder() / "piped");
    };
    auto cut = [](Bytes bytes, std::size_t drop) {
        bytes.resize(bytes.size() - drop);
        return bytes;
    };
    auto withSize = [](Bytes bytes, char const(&id)[5], std::uint32_t size, bool little) {
        put32(bytes, find(bytes, id) + 4, size, little);
        return bytes;
    };
    Case const cases[] = {
        {"WAV from a pipe", "piped.wav", [&] { return piped("wav"); }, kFrames},
        {"AIFF from a pipe", "piped.aiff", [&] { return piped("aiff"); }, kFrames},
        {"WAV cut inside a frame", "cut.wav", [&] { return cut(wav, 3); }, kFrames - 1},
        {"AIFF cut inside a frame", "cut.aiff", [&] { return cut(aiff, 5); }, kFrames - 2},
        {"WAV cut on a frame", "cut.wav", [&] { return cut(wav, 8); }, kFrames - 2},
        {"WAV data size all ones", "ones.wav",
         [&] { return withSize(wav, "data", 0xFFFFFFFF, true); }, kFrames},
        {"AIFF sound size all ones", "ones.aiff",
         [&] { return withSize(aiff, "SSND", 0xFFFFFFFF, false); }, kFrames},
        {"AIFF sound size one frame more", "more.aiff",
         [&] { return withSize(aiff, "SSND", 8 + (kFrames + 1) * 4, false); }, kFrames},
        {"AIFF counting more frames than it holds", "count.aiff",
         [&] {
             Bytes bytes = aiff;
             put32(bytes, find(bytes, "COMM") + 10, kFrames + 500, false);
             return bytes;
         },
         kFrames},
    };
    for (Case const& c : cases) {
        auto sample = openSample(store(c.name, c.make()));
        bool const little = c.name.ends_with(".wav");
        Bytes const& raw = little ? wavRaw : aiffRaw;
        EXPECT_TRUE(sample->isLoadableFormat()) << c.what;
        EXPECT_EQ(sample->getSampleLength(), c.frames) << c.what;
        EXPECT_EQ(sample->getLoopEndPoint(), c.frames) << c.what;
        EXPECT_EQ(sample->getImageDataSize(), c.frames * frameBytes) << c.what;
        EXPECT_EQ(readWholeImage(*sample), Bytes(raw.begin(), raw.begin() + c.frames * frameBytes))
            << c.what;
    }
}

} // namespace
