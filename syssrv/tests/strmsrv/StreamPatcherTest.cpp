#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/strmsrv/Patcher.h"
#include "syssrv/strmsrv/StreamNames.h"
#include "syssrv/strmsrv/StreamPortMIDI.h"
#include "syssrv/tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace StrmSrv_vst_rack_qx;
using EvtSrv_vst_rack_qx::EventPortManager;

namespace {

constexpr unsigned int kKeyboard = 10;
constexpr unsigned int kArpeggio = 4;
constexpr unsigned int kMidi1 = 11;

// Counts the notes it receives.
class NoteSink : public StreamPortMIDI {
public:
    using StreamPortMIDI::StreamPortMIDI;
    void receiveNoteOn(unsigned char, unsigned char, unsigned int) override { ++notes; }
    int notes = 0;
};

class RecordingPatcher : public Patcher {
public:
    using Patcher::Patcher;
    void notifyAddGroup(bool sink, unsigned int group, unsigned int count) override {
        added.push_back(std::to_string(sink) + "/" + std::to_string(group) + "/" +
                        std::to_string(count));
    }
    std::vector<std::string> added;
};

class StreamPatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ports = std::make_unique<EventPortManager>();
        std::vector<Patcher::_PortInfo> sources{{kKeyboard, 2}, {kArpeggio, 1}};
        std::vector<Patcher::_PortInfo> sinks{{kMidi1, 3}};
        server = std::make_unique<RecordingPatcher>(ports.get(), 0, sources, sinks);
        EXPECT_TRUE(sources.empty());
        ASSERT_NE(server->getModel(), nullptr);
        ASSERT_EQ(server->getModel()->getStartResult(), 1u);
        for (int i = 0; i < 3; ++i)
            sinkPorts.push_back(new NoteSink(ports.get()));
        for (int i = 0; i < 2; ++i)
            sourcePorts.push_back(new StreamPortMIDI(ports.get()));
        ASSERT_EQ(server->addGroup(true, kMidi1, {sinkPorts.begin(), sinkPorts.end()}, true),
                  EvtSrv_vst_rack_qx::EvtResult_Success);
        ASSERT_EQ(
            server->addGroup(false, kKeyboard, {sourcePorts.begin(), sourcePorts.end()}, true),
            EvtSrv_vst_rack_qx::EvtResult_Success);
    }
    void TearDown() override {
        server.reset();
        ports.reset();
    }
    EvtSrv_vst_rack_qx::testing::ScopedEnvironment environment{
        {"EVTSRV_CONNECT_RETRY_TIMES", "1"}, {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0"}};
    std::unique_ptr<EventPortManager> ports;
    std::unique_ptr<RecordingPatcher> server;
    std::vector<NoteSink*> sinkPorts;
    std::vector<StreamPortMIDI*> sourcePorts;
};

std::vector<std::pair<unsigned, unsigned>> pairs(const std::vector<Patcher::_PortInfo>& list) {
    std::vector<std::pair<unsigned, unsigned>> out;
    for (const auto& info : list)
        out.emplace_back(info.groupId, info.portCount);
    return out;
}

} // namespace

TEST(StreamNamesTest, PortNamesFollowTypeGroupIndexAndKind) {
    EXPECT_EQ(makeStreamPortName(0, kMidi1, 2, true), "MIDI_Midi1_Channel_2_Snk");
    EXPECT_EQ(makeStreamPortName(1, kKeyboard, 0, false), "Audio_Keyboard_0_Src");
    EXPECT_EQ(makeStreamPortName(3, kKeyboard, 0, false), "");
    EXPECT_EQ(makeStreamPortName(0, 36, 0, false), "");
}

TEST_F(StreamPatcherTest, SettingAStatusConnectsTheSourcePortToTheSinkPort) {
    EXPECT_EQ(server->added, (std::vector<std::string>{"1/11/3", "0/10/2"}));
    ASSERT_EQ(server->connect(kKeyboard, 1, kMidi1, 2), 1u);
    EXPECT_TRUE(server->isConnected(kKeyboard, 1, kMidi1, 2));
    EXPECT_FALSE(server->isConnected(kKeyboard, 0, kMidi1, 2));
    ASSERT_EQ(sourcePorts[1]->getServerPortsSum(), 1u);
    EXPECT_STREQ(sourcePorts[1]->getServerPortName(0u), "MIDI_Midi1_Channel_2_Snk");
    EXPECT_EQ(sourcePorts[1]->sendNoteOn(60, 1, 0), 1u);
    EXPECT_EQ(sinkPorts[2]->notes, 1);

    std::vector<Patcher::_PortInfo> found;
    EXPECT_EQ(server->getConnectSinkPorts(kKeyboard, 1, found),
              ModelSrv_vst_rack_qx::ModelResult_Success);
    EXPECT_EQ(pairs(found), (std::vector<std::pair<unsigned, unsigned>>{{kMidi1, 2}}));
    found.clear();
    EXPECT_EQ(server->getConnectSourcePorts(kMidi1, 2, found),
              ModelSrv_vst_rack_qx::ModelResult_Success);
    EXPECT_EQ(pairs(found), (std::vector<std::pair<unsigned, unsigned>>{{kKeyboard, 1}}));

    ASSERT_EQ(server->disconnect(kKeyboard, 1, kMidi1, 2), 1u);
    EXPECT_EQ(sourcePorts[1]->getServerPortsSum(), 0u);
}

