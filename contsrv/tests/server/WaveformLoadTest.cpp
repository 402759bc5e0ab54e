// Sample files loaded into waveforms through the content server, and wave images copied
// between waves.

#include "contsrv/content/Configuration.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/samples/AifFile.h"
#include "contsrv/samples/WavFile.h"
#include "contsrv/tests/support/SampleFileTestSupport.h"
#include "contsrv/tests/support/WaveServerFixture.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

using namespace ContSrvTest;
using namespace SampleFileTestSupport;

namespace {

constexpr unsigned int Wav = 12;
constexpr unsigned int Aiff = 13;

std::unique_ptr<MemoryHolder> loadRequest(std::string const& path, unsigned int format,
                                          unsigned int waveform) {
    auto payload = std::make_unique<MemoryHolder>(64);
    EvtSrv_vst_rack_qx::Convertor::encode(*payload, path);
    for (std::uint32_t value : {format, waveform, 0u, 0u}) {
        payload->writeU32(value);
    }
    return payload;
}

std::vector<unsigned char> imageOf(std::string const& name, unsigned int format) {
    std::unique_ptr<GenericWaveFile> file;
    if (format == Wav) {
        file = std::make_unique<WavFile>(name.c_str(), OpenMode_Read, 0);
    } else {
        file = std::make_unique<AifFile>(name.c_str(), OpenMode_Read, 0);
    }
    std::vector<unsigned char> image(file->initImageReadWrite());
    std::uint32_t bytes = static_cast<std::uint32_t>(image.size());
    file->readImage(image.data(), bytes);
    image.resize(bytes);
    return image;
}

class WaveformLoadTest : public ToolFolder, public WaveServerFixture {
protected:
    void SetUp() override {
        ToolFolder::SetUp();
        startServer("wave-load");
    }
    void TearDown() override {
        stopServer();
        ToolFolder::TearDown();
    }

