#include "contsrv/tests/support/StorageTestSupport.h"

#include "contsrv/content/Configuration.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/waveform/WaveformData.h"

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;
namespace fs = std::filesystem;

namespace {

class ServerStateRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        File::remove((presets + "*").c_str());
        std::vector<_ContentInfo> voices;
        for (unsigned int i = 0; i < 4; ++i) {
            voices.push_back(_ContentInfo{0x3F0000 + i, "Preset", "p.vce", 0, {}});
        }
        Configuration_vst_rack_qx table((presets + "/contents/voice.cfg").c_str(), OpenMode_Write,
                                        &voices);
        table.writeConfigurationFile();
        manager.lock();
        server = std::make_unique<Server>(&manager, 2, 0, 0, 3, 0, 0, 0, presets.c_str(),
                                          folders.base.c_str(), true);
        manager.unlock();
        client = std::make_unique<RecordingClient>(&manager, "Port_Browser");
    }
    void TearDown() override {
        client.reset();
        server.reset();
        File::remove((presets + "*").c_str());
    }
    std::unique_ptr<MemoryHolder> ask(unsigned int type, std::unique_ptr<MemoryHolder> request) {
        auto reply = std::make_unique<MemoryHolder>(256);
        EXPECT_EQ(client->request(type, request.get(), reply.get()), ContSrvResult_Success) << type;
        reply->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        return reply;
    }
    static std::vector<std::uint32_t> wordsOf(MemoryHolder& reply) {
        std::vector<std::uint32_t> values;
        std::uint32_t value = 0;
        while (reply.readU32(value)) {
            values.push_back(value);
        }
        return values;
    }
    void addContent(_ContType type, _ContentInfo info) {
        _ContSrvResult result = ContSrvResult_BadArgument;
        manager.lock();
        server->addContentInformation(type, info, result);
        manager.unlock();
        ASSERT_EQ(result, ContSrvResult_Success);
    }

    const std::string presets = "/test-state-presets";
    StorageFolders folders;
    std::string work = folders.base.string() + "/contents/current/";
    EventPortManager manager;
    std::unique_ptr<Server> server;
    std::unique_ptr<RecordingClient> client;
};

TEST_F(ServerStateRequestTest, FavoriteFileTakesTheLowByteOfEachPresetVoiceFlag) {
    const unsigned int flags[] = {0x101, 0, 2, 0xFF};
    manager.lock();
    PresetContentsTable& voices = server->getModel()->presetVoices;
    ASSERT_EQ(voices.getElementSum(), 4u);
    for (unsigned int i = 0; i < 4; ++i) {
        _PresetContentInfo element{};
        voices.get(element, i, false);
        element.favoriteFlag = flags[i];
        voices.set(element, i, false);
    }
    manager.unlock();
    EXPECT_EQ(client->request(EvtTyp_OverwriteFavoriteFile, nullptr), ContSrvResult_Success);

    File file((work + "favorite.fvt").c_str(), OpenMode_Read);
    ASSERT_TRUE(file.isOpen());
    unsigned char bytes[8] = {};
    EXPECT_EQ(file.fread(bytes, sizeof bytes, ContSrvResult_BadFormat), 4u);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 4),
              (std::vector<unsigned char>{1, 0, 2, 0xFF}));
}