TEST_F(StreamPatcherTest, UnknownGroupsAndPortsAreRefused) {
    EXPECT_EQ(server->connect(kKeyboard, 0, 12, 0), 27u);
    EXPECT_EQ(server->connect(7, 0, kMidi1, 0), 27u);
    EXPECT_EQ(server->connect(kKeyboard, 0, kMidi1, 3), 27u);
    EXPECT_EQ(server->connect(kKeyboard, 5, kMidi1, 0), 27u);
    EXPECT_EQ(server->addGroup(false, 12, {}, false), 27u);
    EXPECT_EQ(sourcePorts[0]->getServerPortsSum(), 0u);
    std::vector<Patcher::_PortInfo> found;
    EXPECT_EQ(server->getConnectSinkPorts(12, 0, found), 27u);
}

TEST_F(StreamPatcherTest, ASinkGroupOutsideTheListIsPublishedButCannotBeConnected) {
    auto* extra = new NoteSink(ports.get());
    server->added.clear();
    ASSERT_EQ(server->addGroup(true, kArpeggio, {extra}, true),
              EvtSrv_vst_rack_qx::EvtResult_Success);
    EXPECT_EQ(server->added, std::vector<std::string>{"1/4/1"});
    const std::string name = makeStreamPortName(0, kArpeggio, 0, true);
    ASSERT_FALSE(name.empty());
    StreamPortMIDI source(ports.get());
    EXPECT_EQ(source.connect(name.c_str(), "extra-client", nullptr), 1u);
    EXPECT_EQ(server->connect(kKeyboard, 0, kArpeggio, 0), 27u);
    EXPECT_EQ(server->removeGroup(true, kArpeggio), 1u);
}

TEST_F(StreamPatcherTest, RemovingASinkGroupClearsItsStatusesAndDisconnects) {
    ASSERT_EQ(server->connect(kKeyboard, 0, kMidi1, 0), 1u);
    ASSERT_EQ(server->connect(kKeyboard, 1, kMidi1, 1), 1u);
    ASSERT_EQ(sourcePorts[0]->getServerPortsSum(), 1u);
    EXPECT_EQ(server->removeGroup(true, kMidi1), 1u);
    EXPECT_FALSE(server->isConnected(kKeyboard, 0, kMidi1, 0));
    EXPECT_FALSE(server->isConnected(kKeyboard, 1, kMidi1, 1));
    EXPECT_EQ(sourcePorts[0]->getServerPortsSum(), 0u);
    EXPECT_EQ(sourcePorts[1]->getServerPortsSum(), 0u);
}

TEST_F(StreamPatcherTest, AClientInTheSameProcessSharesTheServersModel) {
    RecordingPatcher client(ports.get(), 0);
    EXPECT_EQ(client.getModel(), server->getModel());
    EXPECT_EQ(pairs(client.getSourceList()),
              (std::vector<std::pair<unsigned, unsigned>>{{kKeyboard, 2}, {kArpeggio, 1}}));
    ASSERT_EQ(server->connect(kKeyboard, 0, kMidi1, 1), 1u);
    EXPECT_TRUE(client.isConnected(kKeyboard, 0, kMidi1, 1));

    // A group registered by the client is announced to the server.
    StreamPortMIDI* arpeggio = new StreamPortMIDI(ports.get());
    server->added.clear();
    EXPECT_EQ(client.addGroup(false, kArpeggio, {arpeggio}, true),
              EvtSrv_vst_rack_qx::EvtResult_Success);
    EXPECT_EQ(server->added, std::vector<std::string>{"0/4/1"});
    EXPECT_TRUE(client.added.empty());
    // ... and the client's port follows statuses set anywhere.
    ASSERT_EQ(server->connect(kArpeggio, 0, kMidi1, 0), 1u);
    EXPECT_EQ(arpeggio->getServerPortsSum(), 1u);
}

TEST_F(StreamPatcherTest, StatusesHaveWordsOfTheirOwn) {
    PortStatuses* leaf = server->getStreamModelStatuses(kKeyboard, 0, kMidi1);
    ASSERT_NE(leaf, nullptr);
    std::ostringstream out;
    leaf->toStringChild(out, 1);
    leaf->toStringChild(out, 0);
    EXPECT_EQ(out.str(), "connect disconnect ");
    unsigned char status = 7;
    std::istringstream words("connect bogus");
    EXPECT_EQ(leaf->fromStringChild(words, status), ModelSrv_vst_rack_qx::ModelResult_Success);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(leaf->fromStringChild(words, status), ModelSrv_vst_rack_qx::ModelResult_Refused);
    EXPECT_EQ(status, 1);
}
