#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/content/Interface.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace ContSrv_vst_rack_qx;
using EvtSrv_vst_rack_qx::EventPortManager;

namespace {

// A client that keeps its own map of voices, as the work client does.
class VoiceWatcher : public Interface {
public:
    VoiceWatcher(EventPortManager* manager, bool needNumbers)
        : Interface(manager, true, cmsName), needNumbers(needNumbers) {
        followExistingVoices();
    }

    void updateVoiceIncrease(unsigned int id, unsigned int number) override {
        voices[id] = number;
        ++increases;
    }
    void updateVoiceDecrease(unsigned int id) override {
        voices.erase(id);
        decreases.push_back(id);
    }
    bool needContentNumber() override { return needNumbers; }

    std::map<unsigned int, unsigned int> voices;
    unsigned int increases = 0;
    std::vector<unsigned int> decreases;

private:
    bool needNumbers;
};

// A server that records the clients it was told about.
class RecordingServer : public Interface {
public:
    explicit RecordingServer(EventPortManager* manager)
        : Interface(manager, 2, 0, 0, 3, 0, 0, 0, "/nowhere", false) {}
    void setClientPortIndex(unsigned int index, char const* name) override {
        clients[name] = index;
    }
    std::map<std::string, unsigned int> clients;
};

// A server with naming rules of its own, as the station server has.
class RenamingServer : public Interface {
public:
    explicit RenamingServer(EventPortManager* manager)
        : Interface(manager, 2, 0, 0, 3, 0, 0, 0, "/nowhere", true) {}
    unsigned int createDataFilename(_ContType, unsigned int number, std::string& name) override {
        name = "own-" + std::to_string(number);
        return ContSrvResult_Success;
    }
};

TEST(InterfaceClientTest, GeneratedFileNamesFollowTheSubclassRules) {
    EventPortManager manager;
    RenamingServer server(&manager);
    _ContentInfo info{1, "Multi", "", 0, {}};
    _ContSrvResult result = ContSrvResult_BadArgument;
    EXPECT_EQ(server.addContentInformation(ContType_MultiTemplate, info, result),
              ContSrvResult_Success);
    EXPECT_EQ(info.dataFileName, "own-1");
    std::string file;
    EXPECT_EQ(server.getFilename(ContType_MultiTemplate, 1, file), ContSrvResult_Success);
    EXPECT_EQ(file, "own-1");
    // A name given by the caller is kept.
    _ContentInfo named{0, "Multi", "given.mlt", 0, {}};
    server.addContentInformation(ContType_MultiTemplate, named, result);
    EXPECT_EQ(named.dataFileName, "given.mlt");
}

TEST(InterfaceClientTest, ClientLearnsTheSizesAndSharesTheModel) {
    EventPortManager manager;
    RecordingServer server(&manager);
    server.setBlockCountFlag(true);
    Interface client(&manager, false, mmsName);
    ASSERT_NE(client.getModel(), nullptr);
    EXPECT_FALSE(client.isServerForm());
    EXPECT_EQ(client.getModel(), server.getModel());
    EXPECT_EQ(client.getModel()->getReferenceCount(), 2);
    for (unsigned int i = 0; i < _ContentsSizeTable::count; ++i) {
        EXPECT_EQ(client.getSizes()[i], server.getSizes()[i]) << i;
    }
    EXPECT_TRUE(client.getBlockCountFlag());
    EXPECT_EQ(server.clients.count(mmsName), 1u);

    // What the server writes, the client reads, and the other way round.
    server.setWorkDirectory("/home/user/contents/current/");
    std::string directory;
    EXPECT_EQ(client.getWorkDirectory(directory), 1u);
    EXPECT_EQ(directory, "/home/user/contents/current/");
    server.setCurrentPatternNumber(3);
    EXPECT_EQ(client.getVoiceContentNumber(0x3F3C05), 0x3FC080u + 3 * 256 + 5);
    client.setFirmwareVersion("V1.02");
    std::string version;
    server.getFirmwareVersion(version);
    EXPECT_EQ(version, "V1.02");
}

TEST(InterfaceClientTest, VoiceUpdaterFollowsVoicesAddedAndRemoved) {
    EventPortManager manager;
    Interface server(&manager, 2, 0, 0, 3, 0, 0, 0, "/nowhere", false);
    VoiceWatcher eager(&manager, true);
    VoiceWatcher lazy(&manager, false);
    ASSERT_NE(eager.getModel(), nullptr);
    eager.increases = 0;

    _ContentInfo info{0x3F8010, "Pad", "", 0, {}};
    _ContSrvResult result = ContSrvResult_BadArgument;
    const unsigned int id = server.addContentInformation(ContType_Voice, info, result);
    ASSERT_EQ(result, ContSrvResult_Success);
    // A new voice starts empty; an owner that needs numbers hears that at once, every owner
    // hears the real number when it is written.
    EXPECT_EQ(eager.increases, 2u);
    EXPECT_EQ(lazy.increases, 1u);
    EXPECT_EQ(eager.voices[id], 0x3F8010u);
    EXPECT_EQ(lazy.voices[id], 0x3F8010u);

    server.addContentInformation(ContType_Voice, info, result);
    EXPECT_EQ(lazy.increases, 2u);

    EXPECT_EQ(server.removeContent(ContType_Voice, id), 1u);
    EXPECT_EQ(eager.voices.count(id), 0u);
    EXPECT_EQ(eager.decreases, std::vector<unsigned int>{id});
    EXPECT_EQ(lazy.decreases, std::vector<unsigned int>{id});
}

TEST(InterfaceClientTest, VoicesThatExistBeforeTheClientAreFollowedToo) {
    EventPortManager manager;
    Interface server(&manager, 2, 0, 0, 3, 0, 0, 0, "/nowhere", false);
    _ContentInfo mixing{0x3F8010, "Pad", "", 0, {}};
    _ContSrvResult result = ContSrvResult_BadArgument;
    const unsigned int mixingId = server.addContentInformation(ContType_Voice, mixing, result);
    ASSERT_EQ(result, ContSrvResult_Success);
    const unsigned int existing = 416 + 1;

    VoiceWatcher eager(&manager, true);
    VoiceWatcher lazy(&manager, false);
    // The owner that needs numbers hears every voice already there once, with its number.
    EXPECT_EQ(eager.increases, existing);
    ASSERT_EQ(eager.voices.size(), existing);
    EXPECT_EQ(eager.voices.at(mixingId), 0x3F8010u);
    EXPECT_EQ(eager.voices.at(server.getBankVoiceMap().at(0x3F2805)), 0x3F2805u);
    EXPECT_EQ(lazy.increases, 0u);

    // Asking again tells the numbers again but follows nothing twice.
    eager.followExistingVoices();
    EXPECT_EQ(eager.increases, 2 * existing);
    // A voice that was there before either client is followed when it is written again.
    _ContentInfo stored{0x3F0805, "Stored", "", 0, {}};
    const unsigned int bankId = server.addContentInformation(ContType_Voice, stored, result);
    EXPECT_EQ(eager.increases, 2 * existing + 1);
    EXPECT_EQ(lazy.increases, 1u);
    EXPECT_EQ(lazy.voices.at(bankId), 0x3F0805u);
}

TEST(InterfaceClientTest, AClientMayOutliveTheServer) {
    EventPortManager manager;
    auto server = std::make_unique<Interface>(&manager, 2, 0, 0, 3, 0, 0, 0, "/nowhere", false);
    VoiceWatcher watcher(&manager, true);
    ContentsServiceModel* model = watcher.getModel();
    server.reset();
    // The shared model lives on with the client's reference.
    ASSERT_EQ(model->getReferenceCount(), 1);
    std::string name;
    EXPECT_EQ(watcher.getContentName(ContType_Voice, 0, name, false), ContSrvResult_Success);
    EXPECT_EQ(name, "256:256:Initialized Voice");
}

TEST(InterfaceClientTest, ClientWithoutServerHasNoModel) {
    ::setenv("EVTSRV_CONNECT_RETRY_TIMES", "1", 1);
    ::setenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0", 1);
    EventPortManager manager;
    ::unsetenv("EVTSRV_CONNECT_RETRY_TIMES");
    ::unsetenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME");
    Interface client(&manager, true, cmsName);
    EXPECT_EQ(client.getModel(), nullptr);
    std::string name;
    _ContentInfo info;
    _ContSrvResult result = ContSrvResult_Success;
    EXPECT_EQ(client.getContentName(ContType_MultiTemplate, 0, name, true), ContSrvResult_NoModel);
    EXPECT_EQ(client.addContentInformation(ContType_MultiTemplate, info, result), 0xFFFFFFFFu);
    EXPECT_EQ(result, 39u);
    EXPECT_EQ(client.removeContent(ContType_Voice, 0), 39u);
    EXPECT_EQ(client.setCurrentMultiNumber(1), ContSrvResult_NoModel);
    EXPECT_EQ(client.getVoiceContentNumber(0x3F3200), 0x3F3200u);
    EXPECT_EQ(client.getContentId(ContType_System, 0), 0xFFFFFFFFu);
    unsigned int mixing = 0;
    unsigned int sample = 0;
    EXPECT_EQ(client.getSequencerVoiceSum(mixing, sample, 0), ContSrvResult_NoModel);
    // Naming needs no model.
    std::string file;
    EXPECT_EQ(client.createDataFilename(ContType_Voice, 0x3F0800, file), 1u);
    EXPECT_EQ(file, "3F0800-Voice.vce");
}

} // namespace
