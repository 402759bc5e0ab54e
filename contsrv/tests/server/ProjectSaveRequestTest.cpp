// The project and sample-file save requests: what they refuse, what they leave on disk, and
// the selection and naming helpers of saving.

#include "contsrv/content/ContentEventType.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/tests/support/ProjectFileTestSupport.h"
#include "contsrv/tests/support/WaveServerFixture.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ContSrvTest;

namespace {

// A server whose containers refuse every listing, as one opened for reading does.
class RefusingServer : public WaveBankServer {
public:
    using WaveBankServer::WaveBankServer;
    // Neither the path nor the mode asked for is used: the container is opened for reading over a
    // bare header in memory, so the save cannot list anything into it.
    ProjectFile* createProjectFile(char const*, unsigned int, unsigned int requestId,
                                   _ContSrvResult& result) override {
        const std::string bytes = ContSrv_vst_rack_qx::test::header(0);
        readable.reset(ContSrv_vst_rack_qx::test::bufferOf(bytes));
        return new ProjectFile(readable.get(), OpenMode_Read, getProjectFileHost(), requestId,
                               result);
    }
    // Owns the bytes that the returned ProjectFile reads through a raw pointer, so it has to stay
    // until that file is no longer used.
    std::unique_ptr<Data> readable;
};

class ProjectSaveRequestTest : public ::testing::Test, public WaveServerFixture {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/krqx-saverq-XXXXXX";
        // mkdtemp replaces the X's in pattern itself, hence the writable array, and creates a new
        // folder, so tests do not share one.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        startServer("save-request", folder);
    }
    void TearDown() override {
        // The server goes first, so that it no longer works in the folder while that is removed.
        stopServer();
        std::filesystem::remove_all(folder);
    }

    // Sends the path followed by the values as 32-bit numbers in the order given, the first being
    // the save type. The reply holds the result, then the id under which the progress of the save
    // is reported.
    std::vector<std::uint32_t> saveRequest(unsigned int type, std::string const& path,
                                           std::vector<std::uint32_t> values) {
        MemoryHolder payload(64);
        EvtSrv_vst_rack_qx::Convertor::encode(payload, path);
        for (std::uint32_t value : values) {
            payload.writeU32(value);
        }
        return ask(type, payload);
    }

    std::string folder;
};

// Reads byte for byte, white space included. A file that cannot be opened gives an empty string,
// so a match with known text also shows that the file is there.
std::string fileText(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ProjectSaveRequestTest, RefusalsLeaveTheFileSystemAsItWas) {
    const std::string other = storage + "notes.txt";
    std::ofstream(other) << "keep me";
    std::filesystem::create_directory(storage + "usb");
    struct Case {
        char const* what;
        std::string path;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"a directory", storage + "usb", 57},
        {"the storage folder itself", storage, 57},
        {"an existing file that is no project", other, 15},
        {"a new file that is no project", storage + "new.txt", 55},
        {"outside the storage area", folder + "/outside.H4A", 57},
        {"leaving the storage area", storage + "../outside.H4A", 57},
    };
    // A refused request still gets both words of the reply, but no progress report follows and no
    // load or save stays pending.
    for (Case const& c : cases) {
        const auto reply = saveRequest(EvtTyp_SaveContent, c.path, {1});
        ASSERT_EQ(reply.size(), 2u) << c.what;
        EXPECT_EQ(reply[0], c.expected) << c.what;
    }
    EXPECT_EQ(fileText(other), "keep me");
    EXPECT_FALSE(std::filesystem::exists(storage + "new.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/outside.H4A"));
    // Just notes.txt and usb, both made by the test, so a refused save leaves no file of its own
    // behind either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage), {}), 2);
    EXPECT_TRUE(client->of(EvtTyp_ProgressSave).empty());
    EXPECT_FALSE(loadOrSavePending());
}