TEST_F(ServerStateRequestTest, KeybankListFromTheWaveformsDataFile) {
    addContent(ContType_Waveform, _ContentInfo{1, "Strings", "0001-Waveform.wfm", 0, {}});
    addContent(ContType_Waveform, _ContentInfo{2, "Empty", "0002-Waveform.wfm", 0, {}});

    WaveformData waveform;
    waveform.setPitchOffsetTableNumber(5);
    WaveformData::Keybank keybank;
    keybank.noteLimitLow = 10;
    keybank.noteLimitHigh = 20;
    keybank.velocityLimitLow = 1;
    keybank.velocityLimitHigh = 127;
    keybank.protect = 2;
    keybank.centerNote = 60;
    keybank.sampleBlockCount = 2;
    keybank.sampleRate = 44100;
    keybank.sampleLength = 0x12345;
    waveform.addKeybank(keybank);
    keybank.protect = 1;
    keybank.centerNote = 72;
    waveform.addKeybank(keybank);
    const std::string path = work + "waveform/0001-Waveform.wfm";
    File::setFile(path.c_str(), waveform.getPayload(), waveform.getPayloadLength());

    auto reply = ask(EvtTyp_RequestKeybankList, words({1}));
    std::uint32_t result = 0;
    std::uint16_t count = 0, pitch = 0;
    ASSERT_TRUE(reply->readU32(result));
    EXPECT_EQ(result, 1u);
    ASSERT_TRUE(reply->readU16(count) && reply->readU16(pitch));
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(pitch, 5u);
    EXPECT_EQ(wordsOf(*reply),
              (std::vector<std::uint32_t>{10, 20, 1, 127, 60, 2, 44100, 0x12345, 0, 1,
                                          10, 20, 1, 127, 72, 2, 44100, 0x12345, 1, 0}));

    // No table entry, and an entry whose data file is missing: a failure and two zeros.
    for (std::uint32_t number : {0u, 7u, 2u}) {
        auto failed = ask(EvtTyp_RequestKeybankList, words({number}));
        const auto values = wordsOf(*failed);
        ASSERT_EQ(values.size(), 3u) << number;
        EXPECT_NE(values[0], 1u) << number;
        EXPECT_EQ(values[1], 0u);
        EXPECT_EQ(values[2], 0u);
    }
}

TEST_F(ServerStateRequestTest, ContentsSizesCountTheWorkAreaOnDisk) {
    // Sizes come from the operating system's files in 512-byte blocks, in KiB rounded up.
    fs::create_directories(work + "waveform");
    fs::create_directories(work + "pattern");
    fs::create_directories(work + "song");
    StorageFolders::write(work + "waveform/0001-Waveform.wfm", std::string(3000, 'w'));
    StorageFolders::write(work + "pattern/001-Pattern.ptn", std::string(1000, 'p'));
    StorageFolders::write(work + "song/001-Song.sng", std::string(1000, 's'));

    auto size = [&](std::uint32_t type) {
        auto reply = ask(EvtTyp_RequestContentsSize, words({type}));
        return wordsOf(*reply);
    };
    EXPECT_EQ(size(ContType_Waveform), (std::vector<std::uint32_t>{1, 3, 5120}));
    // Patterns and songs share one area.
    EXPECT_EQ(size(ContType_Pattern), (std::vector<std::uint32_t>{1, 2, 1024}));
    EXPECT_EQ(size(ContType_Song), (std::vector<std::uint32_t>{1, 2, 1024}));
    EXPECT_EQ(size(ContType_Arpeggio), (std::vector<std::uint32_t>{15, 0, 1024}));
    EXPECT_EQ(size(ContType_System), (std::vector<std::uint32_t>{15, 0, 0}));
}

TEST_F(ServerStateRequestTest, CurrentMultiAndVoiceSums) {
    const struct {
        std::uint32_t type;
        std::uint32_t result;
        std::uint32_t mixingAlias; // what 0x3F3C05 stands for afterwards
    } cases[] = {
        {ContType_MultiTemplate, 1, 0x3F8080 + 3 * 256 + 5},
        {ContType_Pattern, 1, 0x3FC080 + 3 * 256 + 5},
        {ContType_Performance, 15, 0x3FC080 + 3 * 256 + 5},
    };
    for (const auto& c : cases) {
        auto reply = ask(EvtTyp_SetCurrentMultiNumber, words({c.type, 3}));
        EXPECT_EQ(wordsOf(*reply), std::vector<std::uint32_t>{c.result}) << c.type;
        manager.lock();
        EXPECT_EQ(server->getVoiceContentNumber(0x3F3C05), c.mixingAlias) << c.type;
        manager.unlock();
    }

    for (unsigned int number : {0x3F8085u, 0x3F8001u, 0x3F8002u}) {
        addContent(ContType_Voice, _ContentInfo{number, "Voice", "", 0, {}});
    }
    auto sums = ask(EvtTyp_GetSequencerVoiceSum, nullptr);
    // Result, then sample voices, then mixing voices.
    EXPECT_EQ(wordsOf(*sums), (std::vector<std::uint32_t>{1, 2, 1}));
}

} // namespace
