/*
 * Runs content jobs end to end in one process and lets a test look at every stage. A job goes in
 * through the client interface, the assistant carries it out on its models and the content server,
 * and the bridge records what would be sent. Tests then compare model images from imageOf with
 * stored payloads from stored. The construction order matters: manager, server, assistant, client,
 * with the destructor undoing it explicitly.
 */
#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/assistant/ClientInterface.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobPayload.h"
#include "cma/jobs/JobResult.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/tests/support/CoreModelFixture.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"

#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentInfo.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/server/Server.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdlib.h>
#include <string>
#include <vector>

namespace cma_test {

using Image = std::vector<unsigned char>;

// The memory image of a model node, as content data stores it.
inline Image imageOf(ModelSrv_vst_rack_qx::ModelPart& node) {
    unsigned int size = 0;
    // The node fills in size and owns the way the buffer is freed, so the bytes are copied and the
    // buffer goes back to the same node.
    void* image = node.createMemoryImage(size, nullptr, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    const auto* bytes = static_cast<const unsigned char*>(image);
    Image copy(bytes, bytes + size);
    node.destroyMemoryImage(image);
    return copy;
}

// The whole assistant with its jobs over its served model set, a real content server working in
// a temporary folder (started first, as the console does, so that the assistant's content client
// finds it), and a client interface in front of the assistant. The bridge records what leaves
// for the instrument. The manager's mutex is held through the test, as every sender holds it.
class ContentJobsTest : public ::testing::Test {
protected:
    static constexpr unsigned int UserMultis = 20;
    static constexpr unsigned int FromConsole = StmcSrv_vst_rack_qx::StateTyp_GeneralMain;

    ContentJobsTest() {
        // A writable array, because mkdtemp replaces the six X characters in place with the name
        // it creates. A pointer to a string literal would not do.
        char folder[] = "/tmp/krqx-content-jobs-XXXXXX";
        EXPECT_NE(::mkdtemp(folder), nullptr);
        userRoot = folder;
        manager->lock();
        server = std::make_unique<ContSrv_vst_rack_qx::Server>(
            manager.get(), UserMultis, 0u, 4u, 3u, 2u, 0u, 0u, "/content-jobs-presets",
            userRoot.c_str(), true);
        assistant = std::make_unique<CMA_vst_rack_qx::Assistant>(
            manager.get(), servedCoreModelSpec(true), &bridge);
        // Possible only now, since the tool belongs to the assistant just built.
        bridge.watchOrigins(assistant->getGroupIdTool());
        client = std::make_unique<CMA_vst_rack_qx::ClientInterface>(manager.get(), "JobsClient");
    }
    // Takes things down against their dependencies: the client before the assistant it talks to,
    // the assistant before the content server it uses. Client and assistant go while the mutex is
    // still held, the server after its release. The folder is deleted last, when no server works
    // in it any more.
    ~ContentJobsTest() override {
        client.reset();
        assistant.reset();
        manager->unlock();
        server.reset();
        ContSrv_vst_rack_qx::File::remove((userRoot + "*").c_str());
        std::filesystem::remove_all(userRoot);
    }

    CMA_vst_rack_qx::JobTools& tools() { return *assistant->getJobTools(); }
    ContSrv_vst_rack_qx::Work& work() { return *assistant->getWork(); }
    CMA_vst_rack_qx::CoreModel& models() { return *assistant->getCoreModel(); }
    CMA_vst_rack_qx::MultiParameterModel& multi() { return *models().multi(); }
    CMA_vst_rack_qx::VoiceParameterModel& voice(unsigned int part) { return *models().voice(part); }
    CMA_vst_rack_qx::ArpeggioParameterModel& arpeggio() { return *models().arpeggio(); }
    CMA_vst_rack_qx::SystemParameterModel& system() { return *models().system(); }
    CMA_vst_rack_qx::AdditionalParameterModel& additional() { return *models().additional(); }

    void enter(unsigned int state) {
        assistant->changeState(state, FromConsole);
        // Drops what the state change itself sent, so a test sees only the messages of its own
        // steps.
        bridge.clear();
    }

    // Sends a job through the client interface, waiting: the job's result.
    unsigned int job(unsigned int eventType, std::initializer_list<std::uint32_t> values) {
        EvtSrv_vst_rack_qx::MemoryHolder payload(CMA_vst_rack_qx::JobEventPayloadSize);
        // EXPECT rather than ASSERT, as ASSERT cannot be used in a function that returns a value.
        // The event is sent even if writing the payload failed.
        EXPECT_TRUE(CMA_vst_rack_qx::writeJobPayload(eventType, payload, values)) << eventType;
        return client->sendEvent(true, eventType, &payload);
    }

    // The payload of a stored content, empty when there is none.
    Image stored(ContSrv_vst_rack_qx::_ContType type, unsigned int number) {
        // Stays empty if the callback never runs, so a missing content and one with an empty
        // payload look alike.
        Image bytes;
        tools().useContentData(type, number, ContSrv_vst_rack_qx::OpenMode_Read,
                               [&](ContSrv_vst_rack_qx::Data& data) -> unsigned int {
                                   // Copies inside the callback, so the result does not depend on
                                   // how long the Data object lives.
                                   bytes.assign(data.getPayload(),
                                                data.getPayload() + data.getPayloadLength());
                                   return CMA_vst_rack_qx::JOB::Result_Done;
                               });
        return bytes;
    }
    std::string nameOf(ContSrv_vst_rack_qx::_ContType type, unsigned int number) {
        std::string name;
        work().getContentName(type, number, name);
        return name;
    }
    void addContent(ContSrv_vst_rack_qx::_ContType type, unsigned int number, const char* name) {
        ContSrv_vst_rack_qx::_ContentInfo info{number, name, "", 0, {}};
        // Preset to a failure, so a call that never writes the result cannot pass the check below.
        ContSrv_vst_rack_qx::_ContSrvResult result = ContSrv_vst_rack_qx::ContSrvResult_BadArgument;
        server->addContentInformation(type, info, result);
        ASSERT_EQ(result, ContSrv_vst_rack_qx::ContSrvResult_Success) << name;
    }
    void setName(ModelSrv_vst_rack_qx::ModelPart& leaf, const char* text) {
        // Zero-filled and copied up to 20 characters, so the name is always terminated: a text of
        // 25 characters keeps its first 20.
        char name[21] = {};
        std::strncpy(name, text, sizeof name - 1);
        leaf.setToServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), false);
    }

    InProcessPorts environment;
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    std::string userRoot;
    std::unique_ptr<ContSrv_vst_rack_qx::Server> server;
    // Declared before the assistant, which holds its address and must be destroyed first.
    krqx::test::RecordingSendMessageBridge bridge;
    std::unique_ptr<CMA_vst_rack_qx::Assistant> assistant;
    std::unique_ptr<CMA_vst_rack_qx::ClientInterface> client;
};

} // namespace cma_test