TEST_F(ProjectSaveRequestTest, SaveTypeWithoutListWritesAnEmptyProject) {
    const std::string path = storage + "empty.H4W";
    const auto reply = saveRequest(EvtTyp_SaveContent, path, {7});
    ASSERT_EQ(reply.size(), 2u);
    EXPECT_EQ(reply[0], 1u);
    EXPECT_EQ(finished(EvtTyp_ProgressSave, reply[1]).back().words[1], ProgressValue_End);
    // Starts as a failure, so the check below passes only if opening the written file sets it to
    // 1.
    _ContSrvResult result = ContSrvResult_BadArgument;
    ProjectFile written(path.c_str(), OpenMode_Read, nullptr, 0, result);
    EXPECT_EQ(result, 1u);
    EXPECT_TRUE(written.getTypes().empty());
}

TEST_F(ProjectSaveRequestTest, AFailedListingLeavesThePreviousProject) {
    // The server from SetUp is stopped before another one takes over the same folder; the client
    // is made anew as well.
    stopServer();
    root = folder;
    server = makeServer<RefusingServer>(manager, root, 8u, 2u, 8u, 8u, 4u, 8u, 8u);
    client = std::make_unique<RecordingClient>(&manager, "Port_Test");
    const std::string path = storage + "song.H4S";
    std::ofstream(path) << "previous project";

    const auto reply = saveRequest(EvtTyp_SaveContent, path, {5});
    ASSERT_EQ(reply.size(), 2u);
    // The failure comes in the reply itself, before any progress. The old text and the single
    // entry in the folder show that the failed save neither changed the target nor left a file of
    // its own.
    EXPECT_EQ(reply[0], 59u);
    EXPECT_EQ(fileText(path), "previous project");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage), {}), 1);
    EXPECT_TRUE(client->of(EvtTyp_ProgressSave).empty());
    EXPECT_FALSE(loadOrSavePending());
}

TEST_F(ProjectSaveRequestTest, WaveformsAreListedWithTheirWaveImages) {
    server->addWaveform(1, "One", {{1, 2}});
    server->addWaveform(5, "Five", {{3}, {4, 5, 6}});
    manager.lock();
    // Marks waveform 5 so that the two saved lists can be told apart: the waveform entry carries
    // the flag 2, while its wave image keeps 0.
    server->setContentFavoriteFlag(ContType_Waveform, 5, 2);
    manager.unlock();
    const std::string path = storage + "waves.H4W";
    const auto reply = saveRequest(EvtTyp_SaveContent, path, {6});
    ASSERT_EQ(reply[0], 1u);
    ASSERT_EQ(finished(EvtTyp_ProgressSave, reply[1]).back().words[1], ProgressValue_End);

    _ContSrvResult result = ContSrvResult_BadArgument;
    ProjectFile written(path.c_str(), OpenMode_Read, nullptr, 0, result);
    ASSERT_EQ(result, 1u);
    // Save type 6 writes two lists, waveforms and wave images. Their entries pair up by index, so
    // index 1 is waveform 5 in both.
    ASSERT_EQ(written.getTypes().size(), 2u);
    auto const& waveforms = written.getTypes().at(ContType_Waveform).entries;
    auto const& images = written.getTypes().at(ContType_WaveImage).entries;
    ASSERT_EQ(waveforms.size(), 2u);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(waveforms[1].favoriteFlag, 2u);
    const char* const names[] = {"0001-Waveform.wim", "0005-Waveform.wim"};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(images[i].contentNumber, waveforms[i].contentNumber);
        EXPECT_EQ(images[i].dataFileName, names[i]);
        EXPECT_EQ(images[i].favoriteFlag, 0u);
        EXPECT_TRUE(images[i].relatedFileNames.empty());
    }
    // One for each list given to addWaveform for waveform 5: {3} and {4, 5, 6}.
    EXPECT_EQ(images[1].waves.size(), 2u);
}