    // A sine made by sox, put into the store; returns its store name.
    std::string makeSample(unsigned int format, int channels, double seconds = 0.05) {
        const std::string name =
            std::string("s") + std::to_string(channels) + (format == Wav ? ".wav" : ".aiff");
        run("sox -n -r 22050 -c " + std::to_string(channels) + " -b 16 " +
            (folder() / name).string() + " synth " + std::to_string(seconds) + " sine 440 2>&1");
        putInStore(storage + name, readDiskFile(folder() / name));
        return storage + name;
    }
};

struct LoadCase {
    unsigned int format;
    int channels;
    friend void PrintTo(LoadCase const& c, std::ostream* out) {
        *out << (c.format == Wav ? "wav" : "aiff") << "_" << c.channels << "ch";
    }
};

class WaveformLoadFormatTest : public WaveformLoadTest,
                               public ::testing::WithParamInterface<LoadCase> {};

TEST_P(WaveformLoadFormatTest, LoadsTheImageIntoANewWaveformAndReportsProgress) {
    const LoadCase c = GetParam();
    // 0.2 s of 16-bit samples: more than one transfer piece per channel.
    const std::string sample = makeSample(c.format, c.channels, 0.2);
    const std::vector<unsigned char> image = imageOf(sample, c.format);
    ASSERT_GT(image.size(), 4096u * c.channels);

    auto payload = loadRequest(sample, c.format, ContentNumber_Unused);
    const std::vector<std::uint32_t> reply = ask(EvtTyp_LoadGenericFormat, *payload);
    ASSERT_EQ(reply.size(), 2u);
    ASSERT_EQ(reply[0], 1u);
    const std::vector<Received> reports = finished(EvtTyp_ProgressLoad, reply[1]);
    ASSERT_GE(reports.size(), 2u);
    for (std::size_t i = 1; i + 1 < reports.size(); ++i) {
        EXPECT_LE(reports[i - 1].words[1], reports[i].words[1]);
        EXPECT_LE(reports[i].words[1], 950u);
    }
    // request id, progress, value (the waveform), result
    const std::vector<std::uint32_t>& end = reports.back().words;
    EXPECT_EQ(end[1], ProgressValue_End);
    EXPECT_EQ(end[3], 1u);
    const unsigned int waveform = end[2];

    // One wave per channel, each of half the image for stereo, together the file's samples.
    const auto images = server->imagesOf(waveform);
    ASSERT_EQ(images.size(), static_cast<std::size_t>(c.channels));
    std::vector<unsigned char> joined;
    for (auto const& wave : images) {
        EXPECT_EQ(wave.size(), image.size() / c.channels);
        joined.insert(joined.end(), wave.begin(), wave.end());
    }
    EXPECT_EQ(joined, image);

    // The waveform table is rewritten and the model side is told to re-read.
    ASSERT_TRUE(client->waitFor(EvtTyp_PostLoadWaveform));
    Configuration_vst_rack_qx table((work + "waveform.cfg").c_str(), OpenMode_Read);
    std::vector<_ContentInfo>* list = nullptr;
    table.getContentInfo(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front().contentNumber, waveform);
    EXPECT_EQ(list->front().contentName, sample.substr(sample.rfind('/') + 1));

    EXPECT_FALSE(loadOrSavePending());
}

INSTANTIATE_TEST_SUITE_P(Formats, WaveformLoadFormatTest,
                         ::testing::Values(LoadCase{Wav, 1}, LoadCase{Wav, 2}, LoadCase{Aiff, 1},
                                           LoadCase{Aiff, 2}));

TEST_F(WaveformLoadTest, RefusedLoadsReserveNothingAndQueueNothing) {
    const std::string mono = makeSample(Wav, 1);
    const std::string stereo = makeSample(Aiff, 2);
    putInStore(storage + "noise.wav", Bytes(64, 0x55));
    putInStore("/elsewhere/s1.wav", storeBytes(mono));

    // Waveform 2 is protected; waveform 3 has no free keybank.
    server->addWaveform(2, "Locked", {{1, 2}});
    server->protectKeybank(2, 0, 0x02);
    {
        std::unique_ptr<WaveformData> full(new WaveformData());
        for (unsigned int i = 0; i < WaveformData::MaxKeybanks; ++i) {
            full->addKeybank(WaveformData::Keybank{});
        }
        const std::string name = server->addWaveform(3, "Full", {});
        WaveformFile((work + "waveform/" + name).c_str(), OpenMode_Write).closeData(full.release());
    }
    // Waveform 4 has no keybanks at all: no keybank 0 tells whether it is protected.
    server->addWaveform(4, "Empty", {});
    // Compressed AIFF-C samples would load as noise.
    run("sndfile-convert -alaw " + (folder() / "s1.wav").string() + " " +
        (folder() / "alaw.aif").string());
    putInStore(storage + "alaw.aif", readDiskFile(folder() / "alaw.aif"));
    const auto wavesBefore = server->waves;

    struct Case {
        char const* what;
        std::string path;
        unsigned int format;
        unsigned int waveform;
        unsigned int dimmSize;
        unsigned int idsLeft;
        std::uint32_t expected;
    };
    const unsigned int big = 1u << 24;
    const Case cases[] = {
        {"no wave memory", mono, Wav, ContentNumber_Unused, 0, 10, ContSrvResult_NoWaveMemory},
        {"not a sample file", storage + "noise.wav", Wav, ContentNumber_Unused, big, 10,
         ContSrvResult_BadFormat},
        {"compressed samples", storage + "alaw.aif", Aiff, ContentNumber_Unused, big, 10,
         ContSrvResult_BadFormat},
        {"missing file", storage + "none.aiff", Aiff, ContentNumber_Unused, big, 10,
         ContSrvResult_BadFormat},
        {"outside the storage area", "/elsewhere/s1.wav", Wav, ContentNumber_Unused, big, 10,
         ContSrvResult_IsDirectory},
        {"leaving the storage area", storage + "../../elsewhere.wav", Wav, ContentNumber_Unused,
         big, 10, ContSrvResult_IsDirectory},
        {"image larger than the free memory", mono, Wav, ContentNumber_Unused, 64, 10,
         ContSrvResult_NoWaveMemoryForSample},
        {"no wave id", mono, Wav, ContentNumber_Unused, big, 0,
         ContSrvResult_NoWaveMemoryForSample},
        {"no id for the right channel", stereo, Aiff, ContentNumber_Unused, big, 1,
         ContSrvResult_NoWaveMemoryForSample},
        {"protected waveform", mono, Wav, 2, big, 10, ContSrvResult_WaveformProtected},
        {"waveform without free keybank", mono, Wav, 3, big, 10, ContSrvResult_KeybankAreaFull},
        {"waveform without keybanks", mono, Wav, 4, big, 10, ContSrvResult_BadArgument},
        {"unknown format", mono, 14, ContentNumber_Unused, big, 10, ContSrvResult_BadArgument},
        {"pattern file without a model-side client", mono, 7, 0, big, 10,
         ContSrvResult_BadArgument},
    };
    for (Case const& c : cases) {
        server->dimmSize = c.dimmSize;
        server->idsLeft = c.idsLeft;
        auto payload = loadRequest(c.path, c.format, c.waveform);
        const std::vector<std::uint32_t> reply = ask(EvtTyp_LoadGenericFormat, *payload);
        ASSERT_EQ(reply.size(), 2u) << c.what;
        EXPECT_EQ(reply[0], c.expected) << c.what;
        EXPECT_NE(reply[1], 0u) << c.what;
        EXPECT_EQ(server->waves.size(), wavesBefore.size()) << c.what;
    }
    EXPECT_FALSE(loadOrSavePending());
    EXPECT_TRUE(client->of(EvtTyp_ProgressLoad).empty());
    EXPECT_TRUE(client->of(EvtTyp_PostLoadWaveform).empty());
    File::remove("/elsewhere/s1.wav");
}

TEST_F(WaveformLoadTest, WaveImagesMoveInPiecesThroughOneBuffer) {
    std::vector<unsigned char> image(9000);
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<unsigned char>(i * 7);
    }
    const unsigned int source = server->storeWave(image);
    unsigned int id = 0;
    unsigned int address = 0;
    ASSERT_EQ(server->copyWaveImage(source, 9000, id, address), ContSrvResult_Success);
    EXPECT_EQ(server->waves[id], image);
    EXPECT_EQ(address, server->getWaveAddress(id));
    ASSERT_EQ(server->received.size(), 3u);
    ASSERT_EQ(server->sent.size(), 3u);
    const unsigned int sizes[] = {4096, 4096, 808};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(server->received[i].size, sizes[i]);
        EXPECT_EQ(server->sent[i].offset, 4096 * i);
        EXPECT_EQ(server->sent[i].buffer, server->received[0].buffer);
        EXPECT_EQ(server->received[i].buffer, server->received[0].buffer);
    }

    // Without a wave id nothing is moved.
    server->received.clear();
    server->idsLeft = 0;
    EXPECT_EQ(server->copyWaveImage(source, 9000, id, address),
              ContSrvResult_NoWaveMemoryForSample);
    EXPECT_EQ(id, WaveId_Void);
    EXPECT_TRUE(server->received.empty());
}

TEST_F(WaveformLoadTest, DestinationChecksAndNames) {
    EXPECT_EQ(server->checkLoadDestinationWaveform(5),
              ContSrvResult_Success); // empty slot: a new waveform
    EXPECT_EQ(server->checkLoadDestinationWaveform(ContentNumber_All), ContSrvResult_Success);
    const std::string name = server->addWaveform(5, "Five", {{1, 2, 3}});
    EXPECT_EQ(server->checkLoadDestinationWaveform(5), ContSrvResult_Success);
    server->addWaveform(6, "No keybanks", {});
    EXPECT_EQ(server->checkLoadDestinationWaveform(6), ContSrvResult_BadArgument);
    std::string path;
    EXPECT_EQ(server->getWaveformFileName(5, path), ContSrvResult_Success);
    EXPECT_EQ(path, work + "waveform/" + name);
    EXPECT_EQ(server->getWaveformFileName(ContentNumber_Unused, path), ContSrvResult_BadArgument);
    // The waveform's file went missing from the store.
    File::remove((work + "waveform/" + name).c_str());
    EXPECT_EQ(server->checkLoadDestinationWaveform(5), ContSrvResult_CannotOpen);
}

} // namespace