TEST_F(ProjectSaveRequestTest, VoicesKeepOnlyTheWaveformsThatExist) {
    const std::string used = server->addWaveform(1, "Used", {{1}});
    server->addWaveform(2, "Unused", {{2}});
    // Names one file that no waveform has and one that exists. The selection drops the first from
    // the voice and returns waveform 1 alone, since Piano does not use waveform 2.
    _ContentInfo voice{0x3F0801, "Piano", "", 0, {"0009-Waveform.wfm", used}};
    _ContSrvResult result = ContSrvResult_BadArgument;
    manager.lock();
    server->addContentInformation(ContType_Voice, voice, result);
    std::vector<_ContentInfo> voices;
    std::vector<_ContentInfo> waves;
    // An expectation rather than an assertion, because an early return here would leave the
    // manager locked.
    EXPECT_EQ(server->selectVoiceWave(voices, waves, VoiceType_Bank, ContentNumber_All),
              ContSrvResult_Success);
    manager.unlock();
    auto piano = std::find_if(voices.begin(), voices.end(),
                              [](_ContentInfo const& v) { return v.contentNumber == 0x3F0801; });
    ASSERT_NE(piano, voices.end());
    EXPECT_EQ(piano->relatedFiles, std::vector<std::string>{used});
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0].contentNumber, 1u);
}

TEST_F(ProjectSaveRequestTest, SampleFileSavesCheckTheKeybankAndRunUnderTheirId) {
    server->addWaveform(4, "Guitar", {{1}, {2}});
    // Of the two keybanks, 0 and 1, only the second is protected. Keybank 2 is past the end and
    // waveform 6 does not exist, so the checks below each meet a different condition.
    server->protectKeybank(4, 1, 0x01);
    EXPECT_EQ(server->checkSavaSourceKeybank(ContentNumber_All, 0), ContSrvResult_BadArgument);
    EXPECT_EQ(server->checkSavaSourceKeybank(4, 0), ContSrvResult_Success);
    EXPECT_EQ(server->checkSavaSourceKeybank(4, 1), ContSrvResult_KeybankProtected);
    EXPECT_EQ(server->checkSavaSourceKeybank(4, 2), ContSrvResult_BadArgument);
    EXPECT_EQ(server->checkSavaSourceKeybank(6, 0), ContSrvResult_NoContent);

    // The values are the save type, the waveform and the keybank; 11 in the next request is a type
    // the server refuses.
    const auto refused = saveRequest(EvtTyp_SaveGenericFormat, storage + "out.aiff", {10, 4, 1});
    EXPECT_EQ(refused[0], 66u);
    const auto unknown = saveRequest(EvtTyp_SaveGenericFormat, storage + "out.aiff", {11, 4, 0});
    EXPECT_EQ(unknown[0], 15u);
    EXPECT_FALSE(loadOrSavePending());

    const auto accepted = saveRequest(EvtTyp_SaveGenericFormat, storage + "out.aiff", {10, 4, 0});
    ASSERT_EQ(accepted.size(), 2u);
    EXPECT_EQ(accepted[0], 1u);
    // Refused requests are answered with an id too, and a later request gets a higher one.
    EXPECT_GT(accepted[1], unknown[1]);
}

TEST(ProjectFileNamesTest, PairAndChangedExtensions) {
    struct Case {
        char const* path;
        char const* pair;
    };
    const Case cases[] = {
        {"a/b.D2V", ".D3V"},      {"a/b.D2A", ".D3A"},          {"x.D2E", ".D3E"},
        {"a/b.d2v", "unchanged"}, {"noextension", "unchanged"}, {"a/b.H4A", "unchanged"}};
    for (Case const& c : cases) {
        // Preset to a word that is no extension, so that a call which leaves its argument alone
        // can be seen. The case of the letters counts: .D2V gives .D3V, while .d2v gives nothing.
        std::string pair = "unchanged";
        Server::getPairFileExtension(c.path, pair);
        EXPECT_EQ(pair, c.pair) << c.path;
    }
    // Only the part from the last dot on is replaced, so x.y stays; a name without a dot is left
    // as it is.
    std::string path = "x.y.D2A";
    Server::changeFileExtension(path, ".D3A");
    EXPECT_EQ(path, "x.y.D3A");
    path = "plain";
    Server::changeFileExtension(path, ".D3A");
    EXPECT_EQ(path, "plain");
}

} // namespace
